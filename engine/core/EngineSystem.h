// engine/core/EngineSystem.h
// An engine area that takes part in the frame (input, physics, interface, rendering, audio). The
// World calls the registered systems at their points of the frame, in registration order.
#pragma once

namespace engine {

class EngineSystem {
public:
    virtual ~EngineSystem() = default;

    /// 1. Input events and pointer events, before any step or update.
    virtual void processInput() {}
    /// 2. Once per fixed step, after fixedUpdate: step the simulation, deliver its callbacks.
    virtual void physicsStep(float /*stepSeconds*/) {}
    /// 4. After lateUpdate: rebuild meshes, lay out the interface, then draw.
    virtual void beforeRender() {}
    virtual void render() {}
    /// 5. After the frame's destroys and scene switch.
    virtual void endOfFrame() {}
};

}  // namespace engine
