// tests/platform/ads/MainThreadDispatcherTest.cpp
#include "platform/ads/MainThreadDispatcher.h"

#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "tests/platform/ads/AdNetworkFixture.h"

namespace {

using platform::MainThreadDispatcher;

// Checks that work posted from a thread is queued and run on the main thread when a scene frame
// drains the queue. Two tests use the base fixture's scene, while the last builds its own because
// it needs a post to arrive before any dispatcher is there.
class Dispatcher : public test::AdNetworkFixture {};

TEST_F(Dispatcher, RunsWorkFromOtherThreadsOnTheMainThreadInArrivalOrder) {
    std::vector<int> order;
    std::vector<bool> onMain;
    std::thread worker([&] {
        for (int i = 0; i < 3; ++i) {
            // The number is captured by value because the loop has moved on by the time the work
            // runs.
            MainThreadDispatcher::post([&, i] {
                order.push_back(i);
                onMain.push_back(MainThreadDispatcher::onMainThread());
            });
        }
        EXPECT_FALSE(MainThreadDispatcher::onMainThread());
    });
    // After the join all three posts are queued and the worker is gone, so the vectors can be read
    // without a race.
    worker.join();
    EXPECT_TRUE(order.empty());  // nothing runs where it was posted
    scene.runFrames(1);
    EXPECT_EQ(order, (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(onMain, (std::vector<bool>{true, true, true}));
}

TEST_F(Dispatcher, WorkPostedWhileDrainingWaitsForTheNextFrame) {
    int ran = 0;
    MainThreadDispatcher::post([&] {
        ++ran;
        MainThreadDispatcher::post([&] { ++ran; });
    });
    scene.runFrames(1);
    EXPECT_EQ(ran, 1);
    scene.runFrames(1);
    EXPECT_EQ(ran, 2);
}

TEST(DispatcherStart, KeepsWhatArrivesBeforeItWakes) {
    // Posting needs no scene, so the queue is emptied first to keep other work out of the count.
    MainThreadDispatcher::clear();
    int ran = 0;
    std::thread([&] { MainThreadDispatcher::post([&] { ++ran; }); }).join();
    test::TestScene scene;
    scene.add<MainThreadDispatcher>("Dispatcher");
    scene.runFrames(1);
    EXPECT_EQ(ran, 1);
}

}  // namespace
