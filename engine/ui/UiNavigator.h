// engine/ui/UiNavigator.h
// Keyboard and gamepad focus for the widgets of one canvas, so a menu plays without a mouse.
// Add it to a canvas object (menus only: a level's screens keep their own keys). Every frame,
// in the interface's input step after the pointers, it takes as candidates the buttons, toggles
// and sliders at or below its object that a press at their centre would reach (a popup's dim
// layer leaves only the popup's), and:
//   - Up / Down / Left / Right, the d-pad or the left stick past half way move the focus to the
//     nearest candidate that way: its centre beyond the focused widget's edge, the distance along
//     counted once and the offset across twice. None there: it stays (no wrap). Held, they
//     repeat after firstRepeatDelay, then every repeatInterval, on real time (a paused game's
//     menus too).
//   - Left / Right on a focused slider step its value instead.
//   - Enter, Space or pad A press the focused widget as a click at its centre would.
//   - A ring (the child "FocusRing", kept the last sibling) drawn over everything on the canvas
//     shows the focus, and the focused widget looks as under the mouse. The mouse moving, a
//     button of it or a touch going down hide both: the pointer takes over. The next navigation
//     key shows them again where they were, without moving or pressing.
//   - A widget of `pressedByEnter` shows the Enter key on itself: while the ring does not show,
//     Enter presses the first of them that is a candidate at once, as its key cap promises,
//     instead of showing the focus first. With the ring shown, Enter presses the focus.
//   - With no focus (or the focused widget gone, covered or not interactable), the first key
//     focuses the first candidate of `preferred`, else the candidate nearest the top left. While
//     the ring shows, losing the focus moves it at once: back to the latest earlier focus that
//     is a candidate again (the button that opened a popup, once it closes), else as above.
// Escape and pad B are not read here: they are the game's back action.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/UiSystem.h"

namespace engine {

class Image;
class RectTransform;
class SceneObject;
class World;

class UiNavigator final : public Component {
public:
    enum class Direction { UP, DOWN, LEFT, RIGHT };

    /// Objects to focus first, in priority order (the start panel's Play, each popup's OK): the
    /// first that is a candidate wins.
    std::vector<Ref<SceneObject>> preferred;
    /// Widgets that show the Enter key on them (Play, each popup's main button), in priority
    /// order: Enter presses the first that is a candidate, unless the ring shows another focus.
    std::vector<Ref<SceneObject>> pressedByEnter;
    float firstRepeatDelay = 0.35f;  ///< s of real time a direction is held before it repeats
    float repeatInterval = 0.12f;    ///< s of real time between repeats after that
    glm::vec4 ringColor{1.0f, 0.84f, 0.16f, 1.0f};  ///< straight-alpha RGBA
    float ringMargin = 8.0f;  ///< canvas units the ring stands out around the widget

    /// The focused object, or nullptr. Checked against the candidates every frame.
    SceneObject* focused() const { return m_focus.get(); }
    /// The ring's object, a child of this one ("FocusRing"); active only while it shows.
    SceneObject* ring() const { return m_ring.get(); }
    /// Focuses `target` and shows the ring, if it is a candidate now (after a fresh layout).
    UiActionResult focus(SceneObject& target);
    /// As a navigation key would: focuses the nearest candidate that way, or shows the focus
    /// first if none shows.
    void move(Direction direction);
    /// Presses and releases the focused widget at its centre, through the pointer path.
    UiActionResult press();

private:
    friend class UiSystem;

    /// The interface system's input step: runs every enabled navigator of `world`.
    static void navigateAll(UiSystem& system, const World& world);

    void awake() override;
    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;

    /// The interface system of this world; logs when there is none (a set-up fault).
    UiSystem* interfaceSystem() const;
    std::string noSystemMessage() const;
    void navigate(UiSystem& system);
    bool pointerTookOver();
    std::optional<Direction> directionThisFrame();
    std::optional<Direction> heldDirection() const;
    void revealOrMove(const std::vector<UiPressable>& candidates, std::optional<Direction> dir);
    /// Drops a focus that is no longer a candidate; moves it at once if the ring shows.
    void checkFocus(const std::vector<UiPressable>& candidates);
    SceneObject* fallback(const std::vector<UiPressable>& candidates) const;
    /// The first of `list` that is a candidate, or nullptr.
    static SceneObject* firstCandidate(const std::vector<Ref<SceneObject>>& list,
                                       const std::vector<UiPressable>& candidates);
    void setFocus(SceneObject* target);
    void setShown(bool shown);
    /// The look of the focus on the object's widgets (as under the mouse).
    static void showFocusOn(SceneObject* object, bool on);
    void placeRing(const UiSystem& system);

    Ref<SceneObject> m_focus;
    std::vector<Ref<SceneObject>> m_history;  // earlier focuses, oldest first
    Ref<SceneObject> m_ring;
    Ref<RectTransform> m_ringRect;
    Ref<Image> m_ringImage;
    bool m_shown = false;
    std::optional<glm::vec2> m_lastMouse;
    std::optional<Direction> m_held;  // the direction held last frame
    float m_repeatIn = 0.0f;          // s of real time until the held direction repeats
};

}  // namespace engine
