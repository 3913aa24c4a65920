// game/fx/ScaleSample.h
// A little pop whenever its object is enabled: it grows to 1.05 times its width and height in
// 0.1 s and stays so. Each pop starts from the size it was built with, so a button shown again
// and again does not keep growing.
#pragma once

#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace platform {
class Tween;
}  // namespace platform

namespace game {

class ScaleSample final : public engine::Component {
public:
    static constexpr float kGrowth = 1.05f;   ///< times the width and height
    static constexpr float kDuration = 0.1f;  ///< s of scaled time

private:
    void awake() override;
    void onEnable() override;

    engine::Ref<platform::Tween> m_tween;  // on its own object, made as it wakes
};

}  // namespace game
