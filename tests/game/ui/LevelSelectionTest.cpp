// tests/game/ui/LevelSelectionTest.cpp
// The level selection screen: which page opens, the page arrows, how each level button draws
// itself, and what a click on an unlocked level, the next level or a far level does.
#include <cstdint>
#include <vector>

#include <gtest/gtest.h>

#include "engine/ui/Text.h"
#include "game/ui/LevelSelectionMenuManager.h"
#include "game/ui/LevelUIController.h"
#include "tests/game/ads/AdsFixture.h"
#include "tests/game/ui/MenuScreenFixture.h"

namespace {

using game::LevelSelectionMenuManager;
using game::LevelUIController;
using game::MConstants;
using game::SubMenuNames;

// Levels count from 1 and pages from 0, so the expected page is (level - 1) / 25 in whole numbers:
// 25 gives 24 / 25 = 0 and 26 gives 25 / 25 = 1. The pairs 25/26 and 50/51 pin both sides of a
// page edge.
TEST(LevelPages, ALevelIsOnThePageOfItsTwentyFive) {
    struct Case {
        std::int32_t level, page;
    };
    for (const Case& c :
         {Case{1, 0}, Case{25, 0}, Case{26, 1}, Case{50, 1}, Case{51, 2}, Case{100, 3}}) {
        EXPECT_EQ(LevelSelectionMenuManager::pageOfLevel(c.level, 25), c.page) << c.level;
    }
}

struct Button {
    LevelUIController* controller;
    engine::SceneObject* current;
    engine::SceneObject* unlocked;
    engine::SceneObject* byVideo;
    engine::SceneObject* lock;
    engine::Text* number;

    // The first active picture wins, in the order lock, video, selected, unlocked. A button
    // showing both `current` and `unlocked` therefore reads as "selected", and one whose pictures
    // are all off reads as "none".
    const char* state() const {
        if (lock->activeSelf())
            return "locked";
        if (byVideo->activeSelf())
            return "video";
        if (current->activeSelf())
            return "selected";
        if (unlocked->activeSelf())
            return "unlocked";
        return "none";
    }
};

class LevelSelection : public test::MenuScreenFixture {
protected:
    // `data` is bound in the initialiser list, so the profile is in place before the body adds the
    // main menu.
    LevelSelection() : data(addMenuProfile()) { addMainMenu(); }

    // The screen with three pages of 25 and buttons for levels 1 to `buttons` on page 0,
    // shut until open().
    LevelSelectionMenuManager& addScreen(int buttons = 8) {
        // A test may build several screens in a row. Clearing both lists and pointing
        // `screenObject`, `left` and `right` at new objects makes the helpers below look at the
        // newest screen only.
        pageObjects.clear();
        buttons_.clear();
        screenObject = &shutObject("LevelSelection");
        left = &shutObject("Left");
        right = &shutObject("Right");
        std::vector<engine::Ref<engine::SceneObject>> pages;
        for (int p = 0; p < 3; ++p) {
            pages.push_back(&scene.addObject("Page" + std::to_string(p), screenObject));
        }
        for (int level = 1; level <= buttons; ++level) {
            // The button is put together shut and switched on after its controller has all its
            // references. The screen above it is still shut then, so the button first becomes
            // active in the scene through open().
            engine::SceneObject& o = shutObject("Level" + std::to_string(level));
            o.transform().setParent(&pages[0]->transform());
            Button b{};
            b.current = &scene.addObject("Current", &o);
            b.unlocked = &scene.addObject("Unlocked", &o);
            b.byVideo = &scene.addObject("ByVideo", &o);
            b.lock = &scene.addObject("Lock", &o);
            b.number = &scene.addObject("Number", &o).addComponent<engine::Text>();
            b.controller = &o.addComponent<LevelUIController>([&](LevelUIController& c) {
                c.levelID = level;
                c.currentImage = b.current;
                c.levelButton = b.unlocked;
                c.freeLockedImage = b.byVideo;
                c.lockImage = b.lock;
                c.levelNoText = b.number;
            });
            o.setActive(true);
            buttons_.push_back(b);
        }
        // Added last, because it takes the finished pages, arrows and controllers. Buttons are
        // listed in level order, so level n is at index n - 1 here and in `buttons_`.
        auto& screen = screenObject->addComponent<LevelSelectionMenuManager>(
            [&](LevelSelectionMenuManager& s) {
                s.levelsParent = pages;
                s.Leftbutton = left;
                s.Rightbutton = right;
                for (const Button& b : buttons_) {
                    s.levelsList.push_back(b.controller);
                }
            });
        for (const auto& page : pages) {
            pageObjects.push_back(page.get());
        }
        return screen;
    }
    // Tests set the profile's level numbers before this call, as what they check right after it
    // depends on them.
    LevelSelectionMenuManager& open(LevelSelectionMenuManager& screen) {
        screenObject->setActive(true);
        return screen;
    }
    // Returns the index of the active page, or -1 when none is. A second active page fails the
    // test inside the loop, so callers need no check of their own for it.
    int shownPage() const {
        int shown = -1;
        for (std::size_t i = 0; i < pageObjects.size(); ++i) {
            if (pageObjects[i]->activeSelf()) {
                EXPECT_EQ(shown, -1) << "one page at a time";
                shown = static_cast<int>(i);
            }
        }
        return shown;
    }
    std::vector<const char*> states() const {
        std::vector<const char*> out;
        for (const Button& b : buttons_) {
            out.push_back(b.state());
        }
        return out;
    }

