// tests/scenes/level/CustomizationScreenTest.cpp
// The cockpit customization screen over a level, as built with the HUD: the first opening owns
// and fits item 0; a preview shows on the screen's cockpit and the car's, and a tab switch puts
// the fitted item back on both; buying needs the whole price and fits nothing by itself; an item
// not owned cannot be fitted; a video item costs nothing; what is owned outlives a restart; every
// item can be owned and forgotten; the car's cockpit shows the profile's choice when it shows.
#include <string>

#include <gtest/gtest.h>

#include "content/CockpitPictures.h"
#include "content/Icons.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "game/ui/CustomizationManager.h"
#include "game/ui/HudMenuManager.h"
#include "game/ui/ScreenOverLevel.h"
#include "scenes/level/LevelHud.h"
#include "tests/game/ads/AdsFixture.h"
#include "tests/game/ui/LevelScreenFixture.h"

namespace {

using content::CockpitPart;
using engine::SceneObject;
using game::Customization_Type;

constexpr const char* kScreen = "Popups/CustomizationMenu/Panel/";

class CustomizationScreen : public test::LevelScreenFixture {
protected:
    CustomizationScreen() { content::registerIcons(); }

    // Builds a level's interface (again, as a new level would) and opens the screen.
    game::CustomizationManager& open(std::int32_t gold = 0) {
        if (!game::PlayerDataController::Instance) {
            addProfile();
        }
        profile().PlayerGold = gold;
        root = &scene.addObject("Interface");
        hud = scenes::buildLevelHud(*root, {});
        scene.runFrames(1);
        EXPECT_TRUE(scene.log().contains("Timer: no level in play; the clock shows 00 : 00"));
        press("Hud/TopBar/CustomizationButton");
        return *hud.customization;
    }

    SceneObject& find(const std::string& path) const {
        engine::Transform* t = root->transform().find("LevelCanvas/" + path);
        EXPECT_NE(t, nullptr) << path;
        return t->owner();
    }
    void press(const std::string& path) const {
        find(path).getComponent<engine::Button>()->onClick.notify();
    }
    bool shown(const std::string& path) const { return find(path).activeInHierarchy(); }
    std::string text(const std::string& path) const {
        return find(path).getComponent<engine::Text>()->text;
    }
    // The picture a cockpit part shows: on the screen's preview or in the car's hood view.
    std::string previewShows(const char* part) const {
        return pictureOf(std::string(kScreen) + "Preview/Dashboard" + part);
    }
    std::string hoodShows(const char* part) const {
        return pictureOf(std::string("HoodCockpit/Dashboard") + part);
    }
    std::string pictureOf(const std::string& path) const {
        const engine::Image* image = find(path).getComponent<engine::Image>();
        return image && image->sprite ? image->sprite->name : "";
    }
    static int stored(const std::string& key) {
        return engine::KeyValueStore::shared().getInt(key, 0);
    }
    game::PlayerDataSerializeable& profile() const {
        return game::PlayerDataController::Instance->playerData;
    }
    void showTab(Customization_Type type) const {
        press(std::string(kScreen) + "Tabs/Tab" + std::to_string(static_cast<int>(type)));
    }
    void pickSlot(int slot) const {
        press(std::string(kScreen) + "Slots/Slot" + std::to_string(slot));
    }

