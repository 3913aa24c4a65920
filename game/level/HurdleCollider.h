// game/level/HurdleCollider.h
// A counting obstacle: a contact with a vehicle-controller car opens a 3 s grace period, warns,
// blinks and counts towards the collision limit; the limit wrecks the run.
#pragma once

#include <deque>
#include <memory>
#include <vector>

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
    /// The hurdle's first renderer (its own, else its model's first part) and that renderer's
    /// material at the last counted hit; every part of the model blinks alike.
    engine::Ref<engine::MeshRenderer> meshRenderer;
    std::shared_ptr<engine::Material> mat;

    void DoOnCollision();
    void AllowNextCollision();
    void gameOver();

private:
    /// One renderer of the hurdle and its material as of the last counted hit.
    struct Part {
        engine::Ref<engine::MeshRenderer> renderer;
        std::shared_ptr<engine::Material> mat;
    };

    void start() override;
    void onCollisionEnter(const engine::Collision& contact) override;
    void blink();
    Part& partFor(engine::MeshRenderer& renderer);
    static engine::Routine emissionBlink(const Part& part);
    engine::Routine materialBlink(const Part& part);

    // The model's renderers, taken before the first frame: a warning marker, which later rises
    // as a child of the hurdle, must not blink with it.
    std::vector<engine::Ref<engine::MeshRenderer>> m_renderers;
    std::deque<Part> m_parts;  // a deque: the routines hold on to its elements
};

}  // namespace game
