// engine/render/Light.h
// The sun: a directional light shining along its object's +Z, with a shadow map whose size and
// softness follow the quality level (see ShadowQuality.h).
#pragma once

#include <glm/glm.hpp>

#include "engine/core/Component.h"

namespace engine {

enum class LightShadows { NONE, HARD, SOFT };

class Light final : public Component {
public:
    glm::vec3 color{1.0f, 0.96f, 0.88f};  ///< sRGB
    float intensity = 1.0f;
    LightShadows shadows = LightShadows::SOFT;
    float shadowStrength = 0.85f;  ///< 0 no darkening .. 1 black shadows (before ambient)
    float shadowBias = 0.0015f;    ///< in light depth units, against acne

    /// Unit direction the light travels, in the world.
    glm::vec3 direction() const;
    /// The first enabled light of the current world, else nullptr.
    static Light* main();

private:
    void onEnable() override;
    void onDisable() override;
};

}  // namespace engine
