// game/ui/WinStars.h
// The stars of the win panel appear one after the other, every 0.3 s of scaled time, each time
// the panel is shown; all of them, whatever the player did.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace game {

class WinStars final : public engine::Component {
public:
    static constexpr float kStarInterval = 0.3f;  ///< s of scaled time

    std::vector<engine::Ref<engine::SceneObject>> stars;
    std::int32_t count = 0;  ///< index of the next star to show

private:
    void onEnable() override;
    engine::Routine showNext();
};

}  // namespace game
