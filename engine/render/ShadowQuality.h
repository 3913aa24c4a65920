// engine/render/ShadowQuality.h
// What the shadow map costs at each quality level (0 Very Low .. 5 Ultra): the two lowest levels
// draw no shadows, the others sharper and further as the level rises.
#pragma once

namespace engine {

struct ShadowQuality {
    bool enabled = false;
    int resolution = 0;     ///< texels along each side of the shadow map
    float distance = 0.0f;  ///< m from the camera that shadows reach
    int filterRadius = 0;   ///< texels of percentage-closer filtering either side (0: hard)

    bool operator==(const ShadowQuality&) const = default;
};

/// Levels outside 0..5 are clamped.
ShadowQuality shadowQualityForLevel(int level);

}  // namespace engine
