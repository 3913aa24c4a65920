// tests/scenes/gl/FinishViewTest.cpp
// A level scene drawn in a real OpenGL context (under Xvfb without a display): through a flag
// finish the player keeps seeing the car and the lot, and the end panel opens over them.
#include <memory>
#include <optional>
#include <string>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <gtest/gtest.h>

#include "content/Icons.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/RenderSystem.h"
#include "engine/system/Quality.h"
#include "engine/system/Screen.h"
#include "game/core/MConstants.h"
#include "game/level/VehicleSpawner.h"
#include "game/ui/HudMenuManager.h"
#include "game/ui/ReadyToGO.h"
#include "platform/vehicle/VehicleController.h"
#include "scenes/level/LevelData.h"
#include "scenes/level/LevelSceneBuilder.h"
#include "tests/game/ui/LevelScreenFixture.h"
#include "tests/support/SuiteWindow.h"

namespace {

using game::MConstants;

// Window size in pixels. The shares in darkShare are taken over 320 x 180 = 57600 pixels when the
// capture has the window's size.
constexpr int kWidth = 320, kHeight = 180;

/// The share of pixels darker than a night sky: a frame no camera draws is all of them.
float darkShare(const engine::RgbaImage& image) {
    int dark = 0;
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            const glm::vec4 c = image.at(x, y);
            // The brightest channel decides, so a strong pure blue is not dark, and alpha plays no
            // part.
            dark += std::max({c.r, c.g, c.b}) < 0.08f ? 1 : 0;
        }
    }
    // Both counts become floats before dividing, as an integer division would give 0 for anything
    // but a wholly dark image. At 320 x 180 the tests' limit of 0.3 leaves room for fewer than
    // 17280 dark pixels.
    return static_cast<float>(dark) / static_cast<float>(image.width * image.height);
}

// One level with one checkpoint, both start and finish, 20 m along z from the car's start. The
// test puts the car straight into its 2.5 m sphere instead of driving there.
const char* const kFinishLevel = R"({
  "scene": "Test_Lot", "mode": "AMU",
  "environment": {"groundSize": [200, 200],
    "floorTextures": ["Asphalt", "Concrete", "Tiles", "Cobblestone", "Gravel", "Sand"],
    "dashboardProps": [{"kind": "dice"}, {"kind": "cube"}, {"kind": "flower"},
      {"kind": "compass"}, {"kind": "bobbleHead"}, {"kind": "airFreshener"}]},
  "levels": [{
    "start": {"position": [0, 0, 0], "heading": 0},
    "checkpoints": [{"id": "f", "position": [0, 0, 20], "shape": "sphere", "radius": 2.5,
                     "start": true, "finish": true}],
    "route": {"points": [{"at": [0, 0, 20], "speed": 10}]}
  }]
})";

class FinishView : public test::LevelScreenFixture {
protected:
    // One window serves the whole suite. A failed open does not stop here, so SetUp checks the
    // window before each test.
    static void SetUpTestSuite() { s_window.open(kWidth, kHeight); }
    static void TearDownTestSuite() { s_window.close(); }

    void SetUp() override {
        ASSERT_NE(s_window.get(), nullptr)
            << "no OpenGL window: " << s_window.error() << " (these tests run under xvfb-run)";
        content::registerIcons();
        engine::Screen::setOrientation(engine::ScreenOrientation::LANDSCAPE_LEFT);
        engine::Quality::setLevel(engine::Quality::kDefault);
        engine::RenderSettings::reset();
        // Built only after the window check. When that check fails, the test body is skipped but
        // TearDown still runs, with m_render null.
        m_render = std::make_unique<engine::RenderSystem>(scene.world(), s_window.get());
        m_render->setPresenting(false);
        scene.world().addSystem(*m_render);
    }
    void TearDown() override {
        if (m_render) {
            // The world is given the system by reference, and m_render is destroyed before the
            // base fixture's scene, so it is taken out while both are alive.
            scene.world().removeSystem(*m_render);
        }
    }

    // Each call moves the game on by one frame before taking the picture. A missing capture is
    // recorded as a failure, and a substitute image lets the caller carry on.
    engine::RgbaImage frame() {
        scene.runFrames(1);
        std::optional<engine::RgbaImage> image = m_render->capture();
        EXPECT_TRUE(image.has_value());
        return image ? *image : engine::RgbaImage(kWidth, kHeight);
    }

    static inline test::SuiteWindow s_window;
    // The scene belongs to the base class, so it is already constructed when this initialiser uses
    // its world.
    engine::PhysicsSystem m_physics{scene.world()};
    std::unique_ptr<engine::RenderSystem> m_render;
};

TEST_F(FinishView, TheCarAndTheLotStayInViewFromTheFlagToTheEndPanel) {
    addProfile();
    // Mode and number agree with kFinishLevel, which is an AMU file holding a single level.
    MConstants::CurrentGameMode = MConstants::GAME_MODES::AMU;
    MConstants::CurrentLevelNumber = 1;
    const scenes::LevelFileLoad load =
        scenes::parseLevelFile(kFinishLevel, "Test_Lot.json", "Test_Lot");
    // Fatal, because the next line dereferences the file.
    ASSERT_TRUE(load.file) << load.error;
    const scenes::LevelScene built = scenes::buildLevelScene(*load.file);
    scene.runFrames(1);
    engine::findObjectOfType<game::ReadyToGO>()->StartGame();
    EXPECT_LT(darkShare(frame()), 0.3f) << "driving, the chase camera draws the lot";

    engine::RigidBody& body = *built.spawner->playerCar->body();
    // Without gravity the car is not pulled down from the height of 0.3 it is placed at, inside
    // the flag's sphere.
    body.useGravity = false;
    body.setPositionAndRotation({0.0f, 0.3f, 20.0f}, glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    // Long enough to be past the flag, short enough that the end panel is still closed, which the
    // assertion on gameOverMenu confirms before the picture is judged.
    scene.advance(1.2);
    ASSERT_TRUE(game::HudMenuManager::instance);
    ASSERT_FALSE(game::HudMenuManager::instance->gameOverMenu->activeSelf());
    EXPECT_LT(darkShare(frame()), 0.3f) << "at the finish a camera still shows the car and lot";

    // About 4.7 s after the car was placed (1.2 + 3.5, plus the captured frame) the panel must be
    // open, so the test allows it to open at any moment between the two checks.
    scene.advance(3.5);
    ASSERT_TRUE(game::HudMenuManager::instance->gameOverMenu->activeSelf());
    EXPECT_LT(darkShare(frame()), 0.3f) << "the end panel stands over the lot, not over black";
}

}  // namespace
