// engine/render/RenderSettings.h
// The look of the scene around the objects: sky gradient, ambient light and fog. A scene builder
// sets them; a scene load does not reset them, so every builder sets what it needs.
#pragma once

#include <glm/glm.hpp>

namespace engine {

enum class FogMode { LINEAR, EXPONENTIAL_SQUARED };

struct RenderSettings {
    // Sky, sRGB: straight up, at the horizon, and below it.
    glm::vec3 skyTopColor{0.26f, 0.50f, 0.86f};
    glm::vec3 skyHorizonColor{0.78f, 0.87f, 0.96f};
    glm::vec3 skyGroundColor{0.42f, 0.44f, 0.46f};
    float sunGlow = 1.0f;  ///< brightness of the halo around the sun, 0 for none

    // Ambient light from above and from below, sRGB, blended by the surface's facing.
    glm::vec3 ambientSkyColor{0.50f, 0.56f, 0.66f};
    glm::vec3 ambientGroundColor{0.30f, 0.28f, 0.26f};
    float ambientIntensity = 1.0f;

    bool fog = true;
    FogMode fogMode = FogMode::LINEAR;
    glm::vec3 fogColor{0.78f, 0.85f, 0.93f};  ///< sRGB
    float fogStart = 40.0f;                   ///< m, linear fog
    float fogEnd = 220.0f;                    ///< m, linear fog
    float fogDensity = 0.01f;                 ///< per m, exponential fog

    /// The settings in force. Main thread only.
    static RenderSettings& current();
    /// Back to the defaults above.
    static void reset();
};

}  // namespace engine
