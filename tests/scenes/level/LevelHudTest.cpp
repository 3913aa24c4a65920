// tests/scenes/level/LevelHudTest.cpp
// The in-level interface as built: every object path that scripts and keys rely on is there,
// the screens start as they must (level end and pause shut, mission panel up), the buttons reach
// their screens, the mission panel starts the run and gets out of the way, the settings popup's
// rows answer the keys, and the cockpit lesson ends on its button or its keys.
#include "scenes/level/LevelHud.h"

#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "content/Icons.h"
#include "engine/audio/AudioListener.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/system/Quality.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/SpriteLibrary.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiNavigator.h"
#include "engine/ui/UiSystem.h"
#include "game/core/MConstants.h"
#include "game/level/ChaseCatch.h"
#include "game/level/FinishLineController.h"
#include "game/level/HudHooks.h"
#include "game/ui/HudMenuManager.h"
#include "game/ui/ReadyToGO.h"
#include "game/ui/TutorialManagerSc.h"
#include "platform/vehicle/VehicleSettings.h"
#include "tests/game/ui/LevelScreenFixture.h"

namespace {

using engine::SceneObject;
using game::MConstants;

// Every test works on the interface that root points at, which is the one built last. Tests that
// build several times destroy or switch off the old one themselves; build() does not do it for
// them.
class LevelHudBuild : public test::LevelScreenFixture {
protected:
    // A new fixture is made for each test, so the icons are registered before any build() in the
    // test's body.
    LevelHudBuild() { content::registerIcons(); }

    // Options left out keep their defaults, so plain build() gives the interface of a level with
    // no special goal. Anything the interface picks up while being built, such as the level
    // number, the mode or the sound setting, has to be set before this call.
    scenes::LevelHud build(const scenes::LevelHudOptions& options = {}) {
        root = &scene.addObject("Interface");
        scenes::LevelHud hud = scenes::buildLevelHud(*root, options);
        // One frame runs before the checks, and the clock's line about a missing level is expected
        // in the log by then.
        scene.runFrames(1);
        // The interface alone, without a level in play: its clock says so.
        EXPECT_TRUE(scene.log().contains("Timer: no level in play; the clock shows 00 : 00"));
        return hud;
    }

    // The path is taken from the canvas down, so "Hud/TopBar" looks up "LevelCanvas/Hud/TopBar".
    // Objects that are switched off are found too, which the tests need in order to read the state
    // of closed screens. A missing path gives null.
    SceneObject* find(const std::string& path) const {
        engine::Transform* t = root->transform().find("LevelCanvas/" + path);
        return t ? &t->owner() : nullptr;
    }

    // Null means either that nothing lies at the path or that the object there has no button, so
    // one null check covers both.
    engine::Button* button(const std::string& path) const {
        SceneObject* object = find(path);
        return object ? object->getComponent<engine::Button>() : nullptr;
    }

