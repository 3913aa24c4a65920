// scenes/menu/MenuPopups.cpp
// [SECTION] Popup helpers
// [SECTION] The no-video notice, a tree of its own
// [SECTION] Settings
// [SECTION] Every popup, in SubMenuNames order
// [SECTION] Rating prompt
#include <array>
#include <memory>
#include <string_view>
#include <utility>

#include "engine/core/SceneObject.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/system/Application.h"
#include "engine/ui/Toggle.h"
#include "game/core/GameSettings.h"
#include "game/core/ProfileDefaults.h"
#include "game/ui/CarUnlockPopupMenu.h"
#include "game/ui/CongratsPopup.h"
#include "game/ui/DialogHost.h"
#include "game/ui/EnviornmentSelectionMenu.h"
#include "game/ui/EnvironmentPopupManager.h"
#include "game/ui/LevelSelectionMenuManager.h"
#include "game/ui/LevelUpMenuManager.h"
#include "game/ui/Loading.h"
#include "game/ui/MainMenuManager.h"
#include "game/ui/MoreGames.h"
#include "game/ui/NoVideoAlertDialogManager.h"
#include "game/ui/OutOfCashMenu.h"
#include "game/ui/PurchasingConfirmation.h"
#include "game/ui/RateUIMenuManager.h"
#include "game/ui/SettingMenuManger.h"
#include "game/ui/VehicleMenuManager.h"
#include "scenes/common/LifecycleHooks.h"
#include "scenes/menu/MenuParts.h"

namespace scenes::menu {

using namespace scenes::ui;
using game::MainMenuManager;
using game::SubMenuNames;

namespace {

// [SECTION] Popup helpers

/// The popups' object names: their SubMenuNames members, in order.
constexpr std::array<std::string_view, 19> kPopupNames{
    "SETTING_MENU", "CAR_UNLOCK_POPUP", "CAR_UPGRADE_POPUP", "OUT_OF_CASH", "ENV_UNLOCK_POPUP",
    "LOADING", "CONGRATS_POPUP", "FREE_GOLD_POPUP", "LEVEL_UP", "LEVEL_UNLOCK_POPUP",
    "NO_VIDEO_POPUP", "VIEWING_AD", "EXIT", "PRIVACY_POLICY", "COINS10000", "COINS20000",
    "AdsPurchased", "GOLD_TO_CASH", "MORE_GAMES"};

std::string popupName(SubMenuNames which) {
    return std::string(kPopupNames[static_cast<std::size_t>(which)]);
}

constexpr float kPopupWidth = 820.0f;

// Makes a popup's card taller by `extra` canvas units, its rim with it; what is anchored to the
// top or the bottom stays there.
void grow(const PopupParts& parts, float extra) {
    for (const char* name : {"Panel", "PanelRim"}) {
        if (engine::Transform* t = parts.root->transform().find(name)) {
            t->owner().getComponent<RectTransform>()->sizeDelta.y += extra;
        }
    }
}

void moveTo(SceneObject& object, vec2 position) {
    object.getComponent<RectTransform>()->anchoredPosition = position;
}

SceneObject& part(const PopupParts& parts, const char* name) {
    return parts.card->transform().find(name)->owner();
}

class PopupList {
public:
    explicit PopupList(const MenuContext& menu) : m_menu(menu) {}

    /// A popup from the kit, closed through the main menu so it knows none is open. With an
    /// action the main button runs it, and closes the popup afterwards if `thenClose`.
    PopupParts add(SubMenuNames which, SceneObject& parent, const std::string& title,
                   const std::string& message, const char* sprite, vec4 accent,
                   const std::string& action = "", std::function<void()> onAction = nullptr,
                   const char* actionIcon = nullptr, bool thenClose = true) {
        std::function<void()> run;
        if (onAction) {
            run = [onAction = std::move(onAction), thenClose, close = closer()] {
                onAction();
                if (thenClose) {
                    close();
                }
            };
        }
        PopupParts parts = popup(popupName(which), parent, title, message, sprite, accent,
                                 m_menu.clicks, action, std::move(run), actionIcon);
        parts.close->onClick.add(closer());
        if (action.empty()) {
            parts.primary->onClick.add(closer());
        }
        put(which, *parts.root, parts.primary->owner());
        return parts;
    }

