// tests/engine/time/TimeTest.cpp
// Fixed steps, the frame cap, delayed calls and timed routines on scaled and real time.
#include "engine/time/Time.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Component.h"
#include "tests/support/TestScene.h"

namespace {

// Counts the fixed steps a scene runs.
struct StepCounter : engine::Component {
    int steps = 0;
    void fixedUpdate() override { ++steps; }
};

TEST(FixedStep, StepsPerFrameFollowScaledTime) {
    struct Case {
        const char* why;
        double frameDelta;
        float timeScale;
        int frames;
        int expectedSteps;
    };
    // The expected steps are the scaled time divided by 0.02 s. At 60 Hz, 60 frames make 1 s and
    // so 50 steps; at scale 0.001, 1000 frames of 0.02 s make 0.02 s and so one step. Three
    // stalled frames count as 0.999 s, which is just short of the 50th step.
    const Case cases[] = {
        {"one step per 0.02 s frame", 0.02, 1.0f, 50, 50},
        {"60 Hz: 5 steps every 6 frames", 1.0 / 60.0, 1.0f, 60, 50},
        {"30 Hz: 5 steps every 3 frames", 1.0 / 30.0, 1.0f, 30, 50},
        {"half speed halves the steps", 0.02, 0.5f, 100, 50},
        {"paused at 0.001: one step per 20 s of frames", 0.02, 0.001f, 1000, 1},
        {"a 1 s stall counts as 0.333 s", 1.0, 1.0f, 3, 49},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        // A new scene for each case, so a part of a step left over from one case cannot add to the
        // next.
        test::TestScene scene(c.frameDelta);
        scene.setTimeScale(c.timeScale);
        auto& counter = scene.add<StepCounter>("Counter");
        scene.runFrames(c.frames);
        EXPECT_EQ(counter.steps, c.expectedSteps);
    }
}

TEST(FixedStep, DeltaTimeIsTheStepInsideFixedUpdateAndCappedOutside) {
    // Each frame takes 1 s, well above the cap, so the capped and the real time can be told apart.
    test::TestScene scene(1.0);
    struct Probe : engine::Component {
        float inFixed = 0.0f;
        float inUpdate = 0.0f;
        // Runs several times in the one frame, as 0.333 s holds 16 steps of 0.02 s; the field
        // keeps the value of the last.
        void fixedUpdate() override { inFixed = engine::Time::deltaTime(); }
        void update() override { inUpdate = engine::Time::deltaTime(); }
    };
    auto& probe = scene.add<Probe>("Probe");
    scene.runFrames(1);
    EXPECT_FLOAT_EQ(probe.inFixed, 0.02f);
    EXPECT_FLOAT_EQ(probe.inUpdate, 0.333f);
    EXPECT_DOUBLE_EQ(engine::Time::realtimeSinceStartup(), 1.0) << "real time is not capped";
}

struct Invoker : engine::Component {
    std::vector<std::string> calls;
};

TEST(DelayedCalls, RunOnScaledTimeInDueOrderAndCancelByName) {
    test::TestScene scene(0.1);
    auto& c = scene.add<Invoker>("I");
    // B is registered before A but due later, so the expected order A, B can only come from the
    // due times.
    c.invoke("B", 0.5f, [&] { c.calls.push_back("B"); });
    c.invoke("A", 0.2f, [&] { c.calls.push_back("A"); });
    c.invoke("Cancelled", 0.3f, [&] { c.calls.push_back("Cancelled"); });
    EXPECT_TRUE(c.isInvoking("Cancelled"));
    c.cancel("Cancelled");
    EXPECT_FALSE(c.isInvoking("Cancelled"));
    // Without a name the question is whether any call is pending; A and B still are.
    EXPECT_TRUE(c.isInvoking());
    scene.advance(1.0);
    EXPECT_EQ(c.calls, (std::vector<std::string>{"A", "B"}));
    EXPECT_FALSE(c.isInvoking());
}

TEST(DelayedCalls, RepeatingCallRepeatsUntilCancelled) {
    test::TestScene scene(0.1);
    auto& c = scene.add<Invoker>("I");
    // With a delay of 0 the first call comes in the next frame, not inside invokeRepeating itself.
    c.invokeRepeating("Tick", 0.0f, 0.3f, [&] { c.calls.push_back("t"); });
    scene.advance(1.0);  // at 0.1, 0.4, 0.7, 1.0
    EXPECT_EQ(c.calls.size(), 4u);
    c.cancel("Tick");
    // A second full second, in which the call would have been due again at 1.3 s had it not been
    // cancelled.
    scene.advance(1.0);
    EXPECT_EQ(c.calls.size(), 4u);
}

TEST(DelayedCalls, DestroyedOwnerNeverCalls) {
    test::TestScene scene(0.1);
    bool called = false;
    auto& c = scene.add<Invoker>("I");
    c.invoke("Late", 0.5f, [&] { called = true; });
    // Destroyed while the call is still pending; the following 1 s goes well past its due time of
    // 0.5 s.
    scene.world().destroy(c.owner());
    scene.advance(1.0);
    EXPECT_FALSE(called);
}

// Two routines that differ only in the clock they wait on. Both note the real time on waking, so
// the results can be compared directly.
struct Waiter : engine::Component {
    std::vector<double> resumedAt;  // s of real time since start-up
    engine::Routine waitScaled(float s) {
        co_await engine::WaitForSeconds{s};
        resumedAt.push_back(engine::Time::realtimeSinceStartup());
    }
    engine::Routine waitReal(float s) {
        co_await engine::WaitForSecondsRealtime{s};
        resumedAt.push_back(engine::Time::realtimeSinceStartup());
    }
};

TEST(Pause, ScaledWaitsCrawlWhileRealTimeWaitsRunAtFullSpeed) {
    test::TestScene scene(0.1);
    scene.setTimeScale(0.001f);
    auto& w = scene.add<Waiter>("W");
    bool invoked = false;
    w.invoke("Later", 1.0f, [&] { invoked = true; });
    w.startRoutine(w.waitScaled(1.0f));
    w.startRoutine(w.waitReal(1.0f));
    // 10 s of real time are only 0.01 s of scaled time, so the real wait of 1 s ends while the
    // scaled wait and the delayed call have barely begun.
    scene.advance(10.0);
    ASSERT_EQ(w.resumedAt.size(), 1u) << "only the real-time wait is over";
    EXPECT_NEAR(w.resumedAt[0], 1.0, 0.05);
    EXPECT_FALSE(invoked);

    // The waits already under way are not restarted; their remaining time now passes at full
    // speed.
    scene.setTimeScale(1.0f);
    scene.advance(1.1);  // 10 s at 0.001 gave 0.01 s of scaled time; 0.99 s remain
    EXPECT_EQ(w.resumedAt.size(), 2u);
    EXPECT_TRUE(invoked);
}

// Notes each stage it reaches, so the last entry tells which wait the routine is held at.
struct Sequencer : engine::Component {
    std::vector<std::string> steps;
    bool gate = false;
    engine::Routine inner() {
        steps.push_back("inner begins");
        co_await engine::NextFrame{};
        steps.push_back("inner ends");
    }
    engine::Routine outer() {
        steps.push_back("outer begins");
        co_await inner();
        steps.push_back("after inner");
        // The condition reads the gate through this, so the component has to live as long as the
        // routine waits.
        co_await engine::WaitUntil{[this] { return gate; }};
        steps.push_back("gate open");
        co_await engine::WaitForFixedUpdate{};
        steps.push_back("after a fixed step");
    }
};

TEST(Routines, AwaitNestedRoutinesConditionsAndFixedSteps) {
    test::TestScene scene(0.02);
    auto& s = scene.add<Sequencer>("S");
    s.startRoutine(s.outer());
    EXPECT_EQ(s.steps, (std::vector<std::string>{"outer begins", "inner begins"}))
        << "runs at once up to its first wait";
    // The inner routine needs one frame to finish and hand back to the outer one. The further
    // frames show that the closed gate holds it there.
    scene.runFrames(3);
    EXPECT_EQ(s.steps.back(), "after inner");
    s.gate = true;
    scene.runFrames(1);
    EXPECT_EQ(s.steps.back(), "gate open");
    // At 0.02 s per frame there is one fixed step in each, so a single frame is enough to end the
    // last wait.
    scene.runFrames(1);
    EXPECT_EQ(s.steps.back(), "after a fixed step");
    EXPECT_EQ(scene.world().routines().runningCount(), 0);
}

// A routine that never ends by itself, so it stops only when something from outside ends it.
struct Looper : engine::Component {
    int ticks = 0;
    bool cleanedUp = false;
    engine::Routine loop() {
        // Its destructor runs when the suspended routine is destroyed, which makes that moment
        // visible from outside. It writes through a pointer into the component, so the component
        // must still exist then.
        struct Guard {
            bool* flag;
            ~Guard() { *flag = true; }
        } guard{&cleanedUp};
        while (true) {
            co_await engine::NextFrame{};
            ++ticks;
        }
    }
};

TEST(Routines, EndWhenTheirObjectIsDeactivatedOrDestroyedButNotWhenDisabled) {
    test::TestScene scene;
    engine::SceneObject& parent = scene.addObject("Parent");
    auto& a = scene.addObject("A", &parent).addComponent<Looper>();
    a.startRoutine(a.loop());
    // Starting runs the loop only up to its first wait, before any tick is counted, so two frames
    // give exactly two ticks.
    scene.runFrames(2);
    EXPECT_EQ(a.ticks, 2);

    a.setEnabled(false);
    scene.runFrames(1);
    EXPECT_EQ(a.ticks, 3) << "a disabled component keeps its routines";

    parent.setActive(false);  // cascades to the child
    EXPECT_TRUE(a.cleanedUp) << "the routine's frame is gone, its locals destroyed";
    scene.runFrames(2);
    EXPECT_EQ(a.ticks, 3);

    // Drops earlier messages, so the count below covers only the refused start.
    scene.log().clear();
    EXPECT_FALSE(a.startRoutine(a.loop()));
    EXPECT_EQ(scene.log().countContaining("is inactive"), 1);

    parent.setActive(true);
    auto& b = scene.add<Looper>("B");
    b.startRoutine(b.loop());
    scene.world().destroy(b.owner());
    scene.runFrames(1);
    // Covers both loopers: B's routine ended with its object, and A's did not come back when the
    // parent was made active again.
    EXPECT_EQ(scene.world().routines().runningCount(), 0);
}

TEST(Routines, StopByHandleAndRealTimeLoopEndsInTheFrameTheTimeIsReached) {
    test::TestScene scene(0.25);
    struct Countdown : engine::Component {
        // Negative until the routine has finished, so a loop that never ends cannot pass for one
        // that ended at 0.
        double endedAt = -1.0;
        engine::Routine run() {
            // With frames of 0.25 s the loop sees 0.25, 0.5, 0.75 and then 1.0, where the
            // comparison fails and it ends. These values are exact in binary, so the test can ask
            // for exactly 1.0.
            const double end = engine::Time::realtimeSinceStartup() + 1.0;
            while (engine::Time::realtimeSinceStartup() < end) {
                co_await engine::NextFrame{};
            }
            endedAt = engine::Time::realtimeSinceStartup();
        }
    };
    // Scaled time almost stands still, so only the real clock can end the countdown in time.
    scene.setTimeScale(0.001f);
    auto& c = scene.add<Countdown>("C");
    c.startRoutine(c.run());
    auto& l = scene.add<Looper>("L");
    const engine::RoutineHandle h = l.startRoutine(l.loop());
    scene.runFrames(1);
    // One frame has given one tick; the count must stay at 1 through the 2 s that follow.
    l.stopRoutine(h);
    scene.advance(2.0);
    EXPECT_DOUBLE_EQ(c.endedAt, 1.0);
    EXPECT_EQ(l.ticks, 1);
}

}  // namespace
