// tests/game/ui/HudMenuManagerTest.cpp
// The in-level hub as the level logic and the player meet it: a level starts with its hits
// counter full, completion ends the level as a win or (reverse levels) a loss and opens the
// level-end screen after its delay, the car freezes, warnings hang above what was hit, and the
// hidden switch turns the frame-rate display on for good.
#include "game/ui/HudMenuManager.h"

#include <functional>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <gtest/gtest.h>

#include "engine/audio/AudioListener.h"
#include "engine/core/Transform.h"
#include "engine/physics/RigidBody.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "game/level/Level.h"
#include "game/level/LevelsManager.h"
#include "game/ui/ReadyToGO.h"
#include "platform/vehicle/PlayerVehicles.h"
#include "platform/vehicle/VehicleController.h"
#include "tests/game/ui/LevelScreenFixture.h"

namespace {

using game::HudMenuManager;
using game::MConstants;
using Mode = MConstants::GAME_MODES;

// Plays the calls of the level logic and the player on HudMenuManager in a small scene and reads
// the results from texts, active flags, the saved profile and the static fields of MConstants.
// addHud builds the manager with its menu and texts and keeps pointers to them for the checks, so
// anything left over from an earlier level has to be set before it is called. Delayed effects are
// checked just before and just after they are due. The last test drives ReadyToGO instead, with no
// manager in the scene.
class Hud : public test::LevelScreenFixture {
protected:
    HudMenuManager& addHud() {
        gameOverMenu = &scene.addObject("GameOverMenu");
        // Starts closed, so finding it active later shows that the manager opened it.
        gameOverMenu->setActive(false);
        hitsText = &scene.addObject("Hits").addComponent<engine::Text>();
        levelText = &scene.addObject("LevelCaption").addComponent<engine::Text>();
        coinsText = &scene.addObject("Coins").addComponent<engine::Text>();
        fps = &scene.addObject("Fps");
        fps->setActive(false);
        // The references are filled in by the callback because the manager uses them while it is
        // being added: the first test reads the hits text as soon as this returns, with no frame
        // run.
        return scene.addObject("Hud").addComponent<HudMenuManager>([this](HudMenuManager& h) {
            h.gameOverMenu = gameOverMenu;
            h.collisionCountText = hitsText;
            h.levelNumber = levelText;
            h.coinsAmount = coinsText;
            h.fpsText = fps;
        });
    }

