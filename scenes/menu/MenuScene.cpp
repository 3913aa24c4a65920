// scenes/menu/MenuScene.cpp
// Assembles the menu scene from its showroom, panels, bar and popups, and gives the main menu
// what it names.
// [SECTION] Data the menu reads
// [SECTION] Building it all, step by step
#include "scenes/menu/MenuScene.h"

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "content/SoundClips.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/system/Application.h"
#include "engine/ui/SpriteLibrary.h"
#include "engine/ui/UiNavigator.h"
#include "game/core/GameSettings.h"
#include "game/core/MConstants.h"
#include "game/core/Notices.h"
#include "game/core/ProfileDefaults.h"
#include "game/core/ProfileObjects.h"
#include "game/core/PromoDataController.h"
#include "game/fx/ScreenShotTaker.h"
#include "game/ui/CustomizationManager.h"
#include "game/ui/LevelSelectionBackKey.h"
#include "game/ui/MainMenuManager.h"
#include "game/ui/MenuBackKey.h"
#include "game/ui/SelectedCarOnShow.h"
#include "platform/store/InAppStoreComponent.h"
#include "platform/vehicle/VehicleCatalog.h"
#include "scenes/common/AdObject.h"
#include "scenes/common/LifecycleHooks.h"
#include "scenes/common/NoticeBanner.h"
#include "scenes/level/CustomizationScreen.h"
#include "scenes/level/LevelData.h"
#include "scenes/menu/MenuParts.h"
#include "scenes/menu/Showroom.h"

