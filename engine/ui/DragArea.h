// engine/ui/DragArea.h
// Marks a widget as a pointer target of its own (the steering wheel, a camera drag pad): every
// component on its object hears pointer down, drag, up and click, and so do these listeners.
#pragma once

#include "engine/core/Component.h"
#include "engine/system/ListenerList.h"
#include "engine/ui/PointerEvent.h"

namespace engine {

class DragArea final : public Component {
public:
    ListenerList<const PointerEvent&> onDown;
    ListenerList<const PointerEvent&> onDrag;
    ListenerList<const PointerEvent&> onUp;

    /// A pointer went down on it and has not come up yet.
    bool isHeld() const { return m_held; }

private:
    void onPointerDown(const PointerEvent& event) override;
    void onPointerDrag(const PointerEvent& event) override;
    void onPointerUp(const PointerEvent& event) override;
    void onDisable() override;

    bool m_held = false;
};

}  // namespace engine
