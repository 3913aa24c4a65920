// tests/scenes/level/LevelHudTest.cpp
// The in-level interface as built: every object path that scripts and keys rely on is there,
// the screens start as they must (level end and pause shut, mission panel up), the buttons reach
// their screens, the mission panel starts the run and gets out of the way, and the settings
// popup's rows answer the keys.
#include "scenes/level/LevelHud.h"

#include <string>

#include <gtest/gtest.h>

#include "content/Icons.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiNavigator.h"
#include "engine/ui/UiSystem.h"
#include "game/core/MConstants.h"
#include "game/ui/HudMenuManager.h"
#include "tests/game/ui/LevelScreenFixture.h"

namespace {

using engine::SceneObject;
using game::MConstants;

class LevelHudBuild : public test::LevelScreenFixture {
protected:
    LevelHudBuild() { content::registerIcons(); }

    scenes::LevelHud build(const scenes::LevelHudOptions& options = {}) {
        root = &scene.addObject("Interface");
        scenes::LevelHud hud = scenes::buildLevelHud(*root, options);
        scene.runFrames(1);
        // The interface alone, without a level in play: its clock says so.
        EXPECT_TRUE(scene.log().contains("Timer: no level in play; the clock shows 00 : 00"));
        return hud;
    }

    SceneObject* find(const std::string& path) const {
        engine::Transform* t = root->transform().find("LevelCanvas/" + path);
        return t ? &t->owner() : nullptr;
    }

    engine::Button* button(const std::string& path) const {
        SceneObject* object = find(path);
        return object ? object->getComponent<engine::Button>() : nullptr;
    }

