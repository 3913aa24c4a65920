// engine/input/InputSystem.h
// Rolls the input state at the start of every frame, so this frame's presses and releases are
// known to every component. The window feeds it events; headless, tests and scripts do.
#pragma once

#include "engine/core/EngineSystem.h"

namespace engine {

class InputSystem final : public EngineSystem {
public:
    InputSystem();
    ~InputSystem() override;

private:
    void processInput() override;
};

}  // namespace engine