    SceneObject* root = nullptr;
    scenes::LevelHud hud;
};

TEST_F(CustomizationScreen, TheFirstOpeningOwnsAndFitsTheFirstSteeringWheel) {
    open();
    EXPECT_TRUE(shown("Popups/CustomizationMenu"));
    EXPECT_EQ(stored("steering_0"), 1);
    EXPECT_EQ(stored("steering_1"), 0);
    EXPECT_EQ(text(std::string(kScreen) + "Kind"), "Steering wheels");
    EXPECT_EQ(pictureOf(std::string(kScreen) + "Tabs/Tab0"), content::kCockpitTabLit);
    EXPECT_EQ(pictureOf(std::string(kScreen) + "Slots/Slot0"), content::kCockpitSlotLit);
    EXPECT_TRUE(shown(std::string(kScreen) + "Slots/Slot0/Item/Selected"));
    EXPECT_FALSE(shown(std::string(kScreen) + "Slots/Slot0/Item/Price"));
    EXPECT_TRUE(shown(std::string(kScreen) + "Slots/Slot1/Item/Price"));
    EXPECT_EQ(find(std::string(kScreen) + "Slots/Slot0").transform().localScale(),
              glm::vec3(1.2f, 1.2f, 1.0f));
    EXPECT_TRUE(shown(std::string(kScreen) + "Actions/Use"));
    EXPECT_FALSE(shown(std::string(kScreen) + "Actions/Buy"));
    EXPECT_FALSE(shown(std::string(kScreen) + "Actions/Video"));
    EXPECT_EQ(previewShows("/Steering"), "Steering0");
    EXPECT_TRUE(game::ScreenOverLevel::s_shown > 0) << "the level waits while the screen is up";
}

// A preview shows at once on both cockpits; switching tab drops it and both show the fitted item.
TEST_F(CustomizationScreen, ATabSwitchPutsTheFittedItemBackOnBothCockpits) {
    struct Case {
        const char* why;
        Customization_Type tab, then;
        const char* part;  // below the dashboard; "" for the dashboard itself
        CockpitPart pictures;
    };
    const Case cases[] = {
        {"a hanging ornament, then the gear sticks", Customization_Type::HANGING,
         Customization_Type::GEARS, "/Hanging", CockpitPart::HANGING},
        {"a dashboard ornament, then the stickers", Customization_Type::DASH_ITEMS,
         Customization_Type::STICKERS, "/DashItem", CockpitPart::DASH_ITEM},
        {"a dashboard, then the steering wheels", Customization_Type::DASHBOARD,
         Customization_Type::STEERING, "", CockpitPart::DASHBOARD},
    };
    open();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        showTab(c.tab);
        pickSlot(3);
        EXPECT_EQ(previewShows(c.part), content::cockpitPicture(c.pictures, 3));
        EXPECT_EQ(hoodShows(c.part), content::cockpitPicture(c.pictures, 3));
        EXPECT_TRUE(shown(std::string(kScreen) + "Actions/Buy"));
        showTab(c.then);
        EXPECT_EQ(previewShows(c.part), content::cockpitPicture(c.pictures, 0));
        EXPECT_EQ(hoodShows(c.part), content::cockpitPicture(c.pictures, 0));
    }
    press(std::string(kScreen) + "Close");
    EXPECT_FALSE(shown("Popups/CustomizationMenu"));
}

