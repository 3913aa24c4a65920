// tests/game/ui/TutorialManagerScTest.cpp
// The in-level tutorial as a player meets it: the level's step shows its overlay with the
// control it teaches lifted in as the overlay's third child; using that control (or, on keyboard
// and pad, steering and changing gear) ends the step and gives the control back; nothing else
// does, and a level without a step shows nothing and moves nothing.
#include "game/ui/TutorialManagerSc.h"

#include <array>
#include <cstddef>
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/RectTransform.h"
#include "game/core/MConstants.h"
#include "game/level/Level.h"
#include "game/level/LevelsManager.h"
#include "game/ui/ClassWideState.h"
#include "game/ui/HudMenuManager.h"
#include "platform/vehicle/MobileDriveInput.h"
#include "platform/vehicle/PlayerVehicles.h"
#include "platform/vehicle/VehicleController.h"
#include "tests/support/TestScene.h"

namespace {

using engine::Input;
using engine::Key;
using engine::RectTransform;
using engine::SceneObject;
using game::TutorialState;

// A HUD with the four overlays and the three controls side by side under one parent, a level
// naming its step, the player's car (three forward gears, driven by the keys, the pad and the
// dashboard) and the HUD's manager that the customization button calls.
struct Tutorial {
    // The order in which the children of hudRoot are created here is the order kHudAtRest spells
    // out, so a new or moved control has to change both. Class-wide state and Input are static and
    // may hold what an earlier test left, so they are cleared before anything is built on them.
    Tutorial() {
        game::resetClassWideState();
        Input::reset();
        scene.world().addSystem(input);
        SceneObject& canvas = scene.addObject("Canvas");
        canvas.addComponent<RectTransform>();
        hudRoot = &RectTransform::create("Hud", canvas).owner();
        const std::array<const char*, 4> names{"Drive", "Steering", "GearSwitch", "Customize"};
        for (std::size_t i = 0; i < names.size(); ++i) {
            overlays[i] = &RectTransform::create(names[i], *hudRoot).owner();
            // Three parts make the lifted control's place visible: put in as the third child, it
            // must land between Hint and Frame, which an overlay with two parts could not tell
            // from being appended.
            for (const char* part : {"Backdrop", "Hint", "Frame"}) {
                RectTransform::create(part, *overlays[i]);
            }
            // All overlays start hidden, so one that is shown later was shown by the tutorial or
            // by the test itself.
            overlays[i]->setActive(false);
        }
        driveControls = &RectTransform::create("DriveControls", *hudRoot);
        gearButton = &RectTransform::create("GearButton", *hudRoot);
        customizationButton = &RectTransform::create("CustomizationButton", *hudRoot);
        dashboard = &scene.add<platform::MobileDriveInput>("Dashboard");
        dashboard->gearToggleOn = true;  // on, in drive, as the level's start leaves it
        car = &scene.addObject("Car").addComponent<platform::VehicleController>(
            [](platform::VehicleController& c) {
                c.vehicleData.gearbox.ratios = {3.5f, 2.0f, 1.4f};
                c.gearMode = platform::GearMode::SEMI_AUTOMATIC;
            });
        platform::PlayerVehicles::registerPlayer(*car);
    }
    // The body runs before any member is destroyed, so the input system is taken out of a world
    // that still exists, and the class-wide state is reset while the scene's objects are alive.
    ~Tutorial() {
        scene.world().removeSystem(input);
        Input::reset();
        game::resetClassWideState();
    }

