// tests/engine/scene/SceneManagerTest.cpp
// Scene switches at the end of the frame, persistent objects, asynchronous loads and the gate
// that may hold one back, finders.
#include "engine/scene/SceneManager.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/World.h"
#include "tests/support/TestScene.h"

namespace {

// Drives scene loading one frame at a time and checks which objects exist, which scene is active
// and which callbacks ran after each step. Components write their object's name and the callback
// into a journal reached through a static pointer, which the fixture sets before a test and clears
// after it. The fixture registers a one-step Menu and a three-step Level, so a test requests a
// load, runs frames and then looks at the finders, the load operation or the journal.
struct Marker : engine::Component {
    static inline std::vector<std::string>* journal = nullptr;
    void awake() override { note("awake"); }
    void start() override { note("start"); }
    void onDestroy() override { note("onDestroy"); }
    void note(const char* what) {
        // With no journal attached, the callbacks leave no trace.
        if (journal) {
            journal->push_back(name() + "." + what);
        }
    }
};

class SceneManagerTest : public ::testing::Test {
protected:
    SceneManagerTest() {
        Marker::journal = &journal;
        scenes().registerScene("Menu", 0, [](engine::Scene&) {
            engine::SceneObject::create("MenuRoot").addComponent<Marker>();
        });
        // Three build steps with one object each: a load in one go runs them within a single
        // frame, an asynchronous one spreads them over three.
        scenes().registerScene(engine::SceneDefinition{
            "Level",
            1,
            {[](engine::Scene&) { engine::SceneObject::create("Ground").addComponent<Marker>(); },
             [](engine::Scene&) { engine::SceneObject::create("Hud").addComponent<Marker>(); },
             [](engine::Scene&) { engine::SceneObject::create("Car").addComponent<Marker>(); }}});
    }
    // The body runs before the members are destroyed, so an onDestroy called while the scene is
    // torn down finds a null pointer and writes nothing.
    ~SceneManagerTest() override { Marker::journal = nullptr; }

    engine::SceneManager& scenes() { return scene.world().scenes(); }

    std::vector<std::string> journal;
    test::TestScene scene;
};

TEST_F(SceneManagerTest, LoadHappensAtTheEndOfTheFrameAndKeepsPersistentObjects) {
    engine::SceneObject& keeper = scene.addObject("Keeper");
    engine::SceneObject::create("Child", &keeper);
    scene.world().dontDestroyOnLoad(keeper);
    // The Ref tests false once its object is destroyed, so it can still be asked after the switch,
    // where a plain reference would dangle.
    engine::Ref<engine::SceneObject> temporary(scene.addObject("Temporary"));

    ASSERT_TRUE(scenes().loadScene("Menu"));
    EXPECT_TRUE(temporary) << "nothing changes before the end of the frame";
    scene.runFrames(1);
    EXPECT_FALSE(temporary);
    EXPECT_EQ(scenes().activeScene().name(), "Menu");
    EXPECT_EQ(scenes().activeScene().buildIndex(), 0);
    // Only Keeper was marked persistent; Child survives as part of its subtree.
    EXPECT_NE(engine::SceneObject::find("Keeper/Child"), nullptr);
    EXPECT_NE(engine::SceneObject::find("MenuRoot"), nullptr);

    ASSERT_TRUE(scenes().loadScene(1));
    scene.runFrames(1);
    EXPECT_EQ(engine::SceneObject::find("MenuRoot"), nullptr);
    EXPECT_NE(engine::SceneObject::find("/Keeper"), nullptr);
    // One Marker for each of Level's three steps. A surviving MenuRoot would make it four, and
    // Keeper carries none.
    EXPECT_EQ(scene.world().findObjectsOfType<Marker>().size(), 3u);
}

TEST_F(SceneManagerTest, BuiltObjectsWakeTogetherInCreationOrderAndStartBeforeTheFirstFrame) {
    scenes().loadScene("Level");
    scene.runFrames(1);
    // Comparing the whole journal also proves that no start ran in the frame of the switch; the
    // three starts bring it to six entries one frame later.
    EXPECT_EQ(journal, (std::vector<std::string>{"Ground.awake", "Hud.awake", "Car.awake"}));
    scene.runFrames(1);
    EXPECT_EQ(journal.size(), 6u);
    EXPECT_EQ(journal[3], "Ground.start");
}

TEST_F(SceneManagerTest, AsyncLoadBuildsAStepAFrameAndWaitsForActivation) {
    scenes().loadScene("Menu");
    scene.runFrames(1);
    auto op = scenes().loadSceneAsync("Level");
    ASSERT_NE(op, nullptr);
    // Must be cleared before the third frame, or the load would activate as soon as its last step
    // is built.
    op->allowSceneActivation = false;
    std::vector<float> progress;
    for (int i = 0; i < 4; ++i) {
        scene.runFrames(1);
        progress.push_back(op->progress());
        EXPECT_NE(engine::SceneObject::find("MenuRoot"), nullptr) << "the menu runs meanwhile";
        EXPECT_EQ(engine::SceneObject::find("Ground"), nullptr) << "a loading scene is not found";
    }
    // Building fills the first 0.9: one step of three gives 0.3, all three give 0.9. The fourth
    // frame has nothing left to build, so the value stays there until activation lifts it to 1.0.
    EXPECT_FLOAT_EQ(progress[0], 0.3f);
    EXPECT_FLOAT_EQ(progress[2], 0.9f);
    EXPECT_FLOAT_EQ(progress[3], 0.9f);
    EXPECT_FALSE(op->isDone());
    // Ground was built in the first of these frames, yet its awake waits for the activation.
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "Ground.awake"), 0);

    op->allowSceneActivation = true;
    scene.runFrames(1);
    EXPECT_TRUE(op->isDone());
    EXPECT_FLOAT_EQ(op->progress(), 1.0f);
    EXPECT_EQ(scenes().activeScene().name(), "Level");
    EXPECT_EQ(engine::SceneObject::find("MenuRoot"), nullptr);
    EXPECT_NE(engine::SceneObject::find("Ground"), nullptr);
}