    // Refers to the live profile, so writing to it changes what the menus read. savedProfile()
    // gives what was last stored, and the two differ until something saves.
    game::PlayerDataSerializeable& data;
    engine::SceneObject* screenObject = nullptr;
    engine::SceneObject* left = nullptr;
    engine::SceneObject* right = nullptr;
    std::vector<engine::SceneObject*> pageObjects;
    std::vector<Button> buttons_;
};

TEST_F(LevelSelection, OpensOnThePageOfTheSelectedLevelInTheParkingMode) {
    // Level 26 is the first of the second page: (26 - 1) / 25 = 1. The mode starts as CLIMBING so
    // that AMU afterwards can only come from opening the screen.
    data.currentSelectModernLevel = 26;
    data.LastUnlockedModernLevel = 30;
    MConstants::CurrentGameMode = MConstants::GAME_MODES::CLIMBING;
    auto& screen = open(addScreen(0));
    EXPECT_EQ(MConstants::CurrentGameMode, MConstants::GAME_MODES::AMU);
    EXPECT_EQ(MConstants::CurrentLevelNumber, 26);
    EXPECT_EQ(screen.currentPage, 1);
    EXPECT_EQ(shownPage(), 1);
}

TEST_F(LevelSelection, TheArrowsShowPastLevelTwentyAndStopAtTheEnds) {
    // Each round builds a new screen, since the arrows are judged for the last unlocked level at
    // the time it opens. 20 and 21 are the two sides of the limit.
    for (const auto& [last, shown] : {std::pair{20, false}, std::pair{21, true}}) {
        data.LastUnlockedModernLevel = last;
        open(addScreen(0));
        EXPECT_EQ(left->activeSelf(), shown) << last;
        EXPECT_EQ(right->activeSelf(), shown) << last;
    }
    // Of the three pages the last has index 2, so two right presses reach it and the third has to
    // be without effect.
    auto& screen = open(addScreen(0));
    screen.leftArrow();
    EXPECT_EQ(shownPage(), 0) << "no page before the first";
    screen.RightArrow();
    screen.RightArrow();
    screen.RightArrow();
    EXPECT_EQ(screen.currentPage, 2);
    EXPECT_EQ(shownPage(), 2) << "no page after the last, no wrap";
}

TEST_F(LevelSelection, ButtonsDrawSelectedUnlockedAndLockedLevels) {
    data.currentSelectModernLevel = 3;
    data.LastUnlockedModernLevel = 5;
    open(addScreen(7));
    const std::vector<const char*> expected{"unlocked", "unlocked", "selected", "unlocked",
                                            "unlocked", "locked",   "locked"};
    // The states are C strings, so they are compared by content with EXPECT_STREQ; comparing the
    // vectors directly would compare pointers.
    const std::vector<const char*> drawn = states();
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_STREQ(drawn[i], expected[i])
            << "level " << i + 1 << " (6: no video is ever ready without ads)";
    }
    EXPECT_EQ(buttons_[2].number->text, "3");
    EXPECT_TRUE(buttons_[2].number->owner().activeSelf());
    EXPECT_FALSE(buttons_[5].number->owner().activeSelf()) << "a locked level hides its number";
}

