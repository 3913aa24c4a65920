// game/fx/Appear.h
// Shows a row of elements one after the other once its object is enabled: the first 1.1 s after,
// then one every 0.4 s. What is shown stays shown: enabling it again goes on with the next
// element, and once all are out it shows nothing more.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace game {

class Appear final : public engine::Component {
public:
    static constexpr float kFirstDelay = 0.7f;    ///< s of scaled time before the routine starts
    static constexpr float kBetweenDelay = 0.4f;  ///< s of scaled time before each element

    std::vector<engine::Ref<engine::SceneObject>> Stars;
    std::int32_t index = 0;  ///< the next element to show; never reset

    /// Starts the routine that shows the next element; called by name 0.7 s after enabling.
    void Activestar();

private:
    void onEnable() override;
    void onDisable() override;
    engine::Routine showNext();
};

}  // namespace game
