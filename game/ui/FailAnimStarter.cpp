// game/ui/FailAnimStarter.cpp
#include "game/ui/FailAnimStarter.h"

#include "engine/core/SceneObject.h"
#include "game/ui/failedanim.h"

namespace game {

void FailAnimStarter::onEnable() {
    if (!anim) {
        return;
    }
    for (const auto& element : anim->stars) {
        if (element) {
            element->setActive(false);
        }
    }
    // The count returns to 0 before Activation, so the sequence does not resume where the last
    // opening left it.
    anim->count = 0;
    anim->Activation();
}

}  // namespace game