TEST_F(SceneManagerTest, TheActivationGateHoldsABuiltAsyncLoadButNotALoadInOneGo) {
    int asked = 0;
    bool open = false;
    std::string builtName;
    scenes().setActivationGate([&](engine::Scene& built) {
        ++asked;
        builtName = built.name();
        return open;
    });
    auto op = scenes().loadSceneAsync("Level");
    scene.runFrames(5);
    // Of the five frames, the third builds the last step, so the gate is asked in frames 3, 4 and
    // 5 and refuses each time.
    EXPECT_EQ(asked, 3) << "asked from the frame its last step is built";
    EXPECT_EQ(builtName, "Level");
    EXPECT_FALSE(op->isDone());
    EXPECT_EQ(engine::SceneObject::find("Ground"), nullptr);
    open = true;
    scene.runFrames(1);
    EXPECT_TRUE(op->isDone());
    EXPECT_NE(engine::SceneObject::find("Ground"), nullptr);

    asked = 0;
    open = false;
    scenes().loadScene("Menu");
    scene.runFrames(1);
    EXPECT_EQ(asked, 0);
    EXPECT_NE(engine::SceneObject::find("MenuRoot"), nullptr)
        << "a load in one go switches at once";
    // The gate refers to locals of this test while the scene manager lives on in the fixture, so
    // it is taken out before they go.
    scenes().setActivationGate({});
}

TEST_F(SceneManagerTest, ReloadRebuildsTheActiveScene) {
    scenes().loadScene("Menu");
    scene.runFrames(1);
    // Holds on to the first MenuRoot, since a find by name after the reload returns its
    // replacement.
    engine::Ref<engine::SceneObject> first(engine::SceneObject::find("MenuRoot"));
    ASSERT_TRUE(scenes().reloadActiveScene());
    scene.runFrames(1);
    EXPECT_FALSE(first);
    EXPECT_NE(engine::SceneObject::find("MenuRoot"), nullptr);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "MenuRoot.onDestroy"), 1);
}

TEST_F(SceneManagerTest, UnknownScenesAreRefusedWithALogLine) {
    EXPECT_FALSE(scenes().loadScene("Nowhere"));
    EXPECT_FALSE(scenes().loadScene(7));
    EXPECT_EQ(scenes().loadSceneAsync("Nowhere"), nullptr);
    EXPECT_EQ(scene.log().countContaining("couldn't be loaded"), 3);
    scene.runFrames(1);
    EXPECT_EQ(scenes().activeScene().name(), "Untitled");
}

TEST_F(SceneManagerTest, FindersSeeActiveObjectsByTagTypeAndPath) {
    engine::SceneObject& canvas = scene.addObject("Canvas");
    engine::SceneObject& hud = scene.addObject("Hud", &canvas);
    engine::SceneObject& clock = scene.addObject("Clock", &hud);
    clock.setTag("Timer");
    clock.addComponent<Marker>();
    engine::SceneObject& hidden = scene.addObject("Hidden", &canvas);
    hidden.addComponent<Marker>();
    hidden.setTag("Timer");
    // Hidden shares its tag and component type with Clock, so a finder that failed to skip
    // inactive objects would count two instead of one.
    hidden.setActive(false);

    EXPECT_EQ(engine::SceneObject::find("Canvas/Hud/Clock"), &clock);
    EXPECT_EQ(engine::SceneObject::find("Hud/Clock"), &clock) << "a path may start anywhere";
    EXPECT_EQ(engine::SceneObject::find("/Hud/Clock"), nullptr) << "'/' anchors at a root";
    EXPECT_EQ(engine::SceneObject::find("Hidden"), nullptr);
    EXPECT_EQ(engine::SceneObject::findWithTag("Timer"), &clock);
    EXPECT_EQ(engine::SceneObject::findObjectsWithTag("Timer").size(), 1u);
    EXPECT_EQ(scene.world().findObjectsOfType<Marker>().size(), 1u);
    EXPECT_EQ(scene.world().findObjectsOfType<Marker>(true).size(), 2u);
    EXPECT_EQ(canvas.getComponentInChildren<Marker>(), clock.getComponent<Marker>());
    EXPECT_EQ(canvas.getComponentsInChildren<Marker>(true).size(), 2u);
    // The upward search starts at the object itself. From Hud it passes Hud and Canvas, which hold
    // no Marker, and does not look down at Clock.
    EXPECT_EQ(clock.getComponentInParent<Marker>(), clock.getComponent<Marker>());
    EXPECT_EQ(hud.getComponentInParent<Marker>(), nullptr);
}

}  // namespace
