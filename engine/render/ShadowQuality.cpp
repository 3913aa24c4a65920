// engine/render/ShadowQuality.cpp
#include "engine/render/ShadowQuality.h"

#include <algorithm>

namespace engine {

ShadowQuality shadowQualityForLevel(int level) {
    static constexpr ShadowQuality kLevels[] = {
        {false, 0, 0.0f, 0},      // Very Low
        {false, 0, 0.0f, 0},      // Low
        {true, 1024, 50.0f, 0},   // Medium
        {true, 2048, 70.0f, 1},   // High
        {true, 2048, 90.0f, 1},   // Very High
        {true, 4096, 120.0f, 2},  // Ultra
    };
    return kLevels[std::clamp(level, 0, 5)];
}

}  // namespace engine
