// engine/ui/Selectable.h
// The base of the widgets a player presses (buttons, toggles, sliders): whether it reacts, and
// the tint its graphic takes when normal, under the mouse or the keyboard focus, held down, or
// not interactable. The tint applies at once (no fade).
#pragma once

#include <glm/vec4.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {

class Graphic;

struct ColorBlock {
    glm::vec4 normal{1.0f};
    glm::vec4 highlighted{0.96f, 0.96f, 0.96f, 1.0f};
    glm::vec4 pressed{0.78f, 0.78f, 0.78f, 1.0f};
    glm::vec4 disabled{0.78f, 0.78f, 0.78f, 0.5f};
};

class Selectable : public Component {
public:
    enum class State { NORMAL, HIGHLIGHTED, PRESSED, DISABLED };

    bool interactable = true;
    /// The graphic tinted by the state; unset: the first Graphic on this object.
    Ref<Graphic> targetGraphic;
    ColorBlock colors;

    /// Interactable and active: presses do something.
    bool isInteractable() const { return interactable && isActiveAndEnabled(); }
    State state() const;
    bool isPressed() const { return m_pressed; }
    /// The mouse rests over it.
    bool isHovered() const { return m_hovered; }
    /// A UiNavigator shows its focus on it: it looks as under the mouse.
    bool isFocused() const { return m_focused; }

protected:
    Selectable() = default;

    // What a press does, for the widget built on this; called only while interactable.
    virtual void pressed(const PointerEvent& /*event*/) {}
    virtual void dragged(const PointerEvent& /*event*/) {}
    virtual void released(const PointerEvent& /*event*/) {}
    virtual void clicked(const PointerEvent& /*event*/) {}

private:
    friend class UiLayout;
    friend class UiNavigator;
    friend class UiSystem;

    void onPointerDown(const PointerEvent& event) override;
    void onPointerDrag(const PointerEvent& event) override;
    void onPointerUp(const PointerEvent& event) override;
    void onPointerClick(const PointerEvent& event) override;
    void onDisable() override;

    /// Called by every layout before the widget's children are placed: apply the tint, and let a
    /// slider move its fill and handle.
    void prepareLayout();
    virtual void layoutParts() {}

    bool m_pressed = false;
    bool m_hovered = false;  // set by the interface system from the mouse
    bool m_focused = false;  // set by a navigator while its focus ring shows here
};

}  // namespace engine
