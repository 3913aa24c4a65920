// engine/render/ProceduralTextures.h
// The game's floors and road paint, painted by code: the same seed gives the same pixels on every
// machine. Floors tile seamlessly; markings are white paint on a transparent background, to lay
// over a floor. Textures are painted once and kept (`floor`), or on demand (`paint...`).
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "engine/render/RgbaImage.h"

namespace engine {

class Texture;

enum class FloorKind { ASPHALT, TILES, CONCRETE, GRASS, SAND, GRAVEL, COBBLESTONE, COUNT };

class ProceduralTextures {
public:
    static constexpr int kFloorSize = 256;  ///< px along each side of a floor texture

    /// The floor texture, painted on first use and shared afterwards.
    static std::shared_ptr<Texture> floor(FloorKind kind);
    /// A dashed centre line along v (one dash per texture height) on transparent asphalt.
    static std::shared_ptr<Texture> roadMarking();
    /// One parking bay seen from above: lines on both long sides and across the back (v = 1),
    /// open at the front (v = 0), on transparent background. Stretch it over the bay.
    static std::shared_ptr<Texture> parkingBay();
    /// A soft round spot, white with alpha falling to 0 at the edge: particles, glows.
    static std::shared_ptr<Texture> softSpot();

    static RgbaImage paintFloor(FloorKind kind, int size, std::uint64_t seed);
    static RgbaImage paintRoadMarking(int width, int height);
    static RgbaImage paintParkingBay(int width, int height, int lineWidth);
    static RgbaImage paintSoftSpot(int size);

    static std::string_view name(FloorKind kind);

    /// Tileable value noise in 0..1 over a `period`-cell lattice; deterministic in `seed`.
    static float tileNoise(float x, float y, int period, std::uint64_t seed);
    /// Sum of `octaves` tileNoise layers, each twice as fine and half as strong, in 0..1.
    static float tileFbm(float x, float y, int period, int octaves, std::uint64_t seed);
};

}  // namespace engine
