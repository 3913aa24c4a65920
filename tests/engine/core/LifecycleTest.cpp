// tests/engine/core/LifecycleTest.cpp
// The order in which components hear their hooks, as a frame runs and objects come and go.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/World.h"
#include "tests/support/TestScene.h"

namespace {

using Journal = std::vector<std::string>;

/// Writes "<label>.<hook>" for every hook it hears.
class Recorder : public engine::Component {
public:
    // Has to be set in the configure callback, because awake can run before addComponent returns.
    // While it is null, hooks pass unrecorded.
    Journal* journal = nullptr;
    std::string label;

private:
    void note(const char* hook) {
        if (journal) {
            journal->push_back(label + "." + hook);
        }
    }
    void awake() override { note("awake"); }
    void onEnable() override { note("onEnable"); }
    void start() override { note("start"); }
    void update() override { note("update"); }
    void fixedUpdate() override { note("fixedUpdate"); }
    void lateUpdate() override { note("lateUpdate"); }
    void onDisable() override { note("onDisable"); }
    void onDestroy() override { note("onDestroy"); }
};

// Fills in the recorder before its first hook, so awake is recorded under the right label. The
// recorder keeps a pointer to the journal, which therefore has to live as long as the component
// can still hear hooks.
Recorder& addRecorder(engine::SceneObject& object, Journal& journal, std::string label) {
    return object.addComponent<Recorder>([&](Recorder& r) {
        r.journal = &journal;
        r.label = std::move(label);
    });
}

TEST(Lifecycle, HooksRunInFrameOrderFromCreationToDestruction) {
    Journal journal;              // outlives the scene, whose teardown still writes to it
    test::TestScene scene(0.02);  // one fixed step per frame
    engine::SceneObject& object = scene.addObject("A");
    addRecorder(object, journal, "a");
    EXPECT_EQ(journal, (Journal{"a.awake", "a.onEnable"}))
        << "added to a running scene: wakes at once";

    scene.runFrames(1);
    scene.world().destroy(object);
    // Awake, onEnable, start and the three hooks of one frame make 6; the destroy call has added
    // nothing yet.
    EXPECT_EQ(journal.size(), 6u) << "destroy waits for the end of the frame";
    scene.runFrames(1);
    // The doomed object still gets its whole last frame, and start does not run again. Only after
    // lateUpdate come onDisable and then onDestroy.
    EXPECT_EQ(journal, (Journal{"a.awake", "a.onEnable", "a.start", "a.fixedUpdate", "a.update",
                                "a.lateUpdate", "a.fixedUpdate", "a.update", "a.lateUpdate",
                                "a.onDisable", "a.onDestroy"}));
}

TEST(Lifecycle, ConfigureRunsBeforeAwake) {
    test::TestScene scene;
    struct Probe : engine::Component {
        int setting = 0;
        // Starts at -1 so that an awake that never ran differs from one that ran before the
        // setting was made, which would leave 0.
        int seenInAwake = -1;
        void awake() override { seenInAwake = setting; }
    };
    auto& probe = scene.addObject("P").addComponent<Probe>([](Probe& p) { p.setting = 7; });
    EXPECT_EQ(probe.seenInAwake, 7);
}

TEST(Lifecycle, InactiveObjectWakesOnlyWhenActivatedAndStartsBeforeItsFirstUpdate) {
    Journal journal;
    test::TestScene scene;
    engine::SceneObject& parent = scene.addObject("Parent");
    // Switched off before the child exists, so the child is inactive in the hierarchy from its
    // creation and not even awake runs.
    parent.setActive(false);
    engine::SceneObject& child = scene.addObject("Child", &parent);
    auto& recorder = addRecorder(child, journal, "c");
    scene.runFrames(2);
    EXPECT_TRUE(journal.empty());

    // Nothing is recorded for this: the component has not woken yet, so there is no onEnable to
    // undo.
    recorder.setEnabled(false);
    parent.setActive(true);
    EXPECT_EQ(journal, (Journal{"c.awake"})) << "a disabled component awakes but is not enabled";
    scene.runFrames(1);
    EXPECT_EQ(journal, (Journal{"c.awake"})) << "no start while disabled";

    // onEnable comes from this call, start from the next frame, ahead of that frame's fixedUpdate.
    // Awake ran earlier and is not repeated.
    recorder.setEnabled(true);
    scene.runFrames(1);
    EXPECT_EQ(journal, (Journal{"c.awake", "c.onEnable", "c.start", "c.fixedUpdate", "c.update",
                                "c.lateUpdate"}));
}

TEST(Lifecycle, DeactivationCascadesToChildrenButSparesTheirOwnInactiveState) {
    Journal journal;
    test::TestScene scene;
    engine::SceneObject& root = scene.addObject("Root");
    engine::SceneObject& a = scene.addObject("A", &root);
    engine::SceneObject& b = scene.addObject("B", &root);
    addRecorder(a, journal, "a");
    addRecorder(b, journal, "b");
    // Drops the hooks of the setup, including b's own onDisable, when the journal is cleared next.
    b.setActive(false);
    journal.clear();

    root.setActive(false);
    // Only a hears it. b was off already, and a second onDisable would break the pairing with its
    // single onEnable.
    EXPECT_EQ(journal, (Journal{"a.onDisable"}));
    // The two flags part here: activeInHierarchy takes the parents into account, activeSelf is the
    // object's own switch, which the parent's change leaves alone. That switch is what brings a
    // back and keeps b off below.
    EXPECT_FALSE(a.activeInHierarchy());
    EXPECT_TRUE(a.activeSelf());

    journal.clear();
    root.setActive(true);
    EXPECT_EQ(journal, (Journal{"a.onEnable"})) << "B stays off: its own flag is false";
    EXPECT_FALSE(b.activeInHierarchy());
}

TEST(Lifecycle, DestroyTakesChildrenAndRefsReadAbsentAfterTheFrame) {
    Journal journal;
    test::TestScene scene;
    engine::SceneObject& root = scene.addObject("Root");
    engine::SceneObject& child = scene.addObject("Child", &root);
    addRecorder(child, journal, "c");
    // Both kinds of Ref are taken while their targets live, to show that destroying the root
    // empties one to a child object and one to a component on it.
    engine::Ref<engine::SceneObject> childRef(child);
    engine::Ref<Recorder> recorderRef(child.getComponent<Recorder>());

    scene.world().destroy(root);
    EXPECT_TRUE(childRef) << "still there until the end of the frame";
    scene.runFrames(1);
    EXPECT_FALSE(childRef);
    EXPECT_FALSE(recorderRef);
    // The journal belongs to the test, so it can still be read when the recorder that wrote to it
    // is gone.
    EXPECT_EQ(journal.back(), "c.onDestroy");
    EXPECT_EQ(scene.world().objectCount(), 0);
}

TEST(Lifecycle, DestroyingOneComponentLeavesItsObject) {
    Journal journal;
    test::TestScene scene;
    engine::SceneObject& object = scene.addObject("A");
    Recorder& first = addRecorder(object, journal, "first");
    addRecorder(object, journal, "second");
    // `first` must not be used after the next frame, when its component is gone; the checks look
    // the remaining one up afresh.
    scene.world().destroy(first);
    scene.runFrames(1);
    ASSERT_NE(object.getComponent<Recorder>(), nullptr);
    EXPECT_EQ(object.getComponent<Recorder>()->label, "second");
    EXPECT_EQ(object.components().size(), 1u);
}

TEST(Lifecycle, DelayedDestroyWaitsForScaledTime) {
    test::TestScene scene(0.1);
    engine::SceneObject& object = scene.addObject("A");
    engine::Ref<engine::SceneObject> ref(object);
    scene.world().destroy(object, 0.5f);
    // The two checks stand at about 0.4 and 0.6, on either side of the 0.5 delay. A check at 0.5
    // itself would hang on how repeated steps of 0.1 round.
    scene.advance(0.4);
    EXPECT_TRUE(ref);
    scene.advance(0.2);
    EXPECT_FALSE(ref);
}

TEST(Lifecycle, TemplateTreeWakesTogetherAfterItIsBuilt) {
    test::TestScene scene;
    struct Wheel : engine::Component {
        int siblingsSeenInAwake = -1;
        void awake() override {
            // Counts the children of the parent at the moment of waking. Were each wheel woken as
            // soon as it was added, the first would see 1 and only the last 4.
            siblingsSeenInAwake = owner().parentObject()->transform().childCount();
        }
    };
    const engine::Template car{
        "Car", [](engine::SceneObject& root) {
            for (const char* name : {"FL", "FR", "RL", "RR"}) {
                engine::SceneObject::create(name, &root).addComponent<Wheel>();
            }
        }};
    // glm::quat takes w first, so (1, 0, 0, 0) is no rotation.
    engine::SceneObject& a =
        scene.world().instantiate(car, glm::vec3(1, 2, 3), glm::quat(1, 0, 0, 0));
    const auto wheels = a.getComponentsInChildren<Wheel>();
    // Stops the test on a wrong count, since the loop below would pass on an empty list without
    // checking anything.
    ASSERT_EQ(wheels.size(), 4u);
    for (const Wheel* w : wheels) {
        EXPECT_EQ(w->siblingsSeenInAwake, 4) << "awake saw the whole tree";
    }
    EXPECT_EQ(a.transform().position(), glm::vec3(1, 2, 3));
    EXPECT_EQ(a.name(), "Car");
}

TEST(Lifecycle, ComponentAddedDuringUpdateStartsNextFrameBeforeItsUpdate) {
    Journal journal;
    test::TestScene scene;
    struct Spawner : engine::Component {
        Journal* journal = nullptr;
        // Limits the spawner to one recorder; without it every frame would add another and the
        // second journal would hold more than one start.
        bool done = false;
        void update() override {
            if (!done) {
                done = true;
                // Adds to the very object whose update is running, so the world's list of
                // components changes in the middle of a frame.
                addRecorder(owner(), *journal, "late");
            }
        }
    };
    scene.addObject("S").addComponent<Spawner>([&](Spawner& s) { s.journal = &journal; });
    scene.runFrames(1);
    // Waking is immediate, but the newcomer gets no part of the current frame, not even the
    // lateUpdate still to come.
    EXPECT_EQ(journal, (Journal{"late.awake", "late.onEnable"}));
    scene.runFrames(1);
    EXPECT_EQ(journal, (Journal{"late.awake", "late.onEnable", "late.start", "late.fixedUpdate",
                                "late.update", "late.lateUpdate"}));
}

}  // namespace
