// game/fx/animoff.cpp
#include "game/fx/animoff.h"

#include "engine/anim/Animation.h"

namespace game {

void animoff::onEnable() {
    invoke("stopanim", kPlayTime, [this] { stopanim(); });
}

// The pending call goes with the object: left, it would switch off the animation of the next
// showing before its 2 s were up.
void animoff::onDisable() {
    cancel("stopanim");
    if (auto* animation = getComponent<engine::Animation>()) {
        animation->setEnabled(true);
    }
}

void animoff::stopanim() {
    if (auto* animation = getComponent<engine::Animation>()) {
        animation->setEnabled(false);
    }
}

}  // namespace game