    void put(SubMenuNames which, SceneObject& root, SceneObject& primary) {
        const auto at = static_cast<std::size_t>(which);
        m_parts.list[at] = root;
        m_parts.primaries.emplace_back(primary);
    }

    /// Closes whichever popup the main menu has open.
    std::function<void()> closer() const { return m_menu.call(&MainMenuManager::CloseSubMenu); }

    PopupsParts& parts() { return m_parts; }

private:
    const MenuContext& m_menu;
    PopupsParts m_parts{std::vector<engine::Ref<SceneObject>>(kPopupNames.size()), {}, {}};
};

// [SECTION] The no-video notice, a tree of its own

constexpr int kDialogSortOrder = 40;  // over the menu's canvas

engine::Template noVideoDialog(const Clicks& clicks) {
    return {"NoVideoDialog", [clicks](SceneObject& root) {
                screenCanvas(root, kDialogSortOrder);
                PopupParts parts =
                    popup("Dialog", root, "No video",
                          "No video is ready right now. Please try again in a little while.",
                          "Video", kSlate, clicks, "OK", [] {}, "Check");
                parts.root->setActive(true);
                auto& manager = parts.card->addComponent<game::NoVideoAlertDialogManager>();
                for (Button* b : {parts.primary, parts.close}) {
                    b->onClick.add([m = engine::Ref<game::NoVideoAlertDialogManager>(manager)] {
                        if (m) {
                            m->okButtonClicked();
                        }
                    });
                }
            }};
}

// [SECTION] Settings

struct SettingRow {
    engine::Toggle* toggle = nullptr;
};

engine::Toggle& settingRow(SceneObject& card, const char* name, const char* sprite,
                           const std::string& caption, float y) {
    RectTransform& row = placed(name, card, {0.5f, 1.0f}, {0.0f, y}, {680.0f, 120.0f});
    fill(row, vec4(1.0f, 1.0f, 1.0f, 0.06f), "Panel", 1.2f).raycastTarget = false;
    icon("Icon", row.owner(), sprite, {0.0f, 0.5f}, {26.0f, 0.0f}, 64.0f);
    RectTransform& text = placed("Caption", row.owner(), {0.0f, 0.5f}, {110.0f, 0.0f},
                                 {360.0f, 80.0f});
    write(text, caption,
          {.size = 42.0f, .bold = true, .horizontal = engine::HorizontalAlign::LEFT});
    return switchToggle("Toggle", row.owner(), {1.0f, 0.5f}, {-26.0f, 0.0f});
}

SceneObject& buildSettings(PopupList& list, SceneObject& parent, const MenuContext& menu) {
    RectTransform& root = screenLayer(popupName(SubMenuNames::SETTING_MENU), parent);
    RectTransform& body = card("Panel", root.owner(), {0.0f, 0.0f}, {kPopupWidth, 620.0f});
    ribbon(body.owner(), kPopupWidth, "Settings", kBlue, "Settings");
    engine::Toggle& sound = settingRow(body.owner(), "Sound", "SoundOn", "Sound", -130.0f);
    engine::Toggle& quality =
        settingRow(body.owner(), "Quality", "Star", "High quality", -270.0f);
    Button& done = textButton("Close", body.owner(), {0.5f, 0.0f}, {0.0f, 56.0f},
                              {420.0f, 112.0f},
                              {.color = kGreen, .iconSprite = "Check", .caption = "Done",
                               .hint = "Enter"},
                              menu.clicks, list.closer());

    // The notice while the quality changes, over the rows.
    RectTransform& notice = placed("QualityNotice", body.owner(), {0.5f, 0.5f}, {0.0f, 20.0f},
                                   {720.0f, 360.0f});
    fill(notice, kInk, "Panel", 0.8f);  // holds presses off the rows below
    icon("Icon", notice.owner(), "Clock", {0.5f, 1.0f}, {0.0f, -30.0f}, 90.0f, kGold);
    labelAt("Text", notice.owner(), {0.5f, 0.5f}, {0.0f, -20.0f}, {660.0f, 70.0f},
            "Changing the graphics quality...", {.size = 38.0f, .color = kWhite, .bold = true});
    Text& warning = labelAt("HighQualityWarning", notice.owner(), {0.5f, 0.0f}, {0.0f, 30.0f},
                            {660.0f, 90.0f},
                            "High quality looks best and needs a strong graphics card.",
                            {.size = 32.0f, .color = kGold});
    notice.owner().setActive(false);

    auto& manager = root.owner().addComponent<game::SettingMenuManger>(
        [&](game::SettingMenuManger& s) {
            s.toggleSound = sound;
            s.toggleQuality = quality;
            s.qualityDialog = notice.owner();
            s.highQualityWarning = warning.owner();
        });
    const engine::Ref<game::SettingMenuManger> settings(manager);
    sound.onValueChanged.add([settings](bool) {
        if (settings) {
            settings->ToggleSound();
        }
    });
    quality.onValueChanged.add([settings](bool) {
        if (settings) {
            settings->ToggleQuality();
        }
    });
    root.owner().setActive(false);
    list.put(SubMenuNames::SETTING_MENU, root.owner(), done.owner());
    list.parts().sound = sound;
    return root.owner();
}

// A store's package identifier from a link to its details page ("...details?id=<package>").
std::string packageOf(const std::string& link) {
    const std::size_t at = link.find("id=");
    return at == std::string::npos ? link : link.substr(at + 3);
}

// "com.example.truckpark" reads "Truckpark".
std::string gameTitle(const std::string& package) {
    std::string name = package.substr(package.rfind('.') + 1);
    if (!name.empty()) {
        name[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
    }
    return name;
}

}  // namespace

// [SECTION] Every popup, in SubMenuNames order

PopupsParts buildPopups(SceneObject& canvas, const MenuContext& menu,
                        const ModePanelParts& modes, const GaragePanelParts& garage,
                        const engine::Ref<game::EnviornmentSelectionMenu>& environments,
                        const game::ProfileDefaults& defaults) {
    SceneObject& popups = stretched("Popups", canvas).owner();
    PopupList list(menu);
    const std::function<void()> close = list.closer();
    auto withMenu = [m = menu.menu](void (MainMenuManager::*op)()) {
        return [m, op] {
            if (m) {
                ((*m).*op)();
            }
        };
    };
    auto withGarage = [g = garage.garage](void (game::VehicleMenuManager::*op)()) {
        return [g, op] {
            if (g) {
                ((*g).*op)();
            }
        };
    };

    buildSettings(list, popups, menu);

    for (const bool isUpgrade : {false, true}) {
        PopupParts p = list.add(
            isUpgrade ? SubMenuNames::CAR_UPGRADE_POPUP : SubMenuNames::CAR_UNLOCK_POPUP, popups,
            isUpgrade ? "Upgrade" : "Buy this car",
            isUpgrade ? "Every rating of this car goes up by a tenth." : "It is yours to drive for",
            isUpgrade ? "Plus" : "Car", isUpgrade ? kBlue : kGold,
            isUpgrade ? "Upgrade" : "Buy",
            withGarage(isUpgrade ? &game::VehicleMenuManager::upgrade
                                 : &game::VehicleMenuManager::Unlock),
            "Check");
        grow(p, 120.0f);
        moveTo(part(p, "Message"), {0.0f, 60.0f});
        Text& price = amountChip("Price", *p.card, {0.0f, -80.0f}, isUpgrade ? "Cash" : "Coin",
                                 isUpgrade ? kGreen : kGold, "0");
        p.card->addComponent<game::CarUnlockPopupMenu>([&](game::CarUnlockPopupMenu& c) {
            c.requiredCoins = price;
            c.isUpgrade = isUpgrade;
        });
    }

    {
        PopupParts p = list.add(SubMenuNames::OUT_OF_CASH, popups, "Not enough gold",
                                "Watch a video for free gold, or come back after a few levels.",
                                "Coin", kRed, "Get gold", withMenu(&MainMenuManager::AdGold),
                                "Video", false);
        grow(p, 150.0f);
        moveTo(part(p, "Message"), {0.0f, 80.0f});
        labelAt("ShortLabel", *p.card, {0.5f, 0.5f}, {-160.0f, -40.0f}, {300.0f, 44.0f},
                "Still needed", {.size = 30.0f, .color = kMuted});
        labelAt("BalanceLabel", *p.card, {0.5f, 0.5f}, {160.0f, -40.0f}, {300.0f, 44.0f},
                "You have", {.size = 30.0f, .color = kMuted});
        Text& shortfall = amountChip("Shortfall", *p.card, {-160.0f, -106.0f}, "Coin", kRed, "0");
        Text& balance = amountChip("Balance", *p.card, {160.0f, -106.0f}, "Coin", kGold, "0");
        p.card->addComponent<game::OutOfCashMenu>([&](game::OutOfCashMenu& o) {
            o.requiredCoins = shortfall;
            o.totalCoins = balance;
        });
    }

    {
        PopupParts p = list.add(
            SubMenuNames::ENV_UNLOCK_POPUP, popups, "Unlock this place", "Open it for good for",
            "Lock", kPurple, "Unlock",
            [environments] {
                if (environments) {
                    environments->UnlockEnviornment();
                }
            },
            "Check", false);
        grow(p, 120.0f);
        moveTo(part(p, "Message"), {0.0f, 60.0f});
        Text& price = amountChip("Price", *p.card, {0.0f, -80.0f}, "Coin", kGold, "0");
        p.card->addComponent<game::EnvironmentPopupManager>(
            [&](game::EnvironmentPopupManager& e) { e.requiredCoins = price; });
    }

    {  // Loading: the whole screen, a bar filling over the four seconds before the level.
        RectTransform& root = screenLayer(popupName(SubMenuNames::LOADING), popups,
                                          vec4(0.05f, 0.06f, 0.10f, 1.0f));
        labelAt("Title", root.owner(), {0.5f, 0.5f}, {0.0f, 170.0f}, {1000.0f, 150.0f},
                "CarPark", {.size = 130.0f, .color = kGold, .bold = true, .shadow = true});
        icon("Icon", root.owner(), "SteeringWheel", {0.5f, 0.5f}, {0.0f, 10.0f}, 130.0f, kMuted);
        RectTransform& track =
            placed("Bar", root.owner(), {0.5f, 0.5f}, {0.0f, -120.0f}, {900.0f, 44.0f});
        fill(track, vec4(1.0f, 1.0f, 1.0f, 0.12f), "Bar", 1.0f);
        Image& bar = fill(stretched("Fill", track.owner()), kGreen, "Bar", 1.0f);
        bar.type = Image::Type::FILLED;
        bar.fillAmount = 0.0f;
        labelAt("Text", root.owner(), {0.5f, 0.5f}, {0.0f, -200.0f}, {1000.0f, 60.0f},
                "Loading...   Tip: reverse slowly and watch the mirrors.",
                {.size = 34.0f, .color = kMuted});
        root.owner().addComponent<game::Loading>([&](game::Loading& l) { l.fillBar = bar; });
        root.owner().setActive(false);
        list.put(SubMenuNames::LOADING, root.owner(), root.owner());
    }

    {
        PopupParts p = list.add(SubMenuNames::CONGRATS_POPUP, popups, "Congratulations!",
                                "Your reward for watching:", "Gift", kGold, "Collect", close,
                                "Coin", false);
        grow(p, 120.0f);
        moveTo(part(p, "Message"), {0.0f, 60.0f});
        Text& reward = amountChip("Reward", *p.card, {0.0f, -80.0f}, "Coin", kGold, "0");
        p.card->addComponent<game::CongratsPopup>(
            [&](game::CongratsPopup& c) { c.requiredCoins = reward; });
    }

    list.add(SubMenuNames::FREE_GOLD_POPUP, popups, "Free gold",
             "Watch a short video and 1,500 gold is yours.", "Coin", kPurple, "Watch",
             withMenu(&MainMenuManager::AddCoinsByVideo), "Video", false);

    {
        auto slot = std::make_shared<engine::Ref<game::LevelUpMenuManager>>();
        PopupParts p = list.add(
            SubMenuNames::LEVEL_UP, popups, "Rank up!", "You reached a new rank:", "Trophy", kGold,
            "Collect",
            [slot] {
                if (game::LevelUpMenuManager* l = slot->get()) {
                    l->giveReward();
                }
            },
            "Coin");
        grow(p, 120.0f);
        moveTo(part(p, "Message"), {0.0f, 60.0f});
        Text& rank = amountChip("Rank", *p.card, {-160.0f, -80.0f}, "Star", kBlue, "0");
        Text& reward = amountChip("Reward", *p.card, {160.0f, -80.0f}, "Coin", kGold, "0");
        *slot = p.card->addComponent<game::LevelUpMenuManager>([&](game::LevelUpMenuManager& l) {
            l.requiredCoins = reward;
            l.rankText = rank;
        });
    }

    list.add(SubMenuNames::LEVEL_UNLOCK_POPUP, popups, "Unlock the next level",
             "Watch a short video and the next level opens at once.", "Lock", kPurple, "Watch",
             [screen = modes.levels] {
                 if (screen) {
                     screen->UnlockLevelButtonClik();
                 }
             },
             "Video");

    {  // The no-video notice's place in the list; the notice itself is a tree of its own.
        RectTransform& host = stretched(popupName(SubMenuNames::NO_VIDEO_POPUP), popups);
        host.owner().addComponent<game::DialogHost>([&](game::DialogHost& d) {
            d.dialog = noVideoDialog(menu.clicks);
            d.closeMenuPopup = [m = menu.menu] {
                if (m && m->isSubMenuVisible &&
                    m->currentSubMenu == SubMenuNames::NO_VIDEO_POPUP) {
                    m->CloseSubMenu();
                }
            };
        });
        host.owner().setActive(false);
        list.put(SubMenuNames::NO_VIDEO_POPUP, host.owner(), host.owner());
    }

    list.add(SubMenuNames::VIEWING_AD, popups, "Your video is coming",
             "Hold on: the video starts in a moment.", "Clock", kPurple);

    {
        PopupParts p = list.add(SubMenuNames::EXIT, popups, "Leaving already?",
                                "Your cars will wait for you in the garage.", "Car", kBlue,
                                "Stay", close, "Check", false);
        p.primary->owner().setName("Stay");
        RectTransform& stay = *p.primary->getComponent<RectTransform>();
        stay.sizeDelta.x = 372.0f;
        stay.anchoredPosition.x = 196.0f;
        textButton("Quit", *p.card, {0.5f, 0.0f}, {-196.0f, 56.0f},
                                  {372.0f, 116.0f},
                                  {.color = kRed, .iconSprite = "Close", .caption = "Quit",
                                   .hint = ""},
                                  menu.clicks, withMenu(&MainMenuManager::QuitGame));
    }

    list.add(SubMenuNames::PRIVACY_POLICY, popups, "Privacy",
            "We keep your progress on this computer only. Read how we handle your data:",
            "Shield", kSlate, "Read the policy",
            [] { engine::Application::openURL(game::GameSettings::active().privacyPage); },
            "Arrow", false);

    for (const std::int32_t pack : {1, 2}) {
        PopupParts p = list.add(pack == 1 ? SubMenuNames::COINS10000 : SubMenuNames::COINS20000,
                                popups, "Thank you!",
                                pack == 1 ? "10,000 gold is yours." : "20,000 gold is yours.",
                                "Coin", kGold, "Collect", close, "Check", false);
        p.root->addComponent<game::PurchasingConfirmation>(
            [&](game::PurchasingConfirmation& c) { c.Count = pack; });
    }

    {
        PopupParts p = list.add(SubMenuNames::AdsPurchased, popups, "No more ads",
                                "Thank you for your support: the game shows no more ads.",
                                "Shield", kPurple, "Great", close, "Check", false);
        p.root->addComponent<LifecycleHooks>([&](LifecycleHooks& h) {
            h.runOnDisable = [m = menu.menu] {
                if (m) {
                    m->RemoveAds();
                }
            };
        });
    }

    {
        PopupParts p = list.add(
            SubMenuNames::GOLD_TO_CASH, popups, "Gold into cash",
            "Change gold into cash for upgrades, twice its worth:", "Cash", kGreen, "Convert",
            [m = menu.menu] {
                if (!m) {
                    return;
                }
                m->GoldtoCash();
                // Short of gold, the menu has swapped this popup for the out-of-cash one.
                if (m->currentSubMenu == SubMenuNames::GOLD_TO_CASH) {
                    m->CloseSubMenu();
                }
            },
            "Check", false);
        grow(p, 120.0f);
        moveTo(part(p, "Message"), {0.0f, 60.0f});
        const std::int32_t gold = menu.menu ? menu.menu->amounttoconvert : 0;
        amountChip("Gold", *p.card, {-170.0f, -80.0f}, "Coin", kGold, grouped(gold));
        icon("To", *p.card, "Arrow", {0.5f, 0.5f}, {0.0f, -80.0f}, 50.0f, kMuted);
        amountChip("Cash", *p.card, {170.0f, -80.0f}, "Cash", kGreen, grouped(2L * gold));
    }

    {
        PopupParts p = list.add(SubMenuNames::MORE_GAMES, popups, "More games",
                                "Other games of the studio:", "Apps", kPurple);
        const auto count = static_cast<float>(defaults.PromoListList.size());
        grow(p, 120.0f * count);
        moveTo(part(p, "Message"), {0.0f, 60.0f * count + 40.0f});
        auto& games = p.card->addComponent<game::MoreGames>();
        const engine::Ref<game::MoreGames> more(games);
        float y = 60.0f * count - 60.0f;
        for (const game::PromoDefaults& promo : defaults.PromoListList) {
            const std::string package = packageOf(promo.gameLink);
            textButton("Game" + std::to_string(promo.Id), *p.card, {0.5f, 0.5f}, {0.0f, y},
                       {620.0f, 100.0f},
                       {.color = kBlue, .iconSprite = "Play", .caption = gameTitle(package), .hint = "",
                        .captionSize = 40.0f},
                       menu.clicks, [more, package] {
                           if (more) {
                               more->oNMoreGames(package);
                           }
                       });
            y -= 120.0f;
        }
    }
    return std::move(list.parts());
}

// [SECTION] Rating prompt

SceneObject& buildRatePrompt(SceneObject& popups, const MenuContext& menu) {
    RectTransform& root = screenLayer("RateUs", popups);
    auto& manager = root.owner().addComponent<game::RateUIMenuManager>();
    const engine::Ref<game::RateUIMenuManager> rate(manager);
    auto call = [rate](void (game::RateUIMenuManager::*op)()) {
        return [rate, op] {
            if (rate) {
                ((*rate).*op)();
            }
        };
    };
    auto step = [&](const char* name, const std::string& title, const std::string& message,
                    const char* sprite) -> RectTransform& {
        const Placement centred = Placement::at({0.5f, 0.5f}, {0.0f, 0.0f}, {kPopupWidth, 640.0f});
        RectTransform& body = shapedCard(name, root.owner(), centred, centred);
        ribbon(body.owner(), kPopupWidth, title, kGold);
        icon("Picture", body.owner(), sprite, {0.5f, 1.0f}, {0.0f, -118.0f}, 140.0f, kGold);
        labelAt("Message", body.owner(), {0.5f, 0.5f}, {0.0f, -28.0f}, {700.0f, 140.0f},
                message, {.size = 40.0f, .color = kMuted});
        Button& x = roundButton("Close", body.owner(), {1.0f, 1.0f}, {-16.0f, 32.0f}, 92.0f,
                                "Close", menu.clicks, call(&game::RateUIMenuManager::closeRateUs));
        x.getComponent<Image>()->color = kRed;
        return body;
    };
    RectTransform& ask = step("Ask", "Enjoying Car Park?", "Tell us: do you like the game?",
                              "Heart");
    textButton("No", ask.owner(), {0.5f, 0.0f}, {-180.0f, 56.0f}, {330.0f, 116.0f},
               {.color = kSlate, .caption = "Not really", .hint = ""}, menu.clicks,
               call(&game::RateUIMenuManager::closeRateUs));
    textButton("Yes", ask.owner(), {0.5f, 0.0f}, {180.0f, 56.0f}, {330.0f, 116.0f},
               {.color = kGreen, .iconSprite = "Heart", .caption = "Yes!", .hint = "Enter"},
               menu.clicks, call(&game::RateUIMenuManager::enjoyingGame));
    RectTransform& rateStep = step("Rate", "Rate us", "Five stars help other drivers find us.",
                                   "Star");
    textButton("Never", rateStep.owner(), {0.5f, 0.0f}, {-180.0f, 56.0f}, {330.0f, 116.0f},
               {.color = kSlate, .caption = "Never ask", .hint = ""}, menu.clicks,
               call(&game::RateUIMenuManager::NeverShoRateUS));
    textButton("RateNow", rateStep.owner(), {0.5f, 0.0f}, {180.0f, 56.0f}, {330.0f, 116.0f},
               {.color = kGold, .iconSprite = "Star", .caption = "Rate now", .hint = "Enter"},
               menu.clicks, call(&game::RateUIMenuManager::RateUSURL));
    manager.UI1 = ask.owner();
    manager.UI2 = rateStep.owner();
    root.owner().setActive(false);
    return root.owner();
}

}  // namespace scenes::menu
