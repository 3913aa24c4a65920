// game/level/PropesActivator.cpp
#include "game/level/PropesActivator.h"

#include "engine/core/SceneObject.h"
#include "engine/physics/Collider.h"

namespace game {

// Lists the colliders below this object and switches their objects off in awake; ActivateProps
// later walks the same list, skipping references that have become empty.
void PropesActivator::awake() {
    instance = this;
    props.clear();
    for (engine::Collider* collider : owner().getComponentsInChildren<engine::Collider>(true)) {
        props.emplace_back(collider);
        collider->owner().setActive(false);
    }
}

void PropesActivator::onDestroy() {
    // Another holder may have replaced this one; its pointer must survive.
    if (instance == this) {
        instance = nullptr;
    }
}

void PropesActivator::ActivateProps() {
    for (const engine::Ref<engine::Collider>& prop : props) {
        if (prop) {
            prop->owner().setActive(true);
        }
    }
}

}  // namespace game
