// tests/scenes/level/LevelLayoutTest.cpp
// Every in-level screen, in every window size the game supports, laid out without two texts,
// buttons or pictures on top of each other, a cut text or a widget past the window: the mission
// panel, the bare HUD with each on-screen driving layout, every screen shown on demand over it
// (pause, loading, ...), the level end after a win and after a loss, each of the level's popups
// (whatever they hold), and each tutorial step over the mission panel and over the bare HUD.
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "content/Icons.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/UiSystem.h"
#include "game/ui/TutorialManagerSc.h"
#include "platform/vehicle/VehicleSettings.h"
#include "scenes/level/LevelHud.h"
#include "tests/game/ui/LevelScreenFixture.h"
#include "tests/support/WindowSizes.h"

namespace {

using engine::SceneObject;

class LevelLayout : public test::LevelScreenFixture {
protected:
    LevelLayout() : ui(scene.world()) {
        content::registerIcons();
        scene.world().addSystem(input);
        scene.world().addSystem(ui);
    }
    ~LevelLayout() override {
        scene.world().removeSystem(ui);
        scene.world().removeSystem(input);
        engine::Screen::setSize(engine::Screen::kDefaultWidth, engine::Screen::kDefaultHeight);
    }

    SceneObject& part(const std::string& path) const {
        engine::Transform* t =
            root->transform().find(path.empty() ? "LevelCanvas" : "LevelCanvas/" + path);
        EXPECT_NE(t, nullptr) << path;
        return t->owner();
    }
    void check(const std::string& screen) {
        scene.runFrames(2);  // placed for the window's shape
        test::checkScreen(ui, screen, faults);
    }
    // Shows `path` over the HUD for the check, then shuts it again.
    void checkShown(const std::string& path, const std::string& screen) {
        part(path).setActive(true);
        check(screen);
        part(path).setActive(false);
    }
    // Each tutorial step's overlay, with its control lifted, over what shows now.
    void checkTutorialSteps(const std::string& over) {
        for (const auto step : {game::TutorialState::DRIVE, game::TutorialState::STEERING,
                                game::TutorialState::GEAR_SWITCH, game::TutorialState::CUSTOMIZE}) {
            tutorial->SetSate(step);
            check("tutorial step " + std::to_string(static_cast<int>(step)) + " over " + over);
        }
        tutorial->SetSate(game::TutorialState::NONE);
    }
    void checkEveryScreen() {
        check("the mission panel");
        checkTutorialSteps("the mission panel");
        part("Mission").setActive(false);
        check("the HUD");
        checkTutorialSteps("the HUD");
        checkShown("Hud/RacePanel", "the HUD in a lap race");
        // ...each on-screen driving layout the player may choose...
        for (const auto& [layout, name] : {std::pair{0, "the touch buttons"},
                                           {1, "the tilt pedals"},
                                           {2, "the steering wheel"},
                                           {3, "the joystick"}}) {
            platform::VehicleSettings::setMobileController(layout);
            check(std::string("the HUD with ") + name);
        }
        platform::VehicleSettings::setMobileController(2);
        // Every screen shown on demand over the HUD, whatever the builders add...
        for (engine::Transform* screen : part("").transform().children()) {
            if (!screen->owner().activeSelf()) {
                checkShown(screen->owner().name(), screen->owner().name());
            }
        }
        for (engine::Transform* popup : part("Popups").transform().children()) {
            checkShown("Popups/" + popup->owner().name(), popup->owner().name());
        }
        // ...and the level end in both its faces.
        part("GameOverMenu").setActive(true);
        for (const bool won : {true, false}) {
            part("GameOverMenu/GameOverMenu/CompleteUI").setActive(won);
            part("GameOverMenu/GameOverMenu/FailUI").setActive(!won);
            check(won ? "the level end after a win" : "the level end after a loss");
        }
        part("GameOverMenu").setActive(false);
    }

    engine::InputSystem input;
    engine::UiSystem ui;
    SceneObject* root = nullptr;
    game::TutorialManagerSc* tutorial = nullptr;
    std::vector<std::string> faults;
};

TEST_F(LevelLayout, EveryScreenFitsEveryWindowSize) {
    addProfile();
    for (const glm::ivec2 size : test::kWindowSizes) {
        engine::Screen::setSize(size.x, size.y);
        root =
            &scene.addObject("Interface " + std::to_string(size.x) + "x" + std::to_string(size.y));
        tutorial = scenes::buildLevelHud(*root, {}).tutorial.get();
        checkEveryScreen();
        root->setActive(false);
    }
    EXPECT_TRUE(scene.log().contains("Timer: no level in play; the clock shows 00 : 00"));
    EXPECT_TRUE(faults.empty()) << faults.size() << " faults:\n" << test::listed(faults);
}

// The hints of the device not in use are hidden above, and the touch hints follow the layout the
// HUD was built for: each of them, on every layout, on the narrowest canvas (a portrait window).
TEST_F(LevelLayout, EveryTutorialHintOfEveryDeviceAndLayoutFitsItsCard) {
    addProfile();
    engine::Screen::setSize(720, 1280);
    const char* const kOverlays[] = {"Hud/TutorialDrive", "Hud/TutorialSteering",
                                     "Hud/TutorialGearSwitch", "Hud/TopBar/TutorialCustomize"};
    for (int layout = 0; layout < 4; ++layout) {
        platform::VehicleSettings::setMobileController(layout);
        root = &scene.addObject("Interface with layout " + std::to_string(layout));
        tutorial = scenes::buildLevelHud(*root, {}).tutorial.get();
        part("Mission").setActive(false);
        for (int step = 1; step <= 4; ++step) {
            tutorial->SetSate(static_cast<game::TutorialState>(step));
            for (int device = 0; device < 3; ++device) {
                for (int hint = 0; hint < 3; ++hint) {
                    part(std::string(kOverlays[step - 1]) + "/Hint/Device" + std::to_string(hint))
                        .setActive(hint == device);
                }
                check("tutorial step " + std::to_string(step) + ", device " +
                      std::to_string(device) + ", layout " + std::to_string(layout));
            }
        }
        root->setActive(false);
    }
    platform::VehicleSettings::setMobileController(2);
    EXPECT_TRUE(scene.log().contains("Timer: no level in play; the clock shows 00 : 00"));
    EXPECT_TRUE(faults.empty()) << faults.size() << " faults:\n" << test::listed(faults);
}

}  // namespace