    // Null until the first build(), so find() and button() must not be called before it.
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
    // The checks carry on after a failure, so one run lists every missing path instead of stopping
    // at the first.
    for (const char* path : kButtons) {
        EXPECT_NE(button(path), nullptr) << path;
    }
    const char* const kTexts[] = {"Hud/TopBar/Level/Text", "Hud/TopBar/Coins/Amount",
                                  "Hud/HitPanel/Count",    "Hud/TopBar/Clock/Time",
                                  "Hud/GearSpeed/Gear",    "Hud/GearSpeed/Speed"};
    for (const char* path : kTexts) {
        SceneObject* object = find(path);
        // The object is tested before its component, so a missing path is reported as a failure
        // and not followed as a null pointer.
        EXPECT_TRUE(object && object->getComponent<engine::Text>()) << path;
    }
    EXPECT_NE(find("Mission/Controls"), nullptr);
}

// A popup opened from the briefing, the level end or the pause (settings, the coin store, the
// no-video notice) is drawn over them and takes the presses; only the loading veil lies higher.
TEST_F(LevelHudBuild, ThePopupsLieOverTheBriefingTheLevelEndAndThePause) {
    addProfile();
    build();
    // These are siblings under the canvas, and a higher index lies nearer the player. The test
    // compares order alone, so screens can be added between them without changing it.
    const int popups = find("Popups")->transform().siblingIndex();
    for (const char* under : {"Hud", "Mission", "GameOverMenu", "PauseMenu"}) {
        EXPECT_LT(find(under)->transform().siblingIndex(), popups) << under;
    }
    EXPECT_GT(find("Loading")->transform().siblingIndex(), popups);
}

TEST_F(LevelHudBuild, TheLevelOpensWithItsScreensShutAndItsCountersShown) {
    addProfile();
    // Set ahead of build(), because the caption is expected to show the number from the first
    // frame.
    MConstants::CurrentLevelNumber = 4;
    build();
    EXPECT_FALSE(find("GameOverMenu")->activeSelf());
    EXPECT_FALSE(find("PauseMenu")->activeSelf());
    // This one asks about the whole chain of parents, so the bar must really be in view; for the
    // closed screens above, their own switch is what counts.
    EXPECT_TRUE(find("Hud")->activeInHierarchy());
    EXPECT_EQ(find("Hud/HitPanel/Count")->getComponent<engine::Text>()->text,
              std::to_string(MConstants::maxCollisions));
    // Looking for the digit alone leaves the caption's wording free.
    EXPECT_NE(find("Hud/TopBar/Level/Text")->getComponent<engine::Text>()->text.find('4'),
              std::string::npos);
}

TEST_F(LevelHudBuild, TheCaptionAndTheClockLetTheRoadAheadShowThroughAndStayReadable) {
    addProfile();
    build();
    const char* const kOverTheRoad[][2] = {{"Hud/TopBar/Level", "Hud/TopBar/Level/Text"},
                                           {"Hud/TopBar/Clock", "Hud/TopBar/Clock/Time"}};
    for (const auto& [backing, value] : kOverTheRoad) {
        SCOPED_TRACE(backing);
        // An alpha of 0.5 lets half of what lies behind through, so it is the highest value
        // allowed for the backing.
        EXPECT_LE(find(backing)->getComponent<engine::Image>()->color.a, 0.5f)
            << "at least half the road behind shows";
        // With so faint a backing, the text relies on its shadow to stand out, so the shadow must
        // not be fully transparent.
        EXPECT_GT(find(value)->getComponent<engine::Text>()->shadowColor.a, 0.0f);
    }
}

TEST_F(LevelHudBuild, ThePauseButtonOpensThePauseScreenAndResumeShutsIt) {
    addProfile();
    build();
    // Notifying the click event runs the button's listeners directly, so the test needs neither a
    // pointer position nor an input system.
    button("Hud/TopBar/PauseButton")->onClick.notify();
    scene.runFrames(1);
    EXPECT_TRUE(find("PauseMenu")->activeSelf());
    button("PauseMenu/Panel/Buttons/Resume")->onClick.notify();
    scene.runFrames(1);
    EXPECT_FALSE(find("PauseMenu")->activeSelf());
}

// The options go to build() unchanged, and the goal is compared in full, punctuation and spacing
// included.
struct MissionCase {
    const char* why;
    scenes::LevelHudOptions options;
    const char* goal;
};

TEST_F(LevelHudBuild, TheMissionPanelTellsTheLevelsLineAndItsGoal) {
    // The goal follows from which options are set. 45 s is shown as 00 : 45, and 90 s is 1 x 60 +
    // 30, so 01 : 30. The two race rows differ in laps alone and are there for "1 lap" against "2
    // laps".
    const MissionCase cases[] = {
        {"a timed level",
         {.missionTitle = "Beat the clock", .timeLimit = 45.0f},
         "Make it in 00 : 45"},
        {"a survival level",
         {.missionTitle = "Hold out", .timeLimit = 90.0f, .survival = true},
         "Stay in one piece for 01 : 30"},
        {"an untimed level", {.missionTitle = "Park it"}, "Follow the arrow and mind the hurdles"},
        {"a race",
         {.missionTitle = "Grand prix", .raceLaps = 2},
         "2 laps: first over the line wins"},
        {"a race of one lap",
         {.missionTitle = "Sprint", .raceLaps = 1},
         "1 lap: first over the line wins"},
        {"a chase",
         {.missionTitle = "Run", .chase = true},
         "Reach the flag before a chaser catches you"},
    };
    for (const MissionCase& c : cases) {
        SCOPED_TRACE(c.why);
        build(c.options);
        EXPECT_EQ(find("Mission/MissionInfo/Title")->getComponent<engine::Text>()->text,
                  c.options.missionTitle);
        EXPECT_EQ(find("Mission/MissionInfo/Goal")->getComponent<engine::Text>()->text, c.goal);
        // Each case clears its interface away before the next is built. From here until the next
        // build(), root must not be used.
        scene.world().destroy(*root);
        scene.runFrames(1);
    }
}

TEST_F(LevelHudBuild, TheMissionPanelStartsTheRunOnGoOrByItself) {
    addProfile();
    build();
    EXPECT_FALSE(MConstants::isGameStarted) << "the run waits for GO";
    EXPECT_TRUE(find("Mission/MissionInfo")->activeSelf());
    EXPECT_TRUE(find("Mission/Controls")->activeSelf());

    button("Mission/MissionInfo/Start")->onClick.notify();
    // Checked without running a frame: GO shuts the panel and starts the run within the click
    // itself.
    EXPECT_FALSE(find("Mission/MissionInfo")->activeSelf());
    EXPECT_TRUE(MConstants::isGameStarted);

    scene.world().destroy(*root);
    scene.runFrames(1);
    build();
    // The two advances lie on either side of the six-second limit: at 5.5 s the panel must still
    // be up, and at 6.5 s it must be gone. Changing the panel's delay means moving both.
    scene.advance(5.5);
    EXPECT_TRUE(find("Mission/MissionInfo")->activeSelf());
    // The first half of the test left this flag true, so the check also shows that a newly built
    // level does not inherit a started run.
    EXPECT_FALSE(MConstants::isGameStarted);
    scene.advance(1.0);
    EXPECT_FALSE(find("Mission/MissionInfo")->activeSelf()) << "gone after six seconds";
    EXPECT_TRUE(MConstants::isGameStarted) << "and the run with it";
}

// [SECTION] Sound, the clock under screens, restarting

TEST_F(LevelHudBuild, TheLevelStartsWithThePlayersSoundSettingFromTheFirstFrame) {
    for (const bool soundOn : {false, true}) {
        SCOPED_TRACE(soundOn ? "sound on" : "sound off in the menu");
        // The volume is first put at the opposite of what is expected, for example 1 when the
        // sound is off, so the check below cannot pass unless the build really sets it.
        engine::AudioListener::setVolume(soundOn ? 0.0f : 1.0f);  // whatever came before
        // The profile outlives the interface, so the second round finds the first round's profile
        // and just changes its setting.
        if (!game::PlayerDataController::Instance) {
            addProfile();
        }
        game::PlayerDataController::Instance->playerData.isSoundOn = soundOn;
        build();
        EXPECT_FLOAT_EQ(engine::AudioListener::volume(), soundOn ? 1.0f : 0.0f);
        const engine::Image* face = game::HudMenuManager::instance->soundImage.get();
        ASSERT_NE(face, nullptr);
        // The button's face must agree with the volume; otherwise the player would see "on" over a
        // silent level, or the reverse.
        EXPECT_EQ(face->sprite, engine::SpriteLibrary::get(soundOn ? "SoundOn" : "SoundOff"));
        scene.world().destroy(*root);
        scene.runFrames(1);
    }
}

TEST_F(LevelHudBuild, ANoticeOverTheCoinStoreKeepsTheLevelHeldUntilBothAreClosed) {
    addProfile();
    build();
    game::HudMenuManager& hud = *game::HudMenuManager::instance;
    // Two popups are opened on top of each other, so a hold that the first one to close released
    // would show up below.
    hud.showGoldStorePopup();
    hud.showNoVideoPopup();
    scene.runFrames(1);
    // The bound is near zero and not exactly zero, so a held level may still have a tiny time
    // scale.
    EXPECT_LT(engine::Time::timeScale(), 0.01f);
    hud.noVideoPopup->setActive(false);
    scene.runFrames(1);
    EXPECT_LT(engine::Time::timeScale(), 0.01f) << "the coin store is still open";
    hud.goldStore->setActive(false);
    scene.runFrames(1);
    // With both closed, time must be back at full speed, not merely above zero.
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
}

// The key action is a function so that keyboard and pad rows can share the same loop.
struct RestartCase {
    const char* why;
    bool afterGo;  ///< the mission panel is gone
    std::function<void(test::TestScene&)> press;
};

// The key is down for exactly one frame. The release is left for a later frame to notice, so a
// caller that taps the same key twice has to run a frame in between.
void tapKey(test::TestScene& scene, engine::Key key) {
    engine::Input::pressKey(key);
    scene.runFrames(1);
    engine::Input::releaseKey(key);
}

// The pad is connected before its button is set, and the button is held for one frame, as with a
// key.
void tapPad(test::TestScene& scene, engine::PadButton b) {
    engine::Input::connectPad(7);
    engine::Input::setPadButton(7, b, true);
    scene.runFrames(1);
    engine::Input::setPadButton(7, b, false);
}

const RestartCase kRestarts[] = {
    {"R while driving", true, [](test::TestScene& s) { tapKey(s, engine::Key::R); }},
    {"the pad's Back while driving", true,
     [](test::TestScene& s) { tapPad(s, engine::PadButton::BACK); }},
    {"R over the mission panel", false, [](test::TestScene& s) { tapKey(s, engine::Key::R); }},
};

TEST_F(LevelHudBuild, RestartWhileDrivingReplaysTheLevelAsThePausesRestartDoes) {
    // The system is a local that the world refers to, so it must be taken out of the world before
    // the test returns. The frames run in between are what carry the simulated keys to the game.
    engine::InputSystem input;
    scene.world().addSystem(input);
    for (const RestartCase& c : kRestarts) {
        SCOPED_TRACE(c.why);
        if (!game::PlayerDataController::Instance) {
            addProfile();
        }
        // The environment decides which scene a restart loads; with 3 the test expects
        // "City_Car_Parking_Final" below.
        game::PlayerDataController::Instance->playerData.CurrentEnvironment = 3;
        // The previous case leaves this true, so without clearing it the later cases would pass
        // even if their key did nothing.
        MConstants::isRetry = false;
        build();
        // The last case skips GO, so the restart must work while the mission panel is still up.
        if (c.afterGo) {
            button("Mission/MissionInfo/Start")->onClick.notify();
            scene.runFrames(1);
        }
        c.press(scene);
        // The flag is already set after the frame of the key press; the change of scene is checked
        // one frame later.
        EXPECT_TRUE(MConstants::isRetry) << "the spawner replays the same set";
        scene.runFrames(1);
        EXPECT_EQ(activeSceneName(), "City_Car_Parking_Final");
        // This clears the simulated keys and pad, so the next case starts with nothing held or
        // connected.
        engine::Input::reset();
    }
    scene.world().removeSystem(input);
}

// [SECTION] The cockpit lesson

struct LessonKeyCase {
    const char* why;
    // The customise button is passed in for the row that clicks it directly. The others ignore it
    // and go through the input system, leaving the key down until the reset at the end of the
    // case.
    std::function<void(engine::Button& customize)> press;
    // True when the press finishes the lesson. It decides three checks: the tutorial state,
    // whether the lesson's holder is still shown, and which parent the button hangs under.
    bool ends;
    bool paused;
};

// The first three rows are different ways to the same press. The Escape row is the counterpart: it
// must reach the pause screen without being taken as an answer to the lesson.
const LessonKeyCase kLessonKeys[] = {
    {"the lifted button itself", [](engine::Button& b) { b.onClick.notify(); }, true, false},
    {"Enter presses it", [](engine::Button&) { engine::Input::pressKey(engine::Key::ENTER); }, true,
     false},
    {"pad A presses it",
     [](engine::Button&) {
         engine::Input::connectPad(2);
         engine::Input::setPadButton(2, engine::PadButton::A, true);
     },
     true, false},
    {"Escape still pauses, and the lesson waits",
     [](engine::Button&) { engine::Input::pressKey(engine::Key::ESCAPE); }, false, true},
};

TEST_F(LevelHudBuild, TheCockpitLessonEndsOnItsButtonOrItsKeysAndGivesTheButtonBackToTheBar) {
    engine::InputSystem input;
    scene.world().addSystem(input);
    addProfile();
    for (const LessonKeyCase& c : kLessonKeys) {
        SCOPED_TRACE(c.why);
        const scenes::LevelHud hud = build();
        button("Mission/MissionInfo/Start")->onClick.notify();  // Enter is GO until then
        // Entering this state moves the customise button out of the bar and under the lesson's
        // holder, which is why it is looked up at a longer path from here on.
        hud.tutorial->SetSate(game::TutorialState::CUSTOMIZE);
        scene.runFrames(1);
        // The next line follows this pointer, so a missing button has to end the test here.
        ASSERT_NE(find("Hud/TopBar/TutorialCustomize/CustomizationButton"), nullptr);

        c.press(*button("Hud/TopBar/TutorialCustomize/CustomizationButton"));
        scene.runFrames(2);
        EXPECT_EQ(hud.tutorial->currentTutorialState,
                  c.ends ? game::TutorialState::NONE : game::TutorialState::CUSTOMIZE);
        EXPECT_EQ(find("Hud/TopBar/TutorialCustomize")->activeSelf(), !c.ends);
        // The button's path shows who holds it: back directly under the bar once the lesson has
        // ended, and absent from there while the lesson waits.
        EXPECT_EQ(find("Hud/TopBar/CustomizationButton") != nullptr, c.ends);
        EXPECT_EQ(find("PauseMenu")->activeSelf(), c.paused);
        engine::Input::reset();
        // The Escape row opens the pause screen, so the time scale is set back here lest a stopped
        // clock reach whatever runs next.
        engine::Time::setTimeScale(1.0f);
        // The old interface is switched off, not destroyed. Lookups start from root, which the
        // next build() points at a new object, so the paths cannot find the old one.
        root->setActive(false);
    }
    scene.world().removeSystem(input);
}

TEST_F(LevelHudBuild, TheTouchHintOfALessonNamesTheOnScreenLayoutInUseEvenAfterAChange) {
    engine::InputSystem input;
    scene.world().addSystem(input);
    addProfile();
    // The interface is built under layout 2 and the first case below changes it to 0, so a hint
    // fixed at build time would fail at once.
    platform::VehicleSettings::setMobileController(2);
    const scenes::LevelHud hud = build();
    hud.tutorial->SetSate(game::TutorialState::STEERING);
    engine::Input::pressMouse(engine::MouseButton::LEFT);  // the player is on the mouse
    scene.runFrames(1);
    engine::Input::releaseMouse(engine::MouseButton::LEFT);
    // Every step is a real change from the layout before it: 2 to 0, 1, 3 and back to 2. The last
    // one shows that returning to the first layout also updates the hint.
    const struct {
        int layout;
        const char* names;  // the control the hint must speak of
    } cases[] = {{0, "arrows"}, {1, "mouse"}, {3, "stick"}, {2, "wheel"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.layout);
        platform::VehicleSettings::setMobileController(c.layout);  // as the settings change it
        scene.runFrames(1);
        const auto* hint = find("Hud/TutorialSteering/Hint/Device0")->getComponent<engine::Text>();
        EXPECT_TRUE(hint->owner().activeSelf());
        // One telling word is looked for, so the rest of the hint can be reworded freely.
        EXPECT_NE(hint->text.find(c.names), std::string::npos) << hint->text;
    }
    scene.world().removeSystem(input);
    engine::Input::reset();
}

// [SECTION] What the level-end screen says

struct EndCase {
    const char* why;
    bool win;
    game::LossCause cause;
    const char* says;  ///< in the panel that shows
};

const EndCase kEnds[] = {
    {"the clock ran out", false, game::LossCause::TIME_UP, "The clock ran out."},
    {"too many hits", false, game::LossCause::TOO_MANY_HITS, "Too many hits."},
    {"the cargo fell", false, game::LossCause::CARGO_FELL, "The cargo fell off."},
    {"a win", true, game::LossCause::NONE, "Time 00 : 00    Hits 2 of 3"},  // no level: no clock
};

// The results are written into the shared state by hand, so the end screen is tested without
// driving or crashing a car.
TEST_F(LevelHudBuild, TheLevelEndSaysWhyALevelWasLostAndShowsTheTimeAndHitsEitherWay) {
    for (const EndCase& c : kEnds) {
        SCOPED_TRACE(c.why);
        if (!game::PlayerDataController::Instance) {
            // This is set when the first case makes the profile, and the later cases go on using
            // that profile.
            addProfile().AllowDoubleHit = true;
        }
        build();
        button("Mission/MissionInfo/Start")->onClick.notify();
        // The run goes on for 4.5 s, yet the winning row still expects 00 : 00, because the clock
        // has no level to time here.
        scene.advance(4.5);
        // Set after the run has started and before the end is declared, so that both panels must
        // print it as 2 of 3.
        MConstants::collisionCount = 2;
        game::HudMenuManager& hud = *game::HudMenuManager::instance;
        if (!c.win) {
            // The cause has to be noted before GameOver(), so that it is known when the message is
            // composed.
            hud.noteLossCause(c.cause);
        }
        // This flag chooses the panel: a win is read from CompleteUI's Stats, a loss from FailUI's
        // Message. It too must be set before GameOver().
        MConstants::isPlayerWin = c.win;
        hud.GameOver();
        scene.runFrames(1);
        const char* panel = c.win ? "GameOverMenu/GameOverMenu/CompleteUI/Panel/Stats"
                                  : "GameOverMenu/GameOverMenu/FailUI/Panel/Message";
        const std::string said = find(panel)->getComponent<engine::Text>()->text;
        EXPECT_NE(said.find(c.says), std::string::npos) << said;
        // The hit count is looked for separately, since the rows for lost runs name just the
        // reason.
        EXPECT_NE(said.find("Hits 2 of 3"), std::string::npos) << said;
        scene.world().destroy(*root);
        scene.runFrames(1);
    }
}

// The win panel cheers the kind of run won: the mode first, then what the level holds.
TEST_F(LevelHudBuild, TheWinPanelCheersTheKindOfRunWon) {
    struct CheerCase {
        const char* why;
        MConstants::GAME_MODES mode;
        // The object is looked for by what it is, so the name doubles as the choice of component
        // below: "RaceLine" gets a finish line, any other name a chase.
        const char* holds;  ///< the level's rule object, or nullptr
        const char* cheer;
    };
    // The first two rows share the mode AMU, so the finish line alone turns the parking cheer into
    // the racing one. The last row holds no rule object, and its cheer comes from the mode.
    const CheerCase cases[] = {
        {"a park", MConstants::GAME_MODES::AMU, nullptr, "Parked like a pro!"},
        {"a race", MConstants::GAME_MODES::AMU, "RaceLine", "First over the line!"},
        {"a chase", MConstants::GAME_MODES::MODERN, "Chase", "They never caught you!"},
        {"a drawn track", MConstants::GAME_MODES::DRAW_N_PLAY, nullptr, "Your own track, driven!"},
    };
    addProfile();
    for (const CheerCase& c : cases) {
        SCOPED_TRACE(c.why);
        MConstants::CurrentGameMode = c.mode;
        SceneObject* rule = nullptr;
        // Turning the name into a string compares the letters; comparing the two pointers would
        // not.
        if (c.holds && std::string(c.holds) == "RaceLine") {
            rule = &scene.add<game::FinishLineController>(c.holds).owner();
        } else if (c.holds) {
            rule = &scene.add<game::ChaseCatch>(c.holds).owner();
        }
        // The mode and the rule object are in place before the interface is built, as they would
        // be in a loaded level.
        build();
        MConstants::isPlayerWin = true;
        game::HudMenuManager::instance->GameOver();
        scene.runFrames(1);
        EXPECT_EQ(find("GameOverMenu/GameOverMenu/CompleteUI/Panel/Cheer")
                      ->getComponent<engine::Text>()
                      ->text,
                  c.cheer);
        scene.world().destroy(*root);
        // The rule object is not part of the interface, so destroying root leaves it behind. Kept,
        // it would turn the cases after it into races as well.
        if (rule) {
            scene.world().destroy(*rule);
        }
        scene.runFrames(1);
    }
}

TEST_F(LevelHudBuild, TheSettingsRowsAnswerTheKeysAndOnlyEscapeClosesThePopup) {
    engine::InputSystem input;
    // Besides the input system, this test needs the interface system, because the keys must travel
    // through focus to a row instead of being sent to a button directly.
    engine::UiSystem ui(scene.world());
    scene.world().addSystem(input);
    scene.world().addSystem(ui);
    addProfile();
    build();
    button("Hud/TopBar/SettingsButton")->onClick.notify();
    scene.runFrames(1);
    SceneObject* popup = find("Popups/SettingMenu");
    ASSERT_TRUE(popup && popup->activeSelf());
    // A tap takes two frames, one with the key down and one after its release, so the next tap
    // counts as a new press.
    const auto tap = [this](engine::Key key) {
        engine::Input::pressKey(key);
        scene.runFrames(1);
        engine::Input::releaseKey(key);
        scene.runFrames(1);
    };
    auto* navigator = popup->getComponent<engine::UiNavigator>();
    ASSERT_NE(navigator, nullptr);
    // The result tells whether focus was taken and, if not, why; that reason is printed on
    // failure, and without focus the Enter below would prove nothing.
    const engine::UiActionResult focused =
        navigator->focus(*find("Popups/SettingMenu/Panel/Quality/Next"));
    ASSERT_TRUE(focused) << focused.reason;
    tap(engine::Key::ENTER);
    EXPECT_TRUE(popup->activeSelf()) << "Enter pressed the focused row, not the close button";
    // The expected name is worked out from the machine's default: if that is level 1, Enter on
    // Next must show names()[2]. A fixed name would hold on some machines and fail on others.
    EXPECT_EQ(
        find("Popups/SettingMenu/Panel/Quality/Value")->getComponent<engine::Text>()->text,
        engine::Quality::names()[static_cast<std::size_t>(engine::Quality::defaultLevel() + 1)])
        << "one step up from a new profile's preset, the machine's default";
    tap(engine::Key::ESCAPE);
    EXPECT_FALSE(popup->activeSelf());
    // Both systems are locals, so they leave the world before they are destroyed, in the reverse
    // of the order they were added.
    scene.world().removeSystem(ui);
    scene.world().removeSystem(input);
}

}  // namespace
