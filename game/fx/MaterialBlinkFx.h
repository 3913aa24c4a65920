// game/fx/MaterialBlinkFx.h
// Flashes a hit hurdle: once MaterialFx() is called, its renderer alternates between the
// "killed" material and its own every half second, for as long as the object stays active.
#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/time/Routine.h"

namespace engine {
class Material;
class MeshRenderer;
}  // namespace engine

namespace game {

class MaterialBlinkFx final : public engine::Component {
public:
    static constexpr float kBlinkWait = 0.5f;  ///< s of scaled time per half of the blink

    engine::Ref<engine::MeshRenderer>
        meshRenderer;  ///< its own or its model's, taken before the first frame
    std::shared_ptr<engine::Material> mat;        ///< that renderer's material, taken then too
    std::shared_ptr<engine::Material> killedMat;  ///< optional: without it nothing blinks

    /// Starts the blink (the collision penalties call it on a hit); nothing without killedMat.
    void MaterialFx();

private:
    void start() override;
    void takeRenderer();
    engine::Routine blink();
};

}  // namespace game
