// game/level/TriggerStayCallBack.cpp
#include "game/level/TriggerStayCallBack.h"

#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "game/level/ModernFinish.h"

namespace game {

void TriggerStayCallBack::start() {
    // Only a warning, because onTriggerStay tests the reference again and returns without a bay.
    if (!ModernFinish) {
        engine::Log::warn("TriggerStayCallBack " + owner().path() + ": no parking bay set");
    }
}

// Stays, not entries: a car already inside when the sensor wakes still counts.
void TriggerStayCallBack::onTriggerStay(engine::Collider& other) {
    if (!other.hasTag("PlayerCollider")) {
        return;
    }
    // Set before the bay is looked up, so it records the car even when no bay is wired.
    triggerType = true;
    game::ModernFinish* bay = ModernFinish.get();
    if (!bay) {
        return;
    }
    switch (triggerSide) {
        case TriggerSide::Right:
            bay->rightTrigger = true;
            break;
        case TriggerSide::Left:
            bay->leftTrigger = true;
            break;
        case TriggerSide::Front:
            bay->frontTrigger = true;
            break;
    }
    // Called after this side's flag is set, so the bay sees it, and again on every stay callback
    // while the car remains inside.
    bay->PlayerReached();
}

}  // namespace game