    // The level in play names `step`; its tutorial and the HUD start with the next frame.
    game::TutorialManagerSc& startLevel(TutorialState step) {
        game::MConstants::CurrentLevelNumber = 1;
        auto& level = scene.addObject("Level1").addComponent<game::Level>(
            [&](game::Level& l) { l.levelTutorialState = step; });
        // The level is built before the list that points to it, and the tutorial before the HUD
        // manager that receives its address. All of them exist before the single frame below in
        // which they start.
        scene.addObject("Levels").addComponent<game::LevelsManager>(
            [&](game::LevelsManager& m) { m.Levels = {&level}; });
        auto& tutorial =
            scene.addObject("Tutorial")
                .addComponent<game::TutorialManagerSc>([&](game::TutorialManagerSc& t) {
                    // Overlays go in by position, and position i belongs to the step with value i
                    // + 1; the first test relies on the same rule when it looks up a step's
                    // overlay.
                    for (std::size_t i = 0; i < overlays.size(); ++i) {
                        t.tutorialUiObjects[i] = overlays[i];
                    }
                    t.driveObjectsTohide = driveControls;
                    t.gearTransform = gearButton;
                    t.customizeTransform = customizationButton;
                });
        hud = &scene.addObject("HudManager")
                   .addComponent<game::HudMenuManager>(
                       [&](game::HudMenuManager& h) { h.tutorialManagerSc = &tutorial; });
        scene.runFrames(1);
        return tutorial;
    }

    // Names of the shown overlays, and of every child of the HUD and of each overlay in order:
    // what the player sees, and where each control is drawn.
    std::string shownOverlays() const {
        // Each name is followed by a space, so one shown overlay gives "Drive " and none gives an
        // empty string. Expected values need that trailing space too.
        std::string shown;
        for (const SceneObject* o : overlays) {
            shown += o->activeSelf() ? o->name() + " " : "";
        }
        return shown;
    }
    // Hidden children are listed as well, since only the order under the parent matters here. That
    // is why the HUD at rest names all four overlays although none is shown.
    static std::string childrenOf(const SceneObject& parent) {
        std::string names;
        for (int i = 0; i < parent.transform().childCount(); ++i) {
            names += parent.transform().child(i)->owner().name() + " ";
        }
        return names;
    }

