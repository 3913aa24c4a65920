// game/level/HurdleCollider.h
// A counting obstacle: a contact with a vehicle-controller car opens a 3 s grace period, warns,
// blinks and counts towards the collision limit; the limit wrecks the run.
#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Material;
class MeshRenderer;
}  // namespace engine

namespace game {

class MaterialBlinkFx;

class HurdleCollider final : public engine::Component {
public:
    std::shared_ptr<engine::Material> killedMat;         ///< optional hit material
    engine::Ref<game::MaterialBlinkFx> MaterialBlinkFx;  ///< optional second blink
    engine::Ref<engine::MeshRenderer> meshRenderer;      ///< taken again at every counted hit
    std::shared_ptr<engine::Material> mat;               ///< its material at that hit

    void DoOnCollision();
    void AllowNextCollision();
    void gameOver();

private:
    void onCollisionEnter(const engine::Collision& contact) override;
    engine::Routine emissionBlink();
    engine::Routine materialBlink();
};

}  // namespace game