namespace scenes {

namespace {

using namespace scenes::ui;
using engine::SceneObject;
using game::MainMenuManager;

constexpr int kSortOrder = 10;
constexpr std::int32_t kGoldPerConversion = 1000;  ///< gold; pays twice as much cash

// [SECTION] Data the menu reads

// The car park's levels, one button each; a broken file is told and shows none.
int carParkLevelCount() {
    const std::string& scene = game::MConstants::OffCityEnv;
    const LevelFileLoad load = loadLevelFile(levelFilePath(scene), scene);
    if (!load.file) {
        engine::Log::error("Menu scene: " + load.error + "; the level selection is empty");
        return 0;
    }
    return static_cast<int>(load.file->levels.size());
}

std::vector<std::string> vehicleNames() {
    std::vector<std::string> names;
    const platform::VehicleCatalogLoad load =
        platform::VehicleCatalog::load(engine::Application::gameDataPath() / "vehicles.json");
    if (load.catalog) {  // a failure is logged by the catalog; the garage then numbers its cars
        for (const platform::VehicleData& v : load.catalog->vehicles()) {
            names.push_back(v.displayName);
        }
    }
    return names;
}

std::vector<platform::StoreProduct> storeProducts() {
    return {{menu::kCoins10000Product, "10,000 gold", "$1.99"},
            {menu::kCoins20000Product, "20,000 gold", "$2.99"},
            {menu::kRemoveAdsProduct, "No ads", "$0.99"}};
}

// [SECTION] Building it all, step by step

// What the panels and popups hand back for the main menu, the keys and the focus ring.
struct Screens {
    menu::StartPanelParts start;
    menu::ModePanelParts modes;
    engine::Ref<game::EnviornmentSelectionMenu> environments;
    menu::GaragePanelParts garage;
    menu::TopBarParts bar;
    menu::PopupsParts popups;
    engine::Ref<SceneObject> ratePrompt;     ///< over the popups, outside the main menu's list
    engine::Ref<SceneObject> purchaseSheet;  ///< the store's, over everything
    engine::Ref<SceneObject> customization;  ///< the cockpit's, under the other popups
};

// Panels in MenuNames order, then the bar over them, then the popups over everything, and the
// rating prompt over those.
Screens buildScreens(SceneObject& canvas, const menu::MenuContext& context,
                     const ShowroomParts& showroom, MainMenuManager& manager,
                     const game::ProfileDefaults& defaults) {
    Screens screens;
    screens.start = menu::buildStartPanel(canvas, context);
    screens.start.root->addComponent<game::SelectedCarOnShow>(
        [&](game::SelectedCarOnShow& s) { s.cars = showroom.garageCars; });
    screens.modes = menu::buildModePanel(canvas, context, carParkLevelCount());
    screens.environments = menu::buildEnvironmentPanel(canvas, context);
    screens.garage = menu::buildGaragePanel(canvas, context, showroom, vehicleNames());
    screens.bar = menu::buildTopBar(canvas, context);
    manager.amounttoconvert = kGoldPerConversion;  // the conversion popup tells it
    screens.popups = menu::buildPopups(canvas, context, screens.modes, screens.garage,
                                       screens.environments, defaults);
    // The garage's cockpit customization, first of the popups: the notices it raises (not enough
    // gold, no video) lie over it. No car's cockpit in the menu: it shows on its preview alone.
    SceneObject& popupsRoot = canvas.transform().find("Popups")->owner();
    const CustomizationScreenParts customization =
        buildCustomizationScreen(popupsRoot, context.clicks);
    customization.root->transform().setAsFirstSibling();
    screens.garage.customization.set(*customization.manager);
    screens.customization = *customization.root;
    SceneObject& ratePrompt = menu::buildRatePrompt(popupsRoot, context);
    screens.ratePrompt = ratePrompt;
    screens.purchaseSheet =
        menu::buildPurchaseSheet(canvas.transform().find("Popups")->owner(), context);

    // The start panel's rate button asks first whether the player enjoys the game.
    canvas.transform()
        .find("MAIN_MENU/Links/Rate")
        ->owner()
        .getComponent<Button>()
        ->onClick.add([r = engine::Ref<SceneObject>(ratePrompt)] {
            if (r) {
                r->setActive(true);
            }
        });
    return screens;
}

// Sounds: the coin counter's, and the menu's music, quiet under the clicks. Returns the coins'.
engine::AudioSource& addSounds(SceneObject& interface) {
    SceneObject& sounds = SceneObject::create("Sounds", &interface);
    auto& coins = SceneObject::create("CoinSound", &sounds)
                      .addComponent<engine::AudioSource>([](engine::AudioSource& s) {
                          s.clip = content::SoundClips::get(content::Sound::COIN);
                          s.playOnAwake = false;
                          s.volume = 0.5f;
                      });
    SceneObject::create("Music", &sounds)
        .addComponent<engine::AudioSource>([](engine::AudioSource& s) {
            s.clip = content::SoundClips::get(content::Sound::LEVEL_MUSIC);
            s.loop = true;
            s.volume = 0.25f;
            s.bus = engine::AudioBus::MUSIC;
            s.playOnAwake = true;
        });
    return coins;
}

// Keys: the level selection's back first, then the menu's, which closes the purchase sheet (a
// cancel) and the rating prompt before anything under them, and the cockpit customization after
// any popup over it; focus by arrows and pad, play, drive
// and each popup's main button preferred; Enter presses the buttons that show it (the sheet's
// Buy, the rating prompt's, each popup's main button, the level selection's continue, play) at
// once.
void addKeys(SceneObject& interface, SceneObject& canvas, const Screens& screens) {
    auto& levelBack = interface.addComponent<game::LevelSelectionBackKey>();
    levelBack.levelSelection = *screens.modes.levelSelection;
    levelBack.menuBackKey = interface.addComponent<game::MenuBackKey>([&](game::MenuBackKey& k) {
        k.overlays = {screens.ratePrompt, screens.purchaseSheet};
        k.underlays = {screens.customization};
    });
    const auto at = [](const engine::Ref<SceneObject>& root, const char* path) {
        return engine::Ref<SceneObject>(root->transform().find(path)->owner());
    };
    canvas.addComponent<engine::UiNavigator>([&](engine::UiNavigator& n) {
        n.preferred.emplace_back(screens.start.play);
        n.preferred.push_back(
            at(engine::Ref<SceneObject>(*screens.modes.root), "Modes/Mode2/Play"));
        n.preferred.emplace_back(screens.garage.root->transform().find("Drive")->owner());
        n.pressedByEnter = {at(screens.purchaseSheet, "Panel/Buy"),
                            at(screens.ratePrompt, "Ask/Yes"),
                            at(screens.ratePrompt, "Rate/RateNow")};
        for (const engine::Ref<SceneObject>& primary : screens.popups.primaries) {
            n.preferred.push_back(primary);
            n.pressedByEnter.push_back(primary);
        }
        n.pressedByEnter.push_back(at(*screens.modes.levelSelection, "Panel/Continue"));
        n.pressedByEnter.emplace_back(screens.start.play);
    });
}

// The main menu's settings, now that everything it names exists.
void settleMainMenu(MainMenuManager& manager, SceneObject& canvas, Screens& screens,
                    const game::ProfileDefaults& defaults, engine::AudioSource& coins,
                    const std::function<void(const std::string&)>& tell) {
    manager.menusList = {screens.start.root, screens.modes.root,
                         canvas.transform().find("ENVIORNMENT_SELECTION")->owner(),
                         screens.garage.root};
    manager.subMenusList = std::move(screens.popups.list);
    manager.PlayerData = game::playerDataTemplate(defaults);
    manager.adsManager = adObjectTemplate();
    manager.promoImage = screens.start.promoImage;
    for (const char* sprite : {"PromoTruck", "PromoBus", "PromoClimb"}) {
        manager.promoSpriteList.push_back(engine::SpriteLibrary::get(sprite));
    }
    manager.toggleSound = screens.popups.sound;
    manager.PlayerGoldText = screens.bar.gold;
    manager.CoinSound = coins;
    manager.Removeads = screens.start.removeAds;
    manager.onShared = tell;
}

}  // namespace

MenuScene buildMenuScene(engine::Scene& scene) {
    const game::DefaultsLoad defaults =
        game::loadProfileDefaults(engine::Application::gameDataPath() / "defaults.json");
    if (!defaults) {
        engine::Log::error("Menu scene: " + defaults.error);
        return {};
    }
    MenuScene result;
    const ShowroomParts showroom = buildShowroom(scene);

    // The main menu first: it wakes first, and creates the profile owner the others read.
    SceneObject& interface = SceneObject::create("Interface");
    auto& manager = interface.addComponent<MainMenuManager>();
    result.menu = manager;
    if (!game::PromoDataController::Instance) {  // process-wide, like the profile owner
        engine::instantiate(game::promoDataTemplate(*defaults.defaults));
    }
    auto& store =
        interface.addComponent<platform::InAppStoreComponent>([](platform::InAppStoreComponent& s) {
            s.store.products = storeProducts();
            s.store.failureRate = game::GameSettings::active().storeFailureRate;
        });

    SceneObject& canvas = SceneObject::create("MenuCanvas", &interface);
    screenCanvas(canvas, kSortOrder);
    result.canvas = canvas;
    engine::AudioSource& clicks = clickSound(canvas);

    // The game's notices (a share, a store refusal, a page that did not open), over everything.
    noticeBanner();
    SceneObject::create("ScreenShotTaker").addComponent<game::ScreenShotTaker>();  // F12, F9, F10
    const std::function<void(const std::string&)> tell = [](const std::string& text) {
        game::Notices::show(text);
    };
    const menu::MenuContext context{Clicks{clicks}, manager, store, tell};
    Screens screens = buildScreens(canvas, context, showroom, manager, *defaults.defaults);

    engine::AudioSource& coins = addSounds(interface);
    addKeys(interface, canvas, screens);
    settleMainMenu(manager, canvas, screens, *defaults.defaults, coins, tell);
    interface.addComponent<LifecycleHooks>([&](LifecycleHooks& h) {
        h.runAtStart = [m = engine::Ref<MainMenuManager>(manager)] {
            if (m) {
                m->refreshPromoData();
            }
        };
    });
    return result;
}

}  // namespace scenes
