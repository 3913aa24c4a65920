// tests/scenes/menu/SplashAndGameSceneTest.cpp
// The two short scenes around the menu: the splash hands over to "UIScene" after its title card,
// and "Game" shows the loading card for what comes next and loads it a second later.
#include <string>

#include <gtest/gtest.h>

#include "content/Icons.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/scene/SceneManager.h"
#include "game/camera/OrientationHandler.h"
#include "game/ui/ClassWideState.h"
#include "scenes/menu/GameScene.h"
#include "scenes/menu/SplashScene.h"
#include "tests/support/TestScene.h"

namespace {

using engine::SceneObject;

/// The scenes the two hand over to, as empty stand-ins.
class MenuWorld : public ::testing::Test {
protected:
    // A new fixture, and so a new world, is built for each test. TearDown runs before this member
    // is destroyed, so the class-wide reset happens while the world still exists.
    test::TestScene scene;

    void SetUp() override {
        content::registerIcons();
        engine::SceneManager& scenes = scene.world().scenes();
        scenes::registerSplashScene(scenes);
        scenes::registerGameScene(scenes);
        // The names must match the ones the two scenes load, since the tests compare them with the
        // active scene's name. One object in each is enough, as nothing inside them is checked.
        scenes.registerScene("UIScene", 1, [](engine::Scene&) { SceneObject::create("Menu"); });
        scenes.registerScene("Climb_Parking_Env", 3,
                             [](engine::Scene&) { SceneObject::create("Ramps"); });
    }
    // OrientationHandler::isGoToGame is set through its class, not through an object of this
    // world, so it is not tied to the fixture's lifetime. The reset also runs after a failed
    // ASSERT.
    void TearDown() override { game::resetClassWideState(); }

    std::string active() { return scene.world().scenes().activeScene().name(); }
};

TEST_F(MenuWorld, TheSplashIsTheFirstSceneAndHandsOverToTheMenuAfterItsTitleCard) {
    EXPECT_EQ(scene.world().scenes().sceneNameAt(0), "Splash");
    ASSERT_TRUE(scene.world().scenes().loadScene(0));
    scene.runFrames(1);
    ASSERT_EQ(active(), "Splash");
    EXPECT_NE(SceneObject::find("SplashCanvas/Title/Name"), nullptr);
    // The two steps bracket the 4 s limit: 3.8 s plus the first frame is still short of it, and
    // another 0.5 s brings the total to about 4.3 s. The margins keep the test independent of the
    // exact frame in which the change happens.
    scene.advance(3.8);
    EXPECT_EQ(active(), "Splash") << "the title card stays up for 4 s";
    scene.advance(0.5);
    EXPECT_EQ(active(), "UIScene");
}

struct GameCase {
    const char* why;
    bool goToGame;
    const char* card;  // the loading screen shown
    const char* hidden;
    const char* next;
};

const GameCase kGameCases[] = {
    {"mode selection chose the climbing game", true, "Portrait", "Landscape", "Climb_Parking_Env"},
    {"on the way back to the menu", false, "Landscape", "Portrait", "UIScene"},
};

TEST_F(MenuWorld, TheGameSceneShowsTheCardForWhatComesAndLoadsItASecondLater) {
    // Both cases run in one world, so the second starts from the "Climb_Parking_Env" scene that
    // the first ended in. A failed ASSERT leaves the whole test, not just the current case.
    for (const GameCase& c : kGameCases) {
        SCOPED_TRACE(c.why);
        game::OrientationHandler::isGoToGame = c.goToGame;
        ASSERT_TRUE(scene.world().scenes().loadScene(scenes::kGameSceneName));
        scene.runFrames(2);
        ASSERT_EQ(active(), "Game");
        EXPECT_EQ(scene.world().scenes().sceneNameAt(scenes::kGameBuildIndex), "Game");
        EXPECT_NE(SceneObject::find(std::string("LoadingCanvas/") + c.card + "/Card"), nullptr);
        EXPECT_EQ(SceneObject::find(std::string("LoadingCanvas/") + c.hidden), nullptr);
        // With the two frames already run, 0.8 s stays below the one-second wait, and the next 0.5
        // s takes it to just over 1.3 s.
        scene.advance(0.8);
        EXPECT_EQ(active(), "Game") << "still waiting";
        scene.advance(0.5);
        EXPECT_EQ(active(), c.next);
    }
}

}  // namespace
