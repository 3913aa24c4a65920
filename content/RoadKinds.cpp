// content/RoadKinds.cpp
#include "content/RoadKinds.h"

#include <array>

#include <glm/glm.hpp>

#include "content/FloorKinds.h"
#include "engine/render/Texture.h"

namespace content {

namespace {

// lookOf() fills this by position, so the order of the fields matters: swapping the two bools
// would still compile.
struct RoadLook {
    FloorKind floor;
    glm::vec4 tint;     ///< multiplies the floor
    glm::vec4 edge;     ///< edge lines or kerb stripes
    glm::vec4 middle;   ///< the middle line
    bool stripedEdge;   ///< kerb stripes instead of a plain edge line
    bool dashedMiddle;  ///< a dashed middle line instead of a full one
};

RoadLook lookOf(RoadKind kind) {
    switch (kind) {
        case RoadKind::RED_CONCRETE:
            return {FloorKind::CONCRETE,
                    {0.95f, 0.55f, 0.5f, 1.0f},
                    {0.9f, 0.1f, 0.1f, 1.0f},
                    {1.0f, 1.0f, 1.0f, 1.0f},
                    true,
                    true};
        case RoadKind::COBBLES:
            return {FloorKind::COBBLESTONE,
                    {1.0f, 1.0f, 1.0f, 1.0f},
                    {0.85f, 0.85f, 0.8f, 1.0f},
                    {1.0f, 0.82f, 0.2f, 1.0f},
                    false,
                    false};
        // ASPHALT, COUNT and unknown values all get the look returned last.
        case RoadKind::ASPHALT:
        case RoadKind::COUNT:
            break;
    }
    return {FloorKind::ASPHALT,
            {1.0f, 1.0f, 1.0f, 1.0f},
            {0.95f, 0.95f, 0.95f, 1.0f},
            {0.95f, 0.95f, 0.95f, 1.0f},
            false,
            true};
}

}  // namespace

engine::RgbaImage RoadKinds::paint(RoadKind kind, int size, std::uint64_t seed) {
    const RoadLook look = lookOf(kind);
    engine::RgbaImage image = FloorKinds::paint(look.floor, size, seed);
    // At size 256 the edges are 10 px wide, and the middle line takes 5 px on each side of the
    // centre, x = 123 to 132. The added 1 keeps that line visible on small images.
    const int edgeWidth = size / 24;
    const int middleWidth = size / 64 + 1;
    for (int y = 0; y < size; ++y) {
        // One stripe and one gap fill the image's height, so dashes and kerb stripes stay regular
        // when the road repeats along y.
        const bool firstHalf = y < size / 2;
        for (int x = 0; x < size; ++x) {
            glm::vec4 c = image.at(x, y) * look.tint;
            const bool edge = x < edgeWidth || x >= size - edgeWidth;
            const bool middle = x >= size / 2 - middleWidth && x < size / 2 + middleWidth;
            if (edge) {
                // On a striped kerb the first half takes the edge colour and the second white.
                // Edges are tested first, so they win over the middle line.
                c = look.stripedEdge && !firstHalf ? glm::vec4(1.0f) : look.edge;
            } else if (middle && (!look.dashedMiddle || firstHalf)) {
                c = look.middle;
            }
            c.a = 1.0f;
            image.set(x, y, c);
        }
    }
    return image;
}

// Works like FloorKinds::texture(): one shared texture per kind, painted later, for kinds below
// COUNT.
std::shared_ptr<engine::Texture> RoadKinds::texture(RoadKind kind) {
    static std::array<std::shared_ptr<engine::Texture>, static_cast<std::size_t>(RoadKind::COUNT)>
        cache;
    auto& slot = cache[static_cast<std::size_t>(kind)];
    if (!slot) {
        slot = engine::Texture::painted(kSize, kSize, [kind] {
            return paint(kind, kSize, 0x20AD0000u + static_cast<int>(kind));
        });
    }
    return slot;
}

}  // namespace content
