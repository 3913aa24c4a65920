// content/RoadKinds.h
// The road surfaces a drawn track may take, painted by code on first need: asphalt with white
// edge lines and a dashed middle line, red concrete with kerb stripes, and cobblestones with a
// yellow middle line. Across the texture (u) runs from one road edge to the other; along it (v)
// one repeat covers `kRepeatLength` m of road.
#pragma once

#include <cstdint>
#include <memory>

#include "engine/render/RgbaImage.h"

namespace engine {
class Texture;
}

namespace content {

enum class RoadKind { ASPHALT, RED_CONCRETE, COBBLES, COUNT };

class RoadKinds {
public:
    static constexpr int kSize = 256;              ///< px along each side
    static constexpr float kRepeatLength = 10.0f;  ///< m of road per repeat along v

    /// The shared road texture; painted the first time it is drawn (never in a headless run).
    static std::shared_ptr<engine::Texture> texture(RoadKind kind);
    static engine::RgbaImage paint(RoadKind kind, int size, std::uint64_t seed);
};

}  // namespace content
