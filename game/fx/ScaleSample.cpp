// game/fx/ScaleSample.cpp
#include "game/fx/ScaleSample.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "platform/tween/Tween.h"

namespace game {

// Measures the built scale once on waking and configures a tween from it, which every enable then
// replays; a width of 2 grows to 2.1, and depth is unchanged.
void ScaleSample::awake() {
    const glm::vec3 built = transform().localScale();
    m_tween = owner().addComponent<platform::Tween>([&built](platform::Tween& t) {
        t.config.kind = platform::TweenKind::SCALE;
        t.config.from = built;
        t.config.to = {built.x * kGrowth, built.y * kGrowth, built.z};
        t.config.duration = kDuration;
    });
}

void ScaleSample::onEnable() {
    if (m_tween) {
        // Rewound first, so the pop plays from its start even after an earlier one finished.
        m_tween->reset();
        m_tween->playForward();
    }
}

}  // namespace game