TEST_F(CustomizationScreen, BuyingTakesTheWholePriceAndFitsNothingByItself) {
    struct Case {
        const char* why;
        int gold;
        bool bought;
        int goldAfter;
    };
    const Case cases[] = {
        {"one coin short: told how many more", 499, false, 499},
        {"just enough", 500, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        game::CustomizationManager& screen = open(c.gold);
        showTab(Customization_Type::GEARS);
        pickSlot(2);
        press(std::string(kScreen) + "Actions/Buy");
        EXPECT_EQ(stored("gear_2"), c.bought ? 1 : 0);
        EXPECT_EQ(profile().PlayerGold, c.goldAfter);
        EXPECT_EQ(profile().gearsId, 0) << "bought is not fitted";
        EXPECT_EQ(shown("Popups/NeedMoreCoinsPopup"), !c.bought);
        if (!c.bought) {
            EXPECT_EQ(text("Popups/NeedMoreCoinsPopup/Panel/Shortfall/Amount"), "1");
            find("Popups/NeedMoreCoinsPopup").setActive(false);
        }
        EXPECT_EQ(shown(std::string(kScreen) + "Slots/Slot2/Item/Price"), !c.bought);
        EXPECT_EQ(shown(std::string(kScreen) + "Actions/Use"), c.bought);
        EXPECT_EQ(text("Hud/TopBar/Coins/Amount"), std::to_string(c.goldAfter));
        if (c.bought) {
            EXPECT_EQ(savedProfile().PlayerGold, 0) << "the price is paid and saved at once";
            press(std::string(kScreen) + "Actions/Use");
            EXPECT_EQ(savedProfile().gearsId, 2);
            EXPECT_EQ(hoodShows("/Gear"), "Gear2");
        }
        screen.ClearPrefs();
        root->setActive(false);
    }
}

TEST_F(CustomizationScreen, AnItemNotOwnedIsNotFittedAndThePreviewGoesBack) {
    game::CustomizationManager& screen = open(10000);
    showTab(Customization_Type::STICKERS);
    pickSlot(5);
    EXPECT_EQ(previewShows("/Sticker"), "Sticker5");
    screen.OnSelectOrCancel(true);  // as the use button would, were it shown
    EXPECT_EQ(profile().stickersId, 0);
    EXPECT_EQ(savedProfile().stickersId, 0);
    EXPECT_EQ(previewShows("/Sticker"), "Sticker0");
    EXPECT_EQ(screen.currentStickerId, 0);
}

TEST_F(CustomizationScreen, AVideoItemAsksForAVideoAndComesFree) {
    test::LocalAds ads(scene);
    ads.start(false);  // a game started offline
    game::CustomizationManager& screen = open(1000);
    pickSlot(7);
    EXPECT_TRUE(shown(std::string(kScreen) + "Actions/Video"));
    EXPECT_FALSE(shown(std::string(kScreen) + "Actions/Buy"));
    press(std::string(kScreen) + "Actions/Video");
    EXPECT_TRUE(shown("Popups/NoVideoPopup")) << "offline, no video is ready";
    EXPECT_EQ(stored("steering_7"), 0);
    screen.OnRewardedSuccess();  // what a watched video will call
    EXPECT_EQ(stored("steering_7"), 1);
    EXPECT_EQ(profile().PlayerGold, 1000) << "a video item costs no gold, whatever the balance";
    EXPECT_FALSE(screen.unlockbyRewardedAd);
    EXPECT_TRUE(shown(std::string(kScreen) + "Actions/Use"));
}

// Ownership is kept in the key-value store, not in the profile: a restart keeps it, and the car's
// cockpit shows what was fitted from its first showing in the next level.
TEST_F(CustomizationScreen, WhatIsOwnedAndFittedOutlivesARestart) {
    open(500);
    pickSlot(1);
    press(std::string(kScreen) + "Actions/Buy");
    press(std::string(kScreen) + "Actions/Use");
    press(std::string(kScreen) + "Close");
    engine::KeyValueStore::closeShared();  // as quitting the game does
    root->setActive(false);

    open();
    EXPECT_EQ(stored("steering_1"), 1);
    EXPECT_FALSE(shown(std::string(kScreen) + "Slots/Slot1/Item/Price"));
    EXPECT_TRUE(shown(std::string(kScreen) + "Slots/Slot1/Item/Selected"));
    press(std::string(kScreen) + "Close");
    hud.hoodCockpit->setActive(true);
    EXPECT_EQ(hoodShows("/Steering"), "Steering1");
}

TEST_F(CustomizationScreen, EveryItemCanBeOwnedAndForgotten) {
    game::CustomizationManager& screen = open();
    SceneObject& unlockButton = scene.addObject("UnlockAll");
    screen.unLockBtn = unlockButton;
    screen.unlockAllCustomization();
    const char* const kPrefixes[] = {"steering_", "hanging_",   "dashItem_",
                                     "gear_",     "dashboard_", "sticker"};
    for (int value : {1, 0}) {
        for (const char* prefix : kPrefixes) {
            for (int item = 0; item < 8; ++item) {
                EXPECT_EQ(stored(prefix + std::to_string(item)), value) << prefix << item;
            }
        }
        EXPECT_EQ(stored("UnlockAllPaints"), value);
        screen.ClearPrefs();
    }
    EXPECT_FALSE(unlockButton.activeSelf());
    showTab(Customization_Type::HANGING);
    EXPECT_EQ(stored("hanging_0"), 1) << "item 0 again once its kind shows";
    EXPECT_EQ(stored("steering_0"), 0);
}

// Without a mouse: the arrows move the focus from the first slot, Enter previews the slot in
// focus, Escape shuts the screen and the car's cockpit shows the fitted item again.
TEST_F(CustomizationScreen, TheKeysPickASlotAndEscapeShutsTheScreen) {
    engine::InputSystem input;
    engine::UiSystem ui(scene.world());
    scene.world().addSystem(input);
    scene.world().addSystem(ui);
    open();
    press("Mission/MissionInfo/Start");  // the level's briefing goes, as the player's GO does
    scene.runFrames(2);                  // laid out
    const auto tap = [this](engine::Key key) {
        engine::Input::pressKey(key);
        scene.runFrames(1);
        engine::Input::releaseKey(key);
        scene.runFrames(1);
    };
    tap(engine::Key::RIGHT);  // the first key shows the focus on the first slot
    tap(engine::Key::RIGHT);
    tap(engine::Key::ENTER);
    EXPECT_EQ(hoodShows("/Steering"), "Steering1");
    EXPECT_TRUE(shown(std::string(kScreen) + "Actions/Buy"));
    tap(engine::Key::ESCAPE);
    EXPECT_FALSE(shown("Popups/CustomizationMenu"));
    EXPECT_EQ(hoodShows("/Steering"), "Steering0");
    EXPECT_FALSE(shown("PauseMenu")) << "Escape shut the screen only";
    scene.world().removeSystem(ui);
    scene.world().removeSystem(input);
}

// The car's cockpit puts the profile's choice on whenever it shows, the shift plate with the stick.
TEST_F(CustomizationScreen, TheCarsCockpitShowsTheProfilesChoiceWhenItShows) {
    open();
    press(std::string(kScreen) + "Close");
    profile().gearsId = 4;
    profile().stickersId = 6;
    hud.hoodCockpit->setActive(true);
    EXPECT_EQ(hoodShows("/Gear"), "Gear4");
    EXPECT_EQ(hoodShows("/Reverse"), "Reverse4");
    EXPECT_EQ(hoodShows("/Sticker"), "Sticker6");
    hud.hoodCockpit->setActive(false);
    profile().gearsId = 9;  // no such item: the cockpit keeps what it shows, and says so
    engine::LogCapture log;
    hud.hoodCockpit->setActive(true);
    EXPECT_EQ(hoodShows("/Gear"), "Gear4");
    EXPECT_EQ(log.count("DashboardController on HoodCockpit: no gear stick 9"), 1);
    EXPECT_EQ(log.count("DashboardController on HoodCockpit: no shift plate 9"), 1);
}

}  // namespace
