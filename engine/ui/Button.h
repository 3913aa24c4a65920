// engine/ui/Button.h
// A button: pressed and released over it (a click) while interactable, it calls its listeners.
#pragma once

#include "engine/system/ListenerList.h"
#include "engine/ui/Selectable.h"

namespace engine {

class Button final : public Selectable {
public:
    /// Called on the main thread during the frame's input step, in the order added.
    ListenerList<> onClick;

private:
    void clicked(const PointerEvent& event) override;
};

}  // namespace engine
