// game/ui/StartHider.cpp
#include "game/ui/StartHider.h"

#include "engine/core/SceneObject.h"
#include "engine/physics/Collider.h"

namespace game {

void StartHider::onTriggerEnter(engine::Collider& other) {
    if (other.owner().compareTag("PlayerCollider")) {
        // Switches off the object holding this component, not the car that entered; nothing in
        // this class turns it back on.
        owner().setActive(false);
    }
}

}  // namespace game
