// tests/platform/ads/AdNetworkFixture.h
// A running world with the local ad network answering at once (latency 0) and the dispatcher on
// an object of its own; pump() lets the worker raise what is due, then runs a frame.
#pragma once

#include <gtest/gtest.h>

#include "engine/audio/AudioListener.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "platform/ads/AdNetwork.h"
#include "platform/ads/MainThreadDispatcher.h"
#include "tests/support/TestScene.h"

namespace test {

class AdNetworkFixture : public ::testing::Test {
protected:
    AdNetworkFixture() {
        platform::AdNetwork::shared().reset();
        platform::MainThreadDispatcher::clear();
        scene.world().addSystem(input);
        scene.add<platform::MainThreadDispatcher>("Dispatcher");
    }
    // Before any member goes: a handler the worker is raising may write into the test's own.
    void TearDown() override { platform::AdNetwork::shared().shutdown(); }
    ~AdNetworkFixture() override {
        scene.world().removeSystem(input);
        platform::MainThreadDispatcher::clear();
        engine::Input::reset();
        engine::AudioListener::setVolume(1.0f);
    }

    void setConditions(const platform::AdNetworkConditions& conditions) {
        platform::AdNetwork::shared().setConditions(conditions);
    }
    /// The worker raises what is due, the dispatcher hands it over, `frames` frames run.
    void pump(int frames = 1) {
        platform::AdNetwork::shared().settle();
        scene.runFrames(frames);
    }
    /// Presses `key` for one frame (the overlay reads it), then lets it go.
    void tap(engine::Key key) {
        engine::Input::pressKey(key);
        scene.runFrames(1);
        engine::Input::releaseKey(key);
        scene.runFrames(1);
    }

    TestScene scene;
    engine::InputSystem input;
};

}  // namespace test
