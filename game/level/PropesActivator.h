// game/level/PropesActivator.h
// The scenery of the draw-and-play ground (trees, cones, buildings): hidden while the track is
// built, shown once it is complete. Each prop is found by its collider, a volume the track's
// pieces touch to switch the prop off again where the road runs.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Collider;
}

namespace game {

class PropesActivator final : public engine::Component {
public:
    /// The scene's scenery holder; set in awake, cleared in onDestroy.
    static inline PropesActivator* instance = nullptr;

    /// Every collider below this object, collected in awake.
    std::vector<engine::Ref<engine::Collider>> props;

    /// Shows every prop; the pieces they touch hide them again at the next physics step.
    void ActivateProps();

private:
    void awake() override;
    void onDestroy() override;
};

}  // namespace game
