// game/fx/SelfDecativator.cpp
#include "game/fx/SelfDecativator.h"

#include "engine/core/SceneObject.h"

namespace game {

void SelfDecativator::onEnable() {
    invoke("Deactive", deactiveTime, [this] { Deactive(); });
}

// Hidden early by someone else, the pending call goes: left, it would cut the next showing short.
void SelfDecativator::onDisable() {
    cancel("Deactive");
}

void SelfDecativator::Deactive() {
    owner().setActive(false);
}

}  // namespace game
