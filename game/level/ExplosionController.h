// game/level/ExplosionController.h
// An explosive prop: on Explode() its effect goes off where it stands, its loose parts fly apart
// from its centre and the parts that stand for the intact prop disappear.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace game {

class ExplosionController final : public engine::Component {
public:
    std::vector<engine::Ref<engine::SceneObject>> partsToExplode;  ///< each with a physics body
    std::vector<engine::Ref<engine::SceneObject>> partsToDeactive;
    engine::Ref<engine::SceneObject> particle;  ///< the explosion effect, activated on Explode

    static constexpr float kForce = 100.0f;           ///< N·s at the centre, as an impulse
    static constexpr float kRadius = 20.0f;           ///< m: the push fades to 0 there
    static constexpr float kUpwardsModifier = 20.0f;  ///< m the centre is lowered: parts fly up

    /// Sets the prop off; for scene events and the race's wrong-way crossing.
    void Explode();
};

}  // namespace game