    SceneObject* hudRoot = nullptr;
    std::array<SceneObject*, 4> overlays{};
    RectTransform* driveControls = nullptr;
    RectTransform* gearButton = nullptr;
    RectTransform* customizationButton = nullptr;
    platform::MobileDriveInput* dashboard = nullptr;
    platform::VehicleController* car = nullptr;
    game::HudMenuManager* hud = nullptr;
    // Declared before the scene and so destroyed after it: the world never outlives a system it
    // was given.
    engine::InputSystem input;
    test::TestScene scene;
};

constexpr const char* kHudAtRest =
    "Drive Steering GearSwitch Customize DriveControls GearButton CustomizationButton ";

// The key is not released here; it stays down over the following frames until Input::reset.
void holdKey(Key key) {
    Input::pressKey(key);
}

// One way for a player to act on the game. The dashboard and the HUD manager are passed in because
// they belong to one Tutorial, while keys and pad go through the static Input and ignore both
// arguments.
struct Use {
    const char* what;
    std::function<void(platform::MobileDriveInput&, game::HudMenuManager&)> act;
};

const Use kSteerKey{"D, steering", [](auto&, auto&) { holdKey(Key::D); }};
// The pad is connected before its axis is set. The negative value steers left, so together with D
// both steering directions are covered.
const Use kSteerStick{"the pad's left stick", [](auto&, auto&) {
                          Input::connectPad(3);
                          Input::setPadAxis(3, engine::PadAxis::LEFT_X, -0.8f);
                      }};
// Steering is what ends the DRIVE step, so the gas on its own must leave it open even though it
// also drives the car.
const Use kGasKey{"W, the gas alone", [](auto&, auto&) { holdKey(Key::W); }};
const Use kGearKey{"E, gear up", [](auto&, auto&) { holdKey(Key::E); }};
const Use kGearShoulder{"the pad's left shoulder", [](auto&, auto&) {
                            Input::connectPad(3);
                            Input::setPadButton(3, engine::PadButton::LEFT_SHOULDER, true);
                        }};
// A flip rather than a fixed value, so each use is a change: the first takes the toggle from on to
// off, a second one back to on.
const Use kGearButton{"the dashboard's gear button", [](platform::MobileDriveInput& d, auto&) {
                          d.gearToggleOn = !d.gearToggleOn;
                      }};
// Calls the HUD manager directly, which reaches the tutorial through the pointer set in
// startLevel.
const Use kCustomize{"the customization button",
                     [](auto&, game::HudMenuManager& h) { h.openCustomization(); }};

// One step, one use and whether that use ends the step. The overlay and control names are compared
// with object names, so they must match those given in the Tutorial constructor.
struct StepCase {
    TutorialState step;
    const char* overlay;  // the one shown
    const char* lifted;   // the control drawn in it, as its third child
    Use use;
    bool ends;
};

// Every step has at least one use that ends it and one that must not. DRIVE and STEERING lift the
// same control, DriveControls, into different overlays, so the overlay's name is what tells them
// apart.
const StepCase kSteps[] = {
    {TutorialState::DRIVE, "Drive", "DriveControls", kSteerKey, true},
    {TutorialState::DRIVE, "Drive", "DriveControls", kSteerStick, true},
    {TutorialState::DRIVE, "Drive", "DriveControls", kGasKey, false},
    {TutorialState::DRIVE, "Drive", "DriveControls", kCustomize, false},
    {TutorialState::STEERING, "Steering", "DriveControls", kSteerStick, true},
    {TutorialState::STEERING, "Steering", "DriveControls", kGearKey, false},
    {TutorialState::GEAR_SWITCH, "GearSwitch", "GearButton", kGearKey, true},
    {TutorialState::GEAR_SWITCH, "GearSwitch", "GearButton", kGearShoulder, true},
    {TutorialState::GEAR_SWITCH, "GearSwitch", "GearButton", kGearButton, true},
    {TutorialState::GEAR_SWITCH, "GearSwitch", "GearButton", kSteerKey, false},
    {TutorialState::GEAR_SWITCH, "GearSwitch", "GearButton", kCustomize, false},
    {TutorialState::CUSTOMIZE, "Customize", "CustomizationButton", kCustomize, true},
    {TutorialState::CUSTOMIZE, "Customize", "CustomizationButton", kSteerKey, false},
    {TutorialState::CUSTOMIZE, "Customize", "CustomizationButton", kGearKey, false},
};

TEST(Tutorial, EachStepLiftsItsControlIntoItsOverlayAndOnlyItsOwnUseEndsIt) {
    for (const StepCase& c : kSteps) {
        SCOPED_TRACE(std::string(c.overlay) + ", " + c.use.what);
        // A new Tutorial for each case clears the keys, pad and dashboard state of the case
        // before.
        Tutorial t;
        game::TutorialManagerSc& tutorial = t.startLevel(c.step);
        EXPECT_EQ(t.shownOverlays(), std::string(c.overlay) + " ");
        // Step values start at 1 and the array at 0: GEAR_SWITCH is 3 and finds overlay 2. NONE
        // has no overlay, so it must not appear in kSteps.
        const SceneObject& overlay = *t.overlays[static_cast<std::size_t>(c.step) - 1];
        EXPECT_EQ(Tutorial::childrenOf(overlay),
                  std::string("Backdrop Hint ") + c.lifted + " Frame ");

        c.use.act(*t.dashboard, *t.hud);
        // Two frames leave room for the input to be read in one and noticed by the tutorial in the
        // next, so the test does not depend on which of them runs first.
        t.scene.runFrames(2);
        if (c.ends) {
            EXPECT_EQ(tutorial.currentTutorialState, TutorialState::NONE);
            EXPECT_EQ(t.shownOverlays(), "");
            EXPECT_EQ(Tutorial::childrenOf(overlay), "Backdrop Hint Frame ");
            // The order is compared as well as the names: DriveControls has to return between
            // Customize and GearButton, not to the end of the list.
            EXPECT_EQ(Tutorial::childrenOf(*t.hudRoot), kHudAtRest)
                << "given back to the overlay's parent, in its own place";
        } else {
            // A use that belongs to another step must leave the state, the shown overlay and the
            // lifted control all as they were.
            EXPECT_EQ(tutorial.currentTutorialState, c.step);
            EXPECT_EQ(t.shownOverlays(), std::string(c.overlay) + " ");
            EXPECT_EQ(Tutorial::childrenOf(overlay),
                      std::string("Backdrop Hint ") + c.lifted + " Frame ");
        }
    }
}

TEST(Tutorial, AStepEndsOnceAndUsingItsControlAgainChangesNothing) {
    for (const StepCase& c : kSteps) {
        if (!c.ends) {
            continue;
        }
        SCOPED_TRACE(std::string(c.overlay) + ", " + c.use.what);
        Tutorial t;
        game::TutorialManagerSc& tutorial = t.startLevel(c.step);
        c.use.act(*t.dashboard, *t.hud);
        t.scene.runFrames(2);
        // Lets go of the key or pad and runs a frame without it, so that the second use is a new
        // press and not the first one still held.
        Input::reset();
        t.scene.runFrames(1);
        // Taken after the step has ended, so the comparison below catches a control that is moved
        // a second time.
        const std::string hudAfterEnd = Tutorial::childrenOf(*t.hudRoot);

        c.use.act(*t.dashboard, *t.hud);
        t.scene.runFrames(2);
        EXPECT_EQ(tutorial.currentTutorialState, TutorialState::NONE);
        EXPECT_EQ(t.shownOverlays(), "");
        EXPECT_EQ(Tutorial::childrenOf(*t.hudRoot), hudAfterEnd);
    }
}

TEST(Tutorial, ALevelWithoutAStepShowsNothingAndMovesNothing) {
    Tutorial t;
    game::TutorialManagerSc& tutorial = t.startLevel(TutorialState::NONE);
    // Steering, a gear key, the dashboard's toggle and the customization button each get a turn on
    // the same Tutorial. Nothing is released in between, so D is still held when E is pressed, and
    // the later checks cover the uses together.
    for (const Use& use : {kSteerKey, kGearKey, kGearButton, kCustomize}) {
        SCOPED_TRACE(use.what);
        use.act(*t.dashboard, *t.hud);
        t.scene.runFrames(2);
        EXPECT_EQ(tutorial.currentTutorialState, TutorialState::NONE);
        EXPECT_EQ(t.shownOverlays(), "");
        EXPECT_EQ(Tutorial::childrenOf(*t.hudRoot), kHudAtRest);
    }
}

// A direct change from one state to another, without any player input. The shown text follows
// shownOverlays, trailing space included.
struct SwitchCase {
    const char* why;
    TutorialState from, to;
    const char* shown;
    const char* hud;  // the HUD's children after the switch
};

// In the first case DriveControls is back in the HUD's list and GearButton is missing from it,
// because it now sits in the GearSwitch overlay. In the other two nothing is lifted at the end, so
// the HUD must read as at rest; the value 7 lies beyond the four overlays.
const SwitchCase kSwitches[] = {
    {"another step: the first step's control comes back before the new one is lifted",
     TutorialState::DRIVE, TutorialState::GEAR_SWITCH, "GearSwitch ",
     "Drive Steering GearSwitch Customize DriveControls CustomizationButton "},
    {"a value naming no step is kept but shows nothing, and lifts nothing",
     TutorialState::CUSTOMIZE, static_cast<TutorialState>(7), "", kHudAtRest},
    {"NONE while already in NONE only hides the overlays", TutorialState::NONE, TutorialState::NONE,
     "", kHudAtRest},
};

TEST(Tutorial, SwitchingStepsNeverLeavesAControlInAHiddenOverlay) {
    for (const SwitchCase& c : kSwitches) {
        SCOPED_TRACE(c.why);
        Tutorial t;
        game::TutorialManagerSc& tutorial = t.startLevel(c.from);
        // No case ends in STEERING, so this overlay must be gone afterwards. For NONE to NONE it
        // is the only one shown, and without it that case would have nothing to hide.
        t.overlays[1]->setActive(true);  // shown by hand: SetSate hides every overlay
        // The checks follow without a frame in between, so the call itself has to give back the
        // old control, hide the overlays and lift the new control.
        tutorial.SetSate(c.to);
        EXPECT_EQ(tutorial.currentTutorialState, c.to);
        EXPECT_EQ(t.shownOverlays(), c.shown);
        EXPECT_EQ(Tutorial::childrenOf(*t.hudRoot), c.hud);
    }
}

}  // namespace
