// game/fx/EnableDisableEvent.cpp
#include "game/fx/EnableDisableEvent.h"

namespace game {

// Passes the component's enable and disable callbacks on to two separate listener lists.
void EnableDisableEvent::onEnable() {
    OnEnableEvent.notify();
}

void EnableDisableEvent::onDisable() {
    OnDisableEvent.notify();
}

}  // namespace game
