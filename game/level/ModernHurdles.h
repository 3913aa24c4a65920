// game/level/ModernHurdles.h
// A modern-style obstacle: every touch of the player's body flashes its materials one after the
// other; it counts nothing.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Material;
class MeshRenderer;
}  // namespace engine

namespace game {

class ModernHurdles final : public engine::Component {
public:
    static constexpr float kFlashWait = 0.3f;  ///< s of scaled time, on and then off

    std::vector<engine::Ref<engine::MeshRenderer>> MeshRenderer;  ///< the renderers that flash
    /// Their own materials, in renderer order, gathered before the first frame.
    std::vector<std::shared_ptr<engine::Material>> materials;
    std::int32_t allMaterials = 0;  ///< how many were gathered

private:
    void start() override;
    void onCollisionEnter(const engine::Collision& contact) override;
    engine::Routine flashPass();
};

}  // namespace game
