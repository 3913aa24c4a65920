// engine/input/InputSystem.cpp
#include "engine/input/InputSystem.h"

#include "engine/input/Input.h"

namespace engine {

// Resets the shared input state at both ends of its life and begins each input frame.
InputSystem::InputSystem() {
    Input::reset();
}

InputSystem::~InputSystem() {
    Input::reset();
}

void InputSystem::processInput() {
    Input::beginFrame();
}

}  // namespace engine
