// engine/render/ProceduralTextures.h
// Road paint and glows, painted by code: the same pixels on every machine. Markings are white
// paint on a transparent background, to lay over a floor. Textures are painted once and kept, or
// on demand (`paint...`).
#pragma once

#include <memory>

#include "engine/render/RgbaImage.h"

namespace engine {

class Texture;

class ProceduralTextures {
public:
    /// A dashed centre line along v (one dash per texture height) on transparent asphalt.
    static std::shared_ptr<Texture> roadMarking();
    /// One parking bay seen from above: lines on both long sides and across the back (v = 1),
    /// open at the front (v = 0), on transparent background. Stretch it over the bay.
    static std::shared_ptr<Texture> parkingBay();
    /// A soft round spot, white with alpha falling to 0 at the edge: particles, glows.
    static std::shared_ptr<Texture> softSpot();

    static RgbaImage paintRoadMarking(int width, int height);
    static RgbaImage paintParkingBay(int width, int height, int lineWidth);
    static RgbaImage paintSoftSpot(int size);
};

}  // namespace engine
