// engine/ui/Selectable.cpp
#include "engine/ui/Selectable.h"

#include "engine/ui/Graphic.h"
#include "engine/ui/PointerEvent.h"

namespace engine {

// Keeps the press, hover and focus flags of a widget and turns them into one state, which picks
// its graphic's tint at each layout. Disabled outranks pressed, and pressed outranks hover and
// focus. The pointer hooks pass an event on to the derived widget only while it is interactable.
Selectable::State Selectable::state() const {
    if (!isInteractable()) {
        return State::DISABLED;
    }
    if (m_pressed) {
        return State::PRESSED;
    }
    return (m_hovered || m_focused) ? State::HIGHLIGHTED : State::NORMAL;
}

void Selectable::onPointerDown(const PointerEvent& event) {
    if (!isInteractable()) {
        return;
    }
    // Set first, so that pressed() already finds isPressed() true.
    m_pressed = true;
    pressed(event);
}

void Selectable::onPointerDrag(const PointerEvent& event) {
    if (m_pressed && isInteractable()) {
        dragged(event);
    }
}

void Selectable::onPointerUp(const PointerEvent& event) {
    const bool wasPressed = m_pressed;
    // Cleared even if the widget stopped being interactable during the press; released() is then
    // skipped, as it is for an up without a press.
    m_pressed = false;
    if (wasPressed && isInteractable()) {
        released(event);
    }
}

void Selectable::onPointerClick(const PointerEvent& event) {
    if (isInteractable()) {
        clicked(event);
    }
}

// A widget hidden while held must not come back pressed.
void Selectable::onDisable() {
    m_pressed = false;
    m_hovered = false;
    m_focused = false;
}

void Selectable::prepareLayout() {
    Graphic* graphic = targetGraphic.get();
    if (!graphic) {
        graphic = getComponent<Graphic>();
    }
    if (graphic) {
        switch (state()) {
            case State::NORMAL:
                graphic->m_tint = colors.normal;
                break;
            case State::HIGHLIGHTED:
                graphic->m_tint = colors.highlighted;
                break;
            case State::PRESSED:
                graphic->m_tint = colors.pressed;
                break;
            case State::DISABLED:
                graphic->m_tint = colors.disabled;
                break;
        }
    }
    // Runs even without a graphic, so a slider's parts still follow its value.
    layoutParts();
}

}  // namespace engine
