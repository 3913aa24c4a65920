// engine/render/RenderQuality.h
// What the renderer draws at a quality preset (0 Very Low .. 5 Ultra) on this machine's driver.
// A software rasteriser (the CPU shading every pixel) keeps the player's preset but draws it
// cheaply: no multisampling, the scene drawn at three quarters of the window's size and scaled up
// smoothly under a full-size interface, a smaller shadow map read with one filtered tap, shadows
// reaching less far and lighting without the glossy rim. Its default preset is lower than a
// GPU's.
#pragma once

#include <string_view>

#include "engine/render/ShadowQuality.h"

namespace engine {

struct RenderQuality {
    ShadowQuality shadows;
    int samples = 0;          ///< multisampling of the scene, 0 for none
    bool cheapLight = false;  ///< lighting without the rim reflection, specular kept
    float sceneScale = 1.0f;  ///< of the window's size the scene is drawn at (the interface: 1)

    bool operator==(const RenderQuality&) const = default;
};

/// Whether a GL_RENDERER string names one of Mesa's software rasterisers.
[[nodiscard]] bool isSoftwareRenderer(std::string_view driverName);

/// Levels outside 0..5 are clamped.
[[nodiscard]] RenderQuality renderQualityFor(int level, bool software);

/// The preset a player starts with on this driver until they pick one.
[[nodiscard]] int defaultQualityLevel(bool software);

}  // namespace engine
