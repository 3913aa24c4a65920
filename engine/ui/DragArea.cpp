// engine/ui/DragArea.cpp
#include "engine/ui/DragArea.h"

namespace engine {

// Remembers whether a pointer is held and passes down, drag and up to the listeners, updating the
// flag before they run.
void DragArea::onPointerDown(const PointerEvent& event) {
    m_held = true;
    onDown.notify(event);
}

void DragArea::onPointerDrag(const PointerEvent& event) {
    onDrag.notify(event);
}

void DragArea::onPointerUp(const PointerEvent& event) {
    m_held = false;
    onUp.notify(event);
}

// Ends the hold without notifying onUp.
void DragArea::onDisable() {
    m_held = false;
}

}  // namespace engine