    engine::SceneObject* gameOverMenu = nullptr;
    engine::SceneObject* fps = nullptr;
    engine::Text* hitsText = nullptr;
    engine::Text* levelText = nullptr;
    engine::Text* coinsText = nullptr;
};

TEST_F(Hud, LevelStartsWithItsStateResetAndItsCountersShown) {
    // The fixture has already reset these static fields, so the leftovers are written here, before
    // addHud, for the manager to clear.
    MConstants::isGameOver = true;  // as the previous level left them
    MConstants::allowCollision = false;
    MConstants::collisionCount = 2;
    MConstants::CurrentLevelNumber = 7;
    addProfile().PlayerGold = 4321;
    addHud();
    // The text counts the hits left while collisionCount counts from zero, so 3 goes with a count
    // of 0. The leftover 2 must be gone before the text is written.
    EXPECT_EQ(hitsText->text, "3") << "the hits left show at once, before any frame";
    EXPECT_FALSE(MConstants::isGameOver);
    EXPECT_TRUE(MConstants::allowCollision);
    EXPECT_EQ(MConstants::collisionCount, 0);
    // The level caption and the coins are read only after a frame, unlike the hits above.
    scene.runFrames(1);
    EXPECT_EQ(levelText->text, "Level 7");
    EXPECT_EQ(coinsText->text, "4321");
}

struct CompletionCase {
    const char* why;
    Mode mode;
    bool reverseLevel;  // the level in play, level 2 of the scene
    bool win;
    float opensAfter;  // s of scaled time after GameComplete
};

const CompletionCase kCompletionCases[] = {
    {"an ordinary level is a win, its end screen after 2 s", Mode::MODERN, false, true, 2.0f},
    {"parking a reverse level is judged a loss", Mode::AMU, true, false, 2.0f},
    {"draw-and-play always wins and ends after 1 s", Mode::DRAW_N_PLAY, true, true, 1.0f},
};

TEST_F(Hud, CompletionDecidesTheOutcomeAndOpensTheLevelEndScreenAfterItsDelay) {
    for (const CompletionCase& c : kCompletionCases) {
        SCOPED_TRACE(c.why);
        MConstants::CurrentGameMode = c.mode;
        MConstants::CurrentLevelNumber = 2;
        // Set to the opposite of the expected outcome, so the check after GameComplete cannot pass
        // on an old value.
        MConstants::isPlayerWin = !c.win;
        auto& level1 = scene.addObject("Level1").addComponent<game::Level>();
        auto& level2 = scene.addObject("Level2").addComponent<game::Level>();
        // Level numbers start at 1 and the list at index 0, so level 2 is the second entry. The
        // first level keeps its default flag, and a lookup one place off would read the wrong
        // level in the reverse case.
        level2.isReversLevel = c.reverseLevel;
        auto& levels = scene.addObject("Levels").addComponent<game::LevelsManager>(
            [&](game::LevelsManager& m) {
                m.Levels = {&level1, &level2};
            });
        HudMenuManager& hud = addHud();
        scene.runFrames(1);

        hud.GameComplete();
        EXPECT_EQ(MConstants::isPlayerWin, c.win);
        // The two advances bracket the delay: for 2 s the menu is still closed at 1.9 s and open
        // at 2.1 s, for 1 s the times are 0.9 and 1.1.
        scene.advance(c.opensAfter - 0.1f);
        EXPECT_FALSE(gameOverMenu->activeSelf());
        EXPECT_FALSE(MConstants::isGameOver);
        scene.advance(0.2f);
        EXPECT_TRUE(gameOverMenu->activeSelf());
        EXPECT_TRUE(MConstants::isGameOver);

        // The levels manager and the HUD are removed, and a frame is run, before the next case
        // adds its own. The old menu can stay, as addHud makes a new closed one and points
        // gameOverMenu at it.
        scene.world().destroy(levels.owner());
        scene.world().destroy(hud.owner());
        scene.runFrames(1);
    }
}

TEST_F(Hud, GameOverFreezesThePlayersCarOneSecondLater) {
    auto& car = scene.addObject("Car");
    // The manager is given no reference to the car. The tag is what marks this object as the
    // player's.
    car.setTag("PlayerMain");
    auto& body = car.addComponent<engine::RigidBody>();
    HudMenuManager& hud = addHud();
    scene.runFrames(1);
    hud.GameOver();
    // GameOver opens the menu at once, where GameComplete waits. Only the freeze is delayed, and
    // the checks at 0.9 s and 1.1 s bracket its one second.
    EXPECT_TRUE(gameOverMenu->activeSelf());
    scene.advance(0.9f);
    EXPECT_FALSE(body.isKinematic);
    scene.advance(0.2f);
    EXPECT_TRUE(body.isKinematic) << "physics no longer moves the car";
}

TEST_F(Hud, WithoutAPlayerCarTheFreezeIsSkipped) {
    HudMenuManager& hud = addHud();
    scene.runFrames(1);
    hud.GameOver();
    // Runs past the one second at which the freeze is due, so that step is reached with no car in
    // the scene.
    scene.advance(1.5f);
    EXPECT_TRUE(MConstants::isGameOver);
}

TEST_F(Hud, AWarningHangsTwoUnitsAboveTheHurdleAndMovesWithIt) {
    HudMenuManager& hud = addHud();
    hud.warningMarkerTemplate = {"Warning", [](engine::SceneObject&) {}};
    auto& hurdle = scene.addObject("Cone");
    hurdle.transform().setPosition({4.0f, 0.5f, -3.0f});
    // A local offset of 2 would be doubled by this scale and put the marker at 0.5 + 4 = 4.5. The
    // expected height is 0.5 + 2 = 2.5.
    hurdle.transform().setLocalScale({2.0f, 2.0f, 2.0f});  // the world rise stays 2 units
    hud.ShowWarning(hurdle.transform());

    ASSERT_EQ(hurdle.transform().childCount(), 1);
    engine::Transform& marker = *hurdle.transform().child(0);
    EXPECT_EQ(marker.owner().name(), "Warning");
    const glm::vec3 at = marker.position();
    EXPECT_NEAR(at.x, 4.0f, 1e-4f);
    EXPECT_NEAR(at.y, 2.5f, 1e-4f);
    EXPECT_NEAR(at.z, -3.0f, 1e-4f);
    const glm::vec3 facing = marker.forward();  // a quarter turn about the vertical
    EXPECT_NEAR(facing.x, 1.0f, 1e-4f);
    EXPECT_NEAR(facing.z, 0.0f, 1e-4f);

    hurdle.transform().setPosition({0.0f, 0.0f, 0.0f});
    // The hurdle went from a height of 0.5 to 0 and the marker from 2.5 to 2, so the rise of 2
    // units is kept without another call to ShowWarning.
    EXPECT_NEAR(marker.position().y, 2.0f, 1e-4f) << "parented to the hurdle";
}

TEST_F(Hud, TheTwentyFirstTapOnTheHiddenSwitchTurnsTheFrameRateDisplayOnAndSavesIt) {
    // Creating the profile also saves it, which gives savedProfile a file to read before the
    // switch has done anything.
    addProfile();
    HudMenuManager& hud = addHud();
    scene.runFrames(1);
    EXPECT_FALSE(fps->activeSelf()) << "off in the profile";
    for (int tap = 1; tap <= 20; ++tap) {
        hud.OnTestFpsEnable();
    }
    EXPECT_FALSE(fps->activeSelf()) << "twenty taps do nothing";
    EXPECT_FALSE(savedProfile().isFpsOn);
    hud.OnTestFpsEnable();
    EXPECT_TRUE(fps->activeSelf());
    EXPECT_TRUE(savedProfile().isFpsOn) << "stays on in later levels";
    // The message carries the running number of the tap, so this text can appear once only, for
    // the tap that turned the display on.
    EXPECT_EQ(scene.log().count(" Click 21"), 1);
}

TEST_F(Hud, TheFrameRateDisplayFollowsTheProfileWhenTheLevelStarts) {
    // Changes the profile in memory without saving it, so the manager has to read the live profile
    // and not the file.
    addProfile().isFpsOn = true;
    addHud();
    scene.runFrames(1);
    EXPECT_TRUE(fps->activeSelf());
}

TEST_F(Hud, RewardedCoinsArePaidSavedAndShown) {
    // The 100 is set in memory only. The file can hold 350 only once RewardCoins has added its 250
    // and saved the result.
    addProfile().PlayerGold = 100;
    HudMenuManager& hud = addHud();
    scene.runFrames(1);
    hud.RewardCoins(250);
    EXPECT_EQ(coinsText->text, "350");
    EXPECT_EQ(savedProfile().PlayerGold, 350);
}

TEST_F(Hud, EveryLevelStartsWithSoundOnAndTheButtonTogglesIt) {
    // The listener's volume outlives a scene. The fixture's destructor puts it back to 1 for the
    // next test.
    engine::AudioListener::setVolume(0.0f);  // muted in the previous level
    auto& face = scene.addObject("SoundButton").addComponent<engine::Image>();
    auto on = std::make_shared<engine::Sprite>();
    auto off = std::make_shared<engine::Sprite>();
    // Built without addHud, so the menu, the texts and the frame-rate object are left unset, and
    // the manager has to start without them.
    HudMenuManager& hud =
        scene.addObject("Hud").addComponent<HudMenuManager>([&](HudMenuManager& h) {
            h.soundImage = &face;
            // The order matters: the first sprite is shown while sound is on, the second while it
            // is off.
            h.soundSprite = {on, off};
        });
    EXPECT_EQ(face.sprite, on);
    EXPECT_FLOAT_EQ(engine::AudioListener::volume(), 1.0f);
    hud.soundChange();
    EXPECT_EQ(face.sprite, off);
    EXPECT_FLOAT_EQ(engine::AudioListener::volume(), 0.0f);
    hud.soundChange();
    EXPECT_EQ(face.sprite, on);
    EXPECT_FLOAT_EQ(engine::AudioListener::volume(), 1.0f);
}

struct GoCase {
    const char* why;
    // Takes both the screen and the car's commands, so a row can start the run by a direct call or
    // by writing a driving input.
    std::function<void(game::ReadyToGO&, platform::DriveCommands&)> go;
};

const GoCase kGoes[] = {
    {"the GO button", [](game::ReadyToGO& r, platform::DriveCommands&) { r.StartGame(); }},
    {"the throttle", [](game::ReadyToGO&, platform::DriveCommands& c) { c.throttle = 0.4f; }},
    {"steering", [](game::ReadyToGO&, platform::DriveCommands& c) { c.steer = -1.0f; }},
    {"the brake pedal", [](game::ReadyToGO&, platform::DriveCommands& c) { c.brake = 1.0f; }},
};

TEST_F(Hud, TheRunWaitsUnderTheBriefingAndStartsAtGoOrAtTheFirstDrivingInput) {
    for (const GoCase& c : kGoes) {
        SCOPED_TRACE(c.why);
        // Starts out true, so the false expected below shows that ReadyToGO cleared it.
        MConstants::isGameStarted = true;  // the level played before this one had started
        auto& carObject = scene.addObject("Car");
        auto& car = carObject.addComponent<platform::VehicleController>();
        car.useDriverInput = false;
        // ReadyToGO is handed no car, so the registration is what links the commands written by
        // the case to the screen.
        platform::PlayerVehicles::registerPlayer(car);
        auto& black = scene.addObject("Keys");
        black.setActive(false);
        auto& mission = scene.addObject("MissionInfo");
        auto& ready =
            scene.addObject("Ready").addComponent<game::ReadyToGO>([&](game::ReadyToGO& r) {
                r.blackImage = &black;
                r.MissionInfo = &mission;
            });
        // Three seconds without input also show that the briefing does not end by itself.
        scene.advance(3.0);
        EXPECT_FALSE(MConstants::isGameStarted) << "nothing runs under the briefing";
        EXPECT_TRUE(black.activeSelf()) << "the driving keys show from the start";
        EXPECT_TRUE(mission.activeSelf());

        c.go(ready, car.commands);
        scene.runFrames(2);
        EXPECT_TRUE(MConstants::isGameStarted);
        EXPECT_FALSE(mission.activeSelf());
        // The screen and the registered car are removed before the next row registers a car of its
        // own.
        scene.world().destroy(ready.owner());
        scene.world().destroy(carObject);
        scene.runFrames(1);
    }
}

}  // namespace
