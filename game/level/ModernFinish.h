// game/level/ModernFinish.h
// A parking bay: completes the level once the player's car has touched each of its three side
// sensors (right, left, front), in any order and not necessarily at once; the outline then
// glows on and off, the car is frozen and the HUD takes over.
#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Material;
class MeshRenderer;
}  // namespace engine

namespace game {

class ModernFinish final : public engine::Component {
public:
    engine::Ref<engine::MeshRenderer> MeshRenderer;  ///< the bay's visible outline
    /// The outline's own material (a copy, so other bays keep still), taken before the first
    /// frame; its emission blinks once the bay is completed.
    std::shared_ptr<engine::Material> Material;

    // Set by the sensors, never cleared within a run.
    bool rightTrigger = false;
    bool leftTrigger = false;
    bool frontTrigger = false;
    bool _blink = false;  ///< completed: a second completion does nothing

    /// Completes the bay when all three sensors have been touched; called by the sensors and
    /// free for scene events.
    void PlayerReached();

private:
    void start() override;
    engine::Routine blinkOutline();
};

}  // namespace game
