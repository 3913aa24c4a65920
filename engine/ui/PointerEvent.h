// engine/ui/PointerEvent.h
// What a widget hears of a finger or the mouse: where it is, where it went down, and which
// objects it hit. Delivered through the pointer hooks of Component by the interface system.
#pragma once

#include <cstdint>

#include <glm/vec2.hpp>

namespace engine {

class SceneObject;

struct PointerEvent {
    static constexpr std::int64_t kMouse = -1;       ///< pointerId of the mouse
    static constexpr std::int64_t kScripted = -100;  ///< of UiSystem::click, drag and pressCenter

    std::int64_t pointerId = kMouse;  ///< a touch id, kMouse or kScripted
    glm::vec2 position{0.0f};         ///< window px from the top left, y down
    /// The same point from the BOTTOM left, y up: the screen convention of the game's design
    /// (screen-up is (0, 1)).
    glm::vec2 screenPosition{0.0f};
    glm::vec2 delta{0.0f};          ///< window px moved since the previous event of this pointer
    glm::vec2 pressPosition{0.0f};  ///< window px from the top left, where it went down
    /// The raycast-target widget under the pointer now (nullptr: nothing); valid during the call.
    SceneObject* hit = nullptr;
    /// The object that received the press, which also hears drag and up; valid during the call.
    SceneObject* pressed = nullptr;
};

}  // namespace engine