    SceneObject* root = nullptr;
};

TEST_F(LevelHudBuild, EveryNamedPartIsWhereScriptsLookForIt) {
    addProfile();
    build();
    const char* const kButtons[] = {
        "Hud/TopBar/PauseButton",
        "Hud/TopBar/SoundButton",
        "Hud/TopBar/SettingsButton",
        "GameOverMenu/GameOverMenu/CompleteUI/Panel/Buttons/Next",
        "GameOverMenu/GameOverMenu/CompleteUI/Panel/Buttons/Retry",
        "GameOverMenu/GameOverMenu/CompleteUI/Panel/Buttons/Home",
        "GameOverMenu/GameOverMenu/FailUI/Panel/Buttons/Retry",
        "GameOverMenu/GameOverMenu/FailUI/Panel/Buttons/Home",
        "GameOverMenu/GameOverMenu/FailUI/Panel/Buttons/Skip",
        "PauseMenu/Panel/Buttons/Resume",
        "PauseMenu/Panel/Buttons/Retry",
        "PauseMenu/Panel/Buttons/Home",
        "Mission/MissionInfo/Start",
    };
    for (const char* path : kButtons) {
        EXPECT_NE(button(path), nullptr) << path;
    }
    const char* const kTexts[] = {"Hud/TopBar/Level/Text", "Hud/TopBar/Coins/Amount",
                                  "Hud/HitPanel/Count", "Hud/Clock/Time"};
    for (const char* path : kTexts) {
        SceneObject* object = find(path);
        EXPECT_TRUE(object && object->getComponent<engine::Text>()) << path;
    }
    EXPECT_NE(find("Mission/Controls"), nullptr);
}

TEST_F(LevelHudBuild, TheLevelOpensWithItsScreensShutAndItsCountersShown) {
    addProfile();
    MConstants::CurrentLevelNumber = 4;
    build();
    EXPECT_FALSE(find("GameOverMenu")->activeSelf());
    EXPECT_FALSE(find("PauseMenu")->activeSelf());
    EXPECT_TRUE(find("Hud")->activeInHierarchy());
    EXPECT_EQ(find("Hud/HitPanel/Count")->getComponent<engine::Text>()->text,
              std::to_string(MConstants::maxCollisions));
    EXPECT_NE(find("Hud/TopBar/Level/Text")->getComponent<engine::Text>()->text.find('4'),
              std::string::npos);
}

TEST_F(LevelHudBuild, ThePauseButtonOpensThePauseScreenAndResumeShutsIt) {
    addProfile();
    build();
    button("Hud/TopBar/PauseButton")->onClick.notify();
    scene.runFrames(1);
    EXPECT_TRUE(find("PauseMenu")->activeSelf());
    button("PauseMenu/Panel/Buttons/Resume")->onClick.notify();
    scene.runFrames(1);
    EXPECT_FALSE(find("PauseMenu")->activeSelf());
}

struct MissionCase {
    const char* why;
    scenes::LevelHudOptions options;
    const char* goal;
};

TEST_F(LevelHudBuild, TheMissionPanelTellsTheLevelsLineAndItsClockGoal) {
    const MissionCase cases[] = {
        {"a timed level",
         {.missionTitle = "Beat the clock", .timeLimit = 45.0f},
         "Make it in 00 : 45"},
        {"a survival level",
         {.missionTitle = "Hold out", .timeLimit = 90.0f, .survival = true},
         "Stay in one piece for 01 : 30"},
        {"an untimed level", {.missionTitle = "Park it"}, "Follow the arrow and mind the hurdles"},
    };
    for (const MissionCase& c : cases) {
        SCOPED_TRACE(c.why);
        build(c.options);
        EXPECT_EQ(find("Mission/MissionInfo/Title")->getComponent<engine::Text>()->text,
                  c.options.missionTitle);
        EXPECT_EQ(find("Mission/MissionInfo/Goal")->getComponent<engine::Text>()->text, c.goal);
        scene.world().destroy(*root);
        scene.runFrames(1);
    }
}

TEST_F(LevelHudBuild, TheMissionPanelStartsTheRunAndGoesOnGoOrByItself) {
    addProfile();
    build();
    EXPECT_TRUE(MConstants::isGameStarted) << "the run starts as the panel shows";
    EXPECT_TRUE(find("Mission/MissionInfo")->activeSelf());
    EXPECT_TRUE(find("Mission/Controls")->activeSelf());

    button("Mission/MissionInfo/Start")->onClick.notify();
    EXPECT_FALSE(find("Mission/MissionInfo")->activeSelf());

    scene.world().destroy(*root);
    scene.runFrames(1);
    build();
    scene.advance(5.5);
    EXPECT_TRUE(find("Mission/MissionInfo")->activeSelf());
    scene.advance(1.0);
    EXPECT_FALSE(find("Mission/MissionInfo")->activeSelf()) << "gone after six seconds";
}

TEST_F(LevelHudBuild, TheSettingsRowsAnswerTheKeysAndOnlyEscapeClosesThePopup) {
    engine::InputSystem input;
    engine::UiSystem ui(scene.world());
    scene.world().addSystem(input);
    scene.world().addSystem(ui);
    addProfile();
    build();
    button("Hud/TopBar/SettingsButton")->onClick.notify();
    scene.runFrames(1);
    SceneObject* popup = find("Popups/SettingMenu");
    ASSERT_TRUE(popup && popup->activeSelf());
    const auto tap = [this](engine::Key key) {
        engine::Input::pressKey(key);
        scene.runFrames(1);
        engine::Input::releaseKey(key);
        scene.runFrames(1);
    };
    auto* navigator = popup->getComponent<engine::UiNavigator>();
    ASSERT_NE(navigator, nullptr);
    const engine::UiActionResult focused =
        navigator->focus(*find("Popups/SettingMenu/Panel/Quality/Next"));
    ASSERT_TRUE(focused) << focused.reason;
    tap(engine::Key::ENTER);
    EXPECT_TRUE(popup->activeSelf()) << "Enter pressed the focused row, not the close button";
    EXPECT_EQ(find("Popups/SettingMenu/Panel/Quality/Value")->getComponent<engine::Text>()->text,
              "Medium");
    tap(engine::Key::ESCAPE);
    EXPECT_FALSE(popup->activeSelf());
    scene.world().removeSystem(ui);
    scene.world().removeSystem(input);
}

}  // namespace
