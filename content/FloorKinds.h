// content/FloorKinds.h
// The game's floors, painted by code: asphalt, glazed tiles, concrete slabs, grass, sand, gravel
// and cobblestones. The same seed gives the same pixels on every machine, and every floor tiles
// seamlessly. Level files name a floor by its kind's name ("Asphalt", "Tiles", ...).
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "engine/render/RgbaImage.h"

namespace engine {
class Texture;
}  // namespace engine

namespace content {

enum class FloorKind { ASPHALT, TILES, CONCRETE, GRASS, SAND, GRAVEL, COBBLESTONE, COUNT };

class FloorKinds {
public:
    static constexpr int kSize = 256;  ///< px along each side of a floor texture

    /// The floor texture, shared; painted the first time it is drawn (never in a headless run).
    static std::shared_ptr<engine::Texture> texture(FloorKind kind);
    static engine::RgbaImage paint(FloorKind kind, int size, std::uint64_t seed);
    /// Starts painting every shared floor on a worker thread, so no frame that first draws one
    /// paints it. Once per run; later calls do nothing. Main thread.
    static void paintAhead();
    /// "Asphalt", "Tiles", ...: the names level files give the floor kinds.
    static std::string_view name(FloorKind kind);
};

}  // namespace content
