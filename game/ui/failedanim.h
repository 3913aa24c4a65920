// game/ui/failedanim.h
// The fail panel's elements appear one after the other, 2 s of scaled time apart, from the
// element `count` on, each time the scene calls Activation (for example from an animation event).
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace game {

class failedanim final : public engine::Component {
public:
    static constexpr float kElementInterval = 2.0f;  ///< s of scaled time

    std::vector<engine::Ref<engine::SceneObject>> stars;
    std::int32_t count = 0;  ///< index of the element shown by the next Activation

    /// Shows `stars[count]`, then the following ones.
    void Activation();

private:
    engine::Routine next();
};

}  // namespace game
