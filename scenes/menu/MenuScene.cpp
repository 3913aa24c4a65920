// scenes/menu/MenuScene.cpp
// [SECTION] Scene-side helpers
// [SECTION] Data the menu reads
// [SECTION] Building it all
#include "scenes/menu/MenuScene.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>


#include "content/SoundClips.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/system/Application.h"
#include "engine/ui/SpriteLibrary.h"
#include "engine/ui/UiNavigator.h"
#include "game/core/MConstants.h"
#include "game/core/PromoDataController.h"
#include "game/core/ProfileDefaults.h"
#include "game/core/ProfileObjects.h"
#include "game/ui/MainMenuManager.h"
#include "game/ui/MenuHelpers.h"
#include "game/ui/MenuBackKey.h"
#include "platform/store/InAppStoreComponent.h"
#include "platform/vehicle/VehicleCatalog.h"
#include "scenes/level/LevelData.h"
#include "scenes/menu/MenuParts.h"
#include "scenes/menu/Showroom.h"

namespace scenes {

namespace {

using namespace scenes::ui;
using engine::SceneObject;
using game::MainMenuManager;
using game::SubMenuNames;

constexpr int kSortOrder = 10;
constexpr std::int32_t kGoldPerConversion = 1000;  ///< gold; pays twice as much cash

// [SECTION] Scene-side helpers

// The back key closes the level selection while it is open on its own (no popup over it),
// before the main menu's back key would leave the mode panel under it. It holds the menu's back
// key off for as long as that is so.
class LevelSelectionBackKey final : public engine::Component {
public:
    engine::Ref<SceneObject> levelSelection;
    engine::Ref<game::MenuBackKey> menuBackKey;

private:
    void update() override {
        const MainMenuManager* menu = MainMenuManager::Instance;
        const bool mine = levelSelection && levelSelection->activeInHierarchy() &&
                          !(menu && menu->isSubMenuVisible);
        if (mine && engine::Input::backPressed()) {
            levelSelection->setActive(false);
            return;  // the menu's key stays off for this frame: one press, one step back
        }
        if (menuBackKey) {
            menuBackKey->setEnabled(!mine);
        }
    }
};

// Runs an action before its first frame, once every component of the scene is awake.
class OnStart final : public engine::Component {
public:
    std::function<void()> action;

private:
    void start() override {
        if (action) {
            action();
        }
    }
};

// Shows the selected car on the turntable while its panel is open; the garage shows its own.
class SelectedCarOnShow final : public engine::Component {
public:
    std::vector<engine::Ref<SceneObject>> cars;  ///< at vehicle number - 1

private:
    void onEnable() override {
        const game::PlayerDataSerializeable* data = game::liveProfile();
        const std::int32_t selected = data ? data->CurrentSelectedVehicle : 1;
        for (std::size_t i = 0; i < cars.size(); ++i) {
            if (cars[i]) {
                cars[i]->setActive(static_cast<std::int32_t>(i) + 1 == selected);
            }
        }
    }
    void onDisable() override {
        for (const engine::Ref<SceneObject>& car : cars) {
            if (car) {
                car->setActive(false);
            }
        }
    }
};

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
    return {{menu::kCoins10000Product, "10,000 gold", "1.99"},
            {menu::kCoins20000Product, "20,000 gold", "2.99"},
            {menu::kRemoveAdsProduct, "No ads", "0.99"}};
}

}  // namespace

// [SECTION] Building it all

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
    auto& store = interface.addComponent<platform::InAppStoreComponent>(
        [](platform::InAppStoreComponent& s) { s.store.products = storeProducts(); });

    SceneObject& canvas = SceneObject::create("MenuCanvas", &interface);
    screenCanvas(canvas, kSortOrder);
    result.canvas = canvas;
    engine::AudioSource& clicks = clickSound(canvas);

    // The passing notice (share, store refusals): built first for the builders to use, moved
    // over everything at the end.
    Toast& notice = toast("Toast", canvas);
    auto tell = [t = engine::Ref<Toast>(notice)](const std::string& text) {
        if (t) {
            t->show(text);
        }
    };
    const menu::MenuContext context{Clicks{clicks}, manager, store, tell};
    // Panels in MenuNames order, then the bar over them, then the popups over everything.
    const menu::StartPanelParts start = menu::buildStartPanel(canvas, context);
    start.root->addComponent<SelectedCarOnShow>(
        [&](SelectedCarOnShow& s) { s.cars = showroom.garageCars; });
    const menu::ModePanelParts modes = menu::buildModePanel(canvas, context, carParkLevelCount());
    const engine::Ref<game::EnviornmentSelectionMenu> environments =
        menu::buildEnvironmentPanel(canvas, context);
    const menu::GaragePanelParts garage =
        menu::buildGaragePanel(canvas, context, showroom, vehicleNames());
    const menu::TopBarParts bar = menu::buildTopBar(canvas, context);
    manager.amounttoconvert = kGoldPerConversion;  // the conversion popup tells it
    menu::PopupsParts popups = menu::buildPopups(canvas, context, modes, garage, environments,
                                                 *defaults.defaults);
    SceneObject& ratePrompt =
        menu::buildRatePrompt(canvas.transform().find("Popups")->owner(), context);
    notice.transform().setAsLastSibling();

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

    // Sounds: the coin counter's, and the menu's music, quiet under the clicks.
    SceneObject& sounds = SceneObject::create("Sounds", &interface);
    auto& coins = SceneObject::create("CoinSound", &sounds)
                      .addComponent<engine::AudioSource>([](engine::AudioSource& s) {
                          s.clip = content::SoundClips::get(content::Sound::COIN);
                          s.playOnAwake = false;
                          s.volume = 0.5f;
                      });
    SceneObject::create("Music", &sounds).addComponent<engine::AudioSource>(
        [](engine::AudioSource& s) {
            s.clip = content::SoundClips::get(content::Sound::LEVEL_MUSIC);
            s.loop = true;
            s.volume = 0.25f;
            s.playOnAwake = true;
        });

    // Keys: the level selection's back first, then the menu's; focus by arrows and pad.
    auto& levelBack = interface.addComponent<LevelSelectionBackKey>();
    levelBack.levelSelection = *modes.levelSelection;
    levelBack.menuBackKey = interface.addComponent<game::MenuBackKey>();
    canvas.addComponent<engine::UiNavigator>([&](engine::UiNavigator& n) {
        n.preferred.emplace_back(start.play);
        n.preferred.emplace_back(garage.root->transform().find("Drive")->owner());
        for (const engine::Ref<SceneObject>& primary : popups.primaries) {
            n.preferred.push_back(primary);
        }
    });

    // The main menu's settings, now that everything it names exists.
    manager.menusList = {start.root, modes.root, canvas.transform().find("ENVIORNMENT_SELECTION")
                                                     ->owner(),
                         garage.root};
    manager.subMenusList = std::move(popups.list);
    manager.PlayerData = game::playerDataTemplate(*defaults.defaults);
    manager.promoImage = start.promoImage;
    for (const char* sprite : {"PromoTruck", "PromoBus", "PromoClimb"}) {
        manager.promoSpriteList.push_back(engine::SpriteLibrary::get(sprite));
    }
    manager.toggleSound = popups.sound;
    manager.PlayerGoldText = bar.gold;
    manager.CoinSound = coins;
    manager.Removeads = start.removeAds;
    manager.onShared = tell;
    interface.addComponent<OnStart>([&](OnStart& o) {
        o.action = [m = engine::Ref<MainMenuManager>(manager)] {
            if (m) {
                m->refreshPromoData();
            }
        };
    });
    return result;
}

}  // namespace scenes
