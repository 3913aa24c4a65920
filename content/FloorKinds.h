// content/FloorKinds.h
// The game's floors, painted by code: asphalt, glazed tiles, concrete slabs, grass, sand, gravel
// and cobblestones. The same seed gives the same pixels on every machine, and every floor tiles
// seamlessly. The kinds themselves (engine::FloorKind) are named where level files read them.
#pragma once

#include <cstdint>
#include <memory>

#include "engine/render/ProceduralTextures.h"
#include "engine/render/RgbaImage.h"

namespace engine {
class Texture;
}  // namespace engine

namespace content {

class FloorKinds {
public:
    static constexpr int kSize = 256;  ///< px along each side of a floor texture

    /// The floor texture, painted on first use and shared afterwards.
    static std::shared_ptr<engine::Texture> texture(engine::FloorKind kind);
    static engine::RgbaImage paint(engine::FloorKind kind, int size, std::uint64_t seed);
};

}  // namespace content
