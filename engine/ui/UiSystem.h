// engine/ui/UiSystem.h
// The interface's part of the frame. At input time it lays the canvases out (unless nothing the
// layout reads changed since the latest, UiLayout::isCurrent) and turns the mouse and touches of
// engine::Input into pointer events for the topmost widget under them; before rendering it lays
// out again and builds the draw list. The same runs headless, so tests and
// scripts can press a button by its object path. Register it after the InputSystem.
//
// Pointer rules: a press goes to the nearest object, from the widget hit upwards, carrying an
// active Button, Toggle, Slider or DragArea; every active component of that object hears the
// down, each drag and the up, and a click when the pointer comes up over the same object. A
// raycast-target graphic with no such object above it swallows the press.
//
// After the pointers, each enabled UiNavigator of this world moves its keyboard and pad focus,
// so its presses take the same path in the same step.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/core/EngineSystem.h"
#include "engine/core/Ref.h"
#include "engine/ui/PointerEvent.h"
#include "engine/ui/UiDrawList.h"
#include "engine/ui/UiGeometry.h"
#include "engine/ui/UiLayout.h"

namespace engine {

class SceneObject;
class World;

/// What came of an automated click or drag: why not, if it could not be done.
struct [[nodiscard]] UiActionResult {
    bool ok = false;
    std::string reason;  ///< empty when ok
    explicit operator bool() const { return ok; }
};

/// A widget a press could reach now: an object with an interactable Selectable.
struct UiPressable {
    SceneObject* object = nullptr;
    glm::vec2 center{0.0f};  ///< of its rectangle, window px from the top left
    UiRect bounds;           ///< its rectangle's bounding box, window px
};

class UiSystem final : public EngineSystem {
public:
    explicit UiSystem(World& world);
    ~UiSystem() override;
    UiSystem(const UiSystem&) = delete;
    UiSystem& operator=(const UiSystem&) = delete;

    /// The interface system of `world`, or nullptr when it has none.
    static UiSystem* of(const World& world);

    /// Read mouse and touches from engine::Input each frame (on by default).
    bool readsInput = true;

    /// Lay out again after the frame's hooks and build the draw list before rendering. Off where
    /// nothing is drawn (a game without a window): the input step still lays out every frame in
    /// which something it reads changed, and every automated press lays out.
    bool draws = true;

    /// This frame's draw list, built in beforeRender; the renderer reads it in render.
    const UiDrawList& drawList() const { return m_drawList; }
    /// Lays out now, for the window size in engine::Screen.
    void layout();
    const UiLayout& currentLayout() const { return m_layout; }

    // [SECTION] Pointer events (px from the top left of the interface's area), delivered at once
    void pointerDown(std::int64_t pointerId, glm::vec2 position);
    void pointerMove(std::int64_t pointerId, glm::vec2 position);
    void pointerUp(std::int64_t pointerId, glm::vec2 position);
    /// The topmost raycast-target widget at `position`, per the latest layout.
    SceneObject* objectAt(glm::vec2 position) const;
    /// The object a press at `position` would go to, per the latest layout.
    SceneObject* receiverAt(glm::vec2 position) const;
    /// The objects at or below `root` with an active, interactable Selectable that a press at
    /// the centre of their rectangle would reach, per the latest layout, in draw order.
    std::vector<UiPressable> pressablesUnder(const SceneObject& root) const;
    /// Presses and releases at the centre of the laid-out `target` through the same path as a
    /// finger, if the press would reach it (or the widget it belongs to); per the latest layout.
    UiActionResult pressCenter(SceneObject& target);

    // [SECTION] Automation for tests and scripts: by object path ("Canvas/Menu/Play")
    /// Lays out, then presses and releases at the centre of the active object's rectangle through
    /// the same path as a finger, if the press would reach it (or the widget it belongs to).
    UiActionResult click(std::string_view objectPath);
    /// As click, but goes down at `from`, moves in `steps` to `to` and comes up there (window px).
    UiActionResult drag(std::string_view objectPath, glm::vec2 from, glm::vec2 to, int steps = 8);
    /// The object's rectangle in window px after a fresh layout; nullopt when it is not active
    /// or not on a canvas.
    std::optional<UiRect> rectOf(std::string_view objectPath);

private:
    void processInput() override;
    void beforeRender() override;

    struct Pointer {
        Ref<SceneObject> pressed;
        glm::vec2 pressPosition{0.0f};
        glm::vec2 lastPosition{0.0f};
    };
    enum class Hook { DOWN, DRAG, UP, CLICK };

    SceneObject* receiverFor(SceneObject* hit) const;
    void deliver(SceneObject& receiver, Hook hook, const PointerEvent& event);
    PointerEvent makeEvent(std::int64_t pointerId, glm::vec2 position, const Pointer& p,
                           SceneObject* hit) const;
    void readInput();
    void updateHover(glm::vec2 mouse);
    /// Checks that a press at `point` would reach `target`; the reason if not.
    std::optional<std::string> checkReachable(SceneObject& target, glm::vec2 point) const;
    UiActionResult findLaidOut(std::string_view objectPath, SceneObject*& outObject);

    World& m_world;
    UiLayout m_layout;
    UiDrawList m_drawList;
    std::map<std::int64_t, Pointer> m_pointers;
    Ref<SceneObject> m_hovered;
    bool m_mouseHeld = false;
};

}  // namespace engine
