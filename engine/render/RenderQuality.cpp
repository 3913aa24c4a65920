// engine/render/RenderQuality.cpp
#include "engine/render/RenderQuality.h"

#include <algorithm>
#include <array>

namespace engine {

namespace {

// What a software rasteriser can afford at 60 frames a second at 1280x720.
constexpr int kSoftwareShadowResolution = 1024;
// The scene is drawn at three quarters along each side, so a 1280x720 window shades 960x540
// pixels, 56 percent of the full count.
constexpr float kSoftwareSceneScale = 0.75f;
constexpr float kSoftwareShadowDistance = 40.0f;
constexpr int kMultisamples = 4;
constexpr int kLowestMultisampledLevel = 2;
constexpr int kSoftwareDefaultLevel = 2;  // Medium: shadows, drawn cheaply
constexpr int kHardwareDefaultLevel = 5;  // Ultra

}  // namespace

// Matches by substring, case-sensitively, because a driver's string usually carries more than the
// bare name. An empty string counts as hardware.
bool isSoftwareRenderer(std::string_view driverName) {
    static constexpr std::array<std::string_view, 3> kSoftware = {"llvmpipe", "softpipe", "swrast"};
    return std::any_of(kSoftware.begin(), kSoftware.end(), [driverName](std::string_view name) {
        return driverName.find(name) != std::string_view::npos;
    });
}

RenderQuality renderQualityFor(int level, bool software) {
    RenderQuality q;
    q.shadows = shadowQualityForLevel(level);
    if (!software) {
        // The level is not clamped here, but the comparison gives the same answer: -3 gets 0
        // samples and 9 gets 4.
        q.samples = level >= kLowestMultisampledLevel ? kMultisamples : 0;
        return q;
    }
    q.cheapLight = true;
    q.sceneScale = kSoftwareSceneScale;
    if (q.shadows.enabled) {
        // Each limit only lowers the preset: Ultra's 4096 texels and 120 m become 1024 and 40 m,
        // while Medium keeps its 1024.
        q.shadows.resolution = std::min(q.shadows.resolution, kSoftwareShadowResolution);
        q.shadows.distance = std::min(q.shadows.distance, kSoftwareShadowDistance);
        q.shadows.filterRadius = 0;
    }
    return q;
}

int defaultQualityLevel(bool software) {
    return software ? kSoftwareDefaultLevel : kHardwareDefaultLevel;
}

}  // namespace engine
