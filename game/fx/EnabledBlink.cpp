// game/fx/EnabledBlink.cpp
#include "game/fx/EnabledBlink.h"

#include "engine/ui/Graphic.h"

namespace game {

// Endless loop that ends only when its routine is stopped; stopped in the hidden half, it leaves
// the widget disabled.
engine::Routine blinkEnabled(engine::Ref<engine::Graphic> widget, float wait) {
    while (true) {
        if (widget) {
            widget->setEnabled(true);
        }
        co_await engine::WaitForSeconds{wait};
        // Checked again because the widget can go during the wait.
        if (widget) {
            widget->setEnabled(false);
        }
        co_await engine::WaitForSeconds{wait};
    }
}

}  // namespace game