TEST_F(LevelSelection, TheNextLevelAsksForAVideoAndItsRewardUnlocksIt) {
    data.currentSelectModernLevel = 3;
    data.LastUnlockedModernLevel = 5;
    test::LocalAds ads(scene);
    ads.start(false);  // a game started offline
    auto& screen = open(addScreen(7));
    // Index 5 is level 6, the one right after the last unlocked level 5, which is the case that
    // leads to a video instead of being ignored.
    screen.onLevelClick(*buttons_[5].controller);
    EXPECT_TRUE(popupShown(SubMenuNames::NO_VIDEO_POPUP)) << "no video is loaded";
    EXPECT_EQ(data.LastUnlockedModernLevel, 5);

    screen.UnlockLevel();  // as a completed video would
    const game::PlayerDataSerializeable saved = savedProfile();
    EXPECT_EQ(saved.LastUnlockedModernLevel, 6);
    EXPECT_EQ(saved.currentSelectModernLevel, 4) << "the selection moves one on";
    EXPECT_EQ(MConstants::CurrentLevelNumber, 4);
    EXPECT_STREQ(buttons_[3].state(), "selected");
    EXPECT_STREQ(buttons_[5].state(), "unlocked");
    // Five seconds is past the four-second delay of a level start, so a start set off by the
    // unlock would have shown by now.
    scene.advance(5.0);
    EXPECT_EQ(activeSceneName(), "Untitled") << "the unlock starts nothing";
}

TEST_F(LevelSelection, AnUnlockedLevelIsSelectedAndStartsFourSecondsLater) {
    data.currentSelectModernLevel = 3;
    data.LastUnlockedModernLevel = 5;
    auto& screen = open(addScreen(7));
    screen.onLevelClick(*buttons_[4].controller);
    EXPECT_EQ(data.currentSelectModernLevel, 5);
    EXPECT_EQ(MConstants::CurrentLevelNumber, 5);
    // The click has changed the live profile and the current level number only; the stored copy
    // still holds another level.
    EXPECT_NE(savedProfile().currentSelectModernLevel, 5) << "saved with the next save";
    // 3.9 s and then 0.2 s more make 4.1 s, which puts the scene change between the two checks.
    scene.advance(3.9);
    EXPECT_EQ(activeSceneName(), "Untitled");
    scene.advance(0.2);
    EXPECT_EQ(activeSceneName(), "Car_Parking");
}

TEST_F(LevelSelection, AFarLockedLevelIsIgnored) {
    data.currentSelectModernLevel = 3;
    data.LastUnlockedModernLevel = 5;
    auto& screen = open(addScreen(8));
    // Index 7 is level 8. With level 5 the last unlocked, only 6 counts as the next level, so 8
    // gets neither the video popup nor the loading popup.
    screen.onLevelClick(*buttons_[7].controller);
    EXPECT_FALSE(popupShown(SubMenuNames::NO_VIDEO_POPUP));
    EXPECT_EQ(data.currentSelectModernLevel, 3);
    EXPECT_FALSE(popupShown(SubMenuNames::LOADING));
}

TEST_F(LevelSelection, ContinueOpensTheGarageForTheFourEnvironmentsOnly) {
    auto& screen = open(addScreen(0));
    // The refused environment goes first: once 4 has opened the vehicle panel it would still be
    // showing, and a check for false after it would fail.
    for (const auto& [environment, garage] : {std::pair{5, false}, std::pair{4, true}}) {
        data.CurrentEnvironment = environment;
        screen.LoadLevel();
        EXPECT_EQ(panelShown(game::MenuNames::VEHICLE_MENU), garage) << environment;
    }
}

}  // namespace
