// tests/support/TestScene.h
// A running world for tests: objects and components added straight into its active scene, time
// moved by whole frames of a fixed delta, and every log line captured.
#pragma once

#include <string>

#include "engine/core/HeadlessRunner.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"

namespace test {

class TestScene {
public:
    explicit TestScene(double frameDelta = engine::HeadlessRunner::kDefaultFrameDelta)
        : m_runner(m_world, frameDelta) {}

    engine::World& world() { return m_world; }
    engine::HeadlessRunner& runner() { return m_runner; }
    engine::LogCapture& log() { return m_log; }

    engine::SceneObject& addObject(std::string name, engine::SceneObject* parent = nullptr) {
        return m_world.createObject(std::move(name), parent);
    }
    template <class T>
    T& add(std::string objectName) {
        return addObject(std::move(objectName)).addComponent<T>();
    }

    void setTimeScale(float scale) { m_world.clock().setTimeScale(scale); }
    /// Runs the frames that cover `seconds` of real time.
    void advance(double seconds) { m_runner.advance(seconds); }
    void runFrames(int count) { m_runner.runFrames(count); }

private:
    engine::LogCapture m_log;  // first, so it hears the world's shutdown too
    engine::World m_world;
    engine::HeadlessRunner m_runner;
};

}  // namespace test
