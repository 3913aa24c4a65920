// game/level/ParkingBlink.h
// A bay outline that flashes green whenever anything drives into its volume: the green material
// and its own alternate every half second for as long as the outline exists. Every entry starts
// one more flashing loop.
#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Material;
class MeshRenderer;
}  // namespace engine

namespace game {

class ParkingBlink final : public engine::Component {
public:
    std::shared_ptr<engine::Material> greenMat;      ///< scene setting
    std::shared_ptr<engine::Material> mat;           ///< the outline's own, taken at start
    engine::Ref<engine::MeshRenderer> meshRenderer;  ///< the outline's, taken at start

private:
    void start() override;
    void onTriggerEnter(engine::Collider& other) override;
    engine::Routine BlinkMaterial();
};

}  // namespace game
