// engine/ui/UiDrawList.h
// Everything the interface draws in one frame, for every canvas, in draw order: the renderer
// uploads it and draws it after the 3D scene. Pure data; the interface builds it in beforeRender.
//
// How to draw it (the renderer's side of the bargain):
//   - orthographic projection in window pixels: x right, y DOWN, origin at the window's top left,
//     (0,0)-(windowSize) covering the whole drawable area;
//   - no depth test, no culling (quads may be mirrored by a negative scale);
//   - blending (ONE, ONE_MINUS_SRC_ALPHA): textures and vertex colours are PREMULTIPLIED alpha;
//     fragment colour = texture(uv) * vertex colour;
//   - textures sampled with linear filtering, clamped to the edge, without mipmaps;
//   - commands drawn in order, each as indexed triangles (counter-clockwise or not: no culling)
//     with its scissor rectangle, which is in window pixels from the TOP left (flip y for GL).
// "Window pixels" are those of the interface's area, windowSize: the whole window, or the
// portrait view area when the picture is one (then offset the list by the area's corner).
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "engine/ui/UiImage.h"

namespace engine {

struct UiVertex {
    glm::vec2 position{0.0f};  ///< window px from the top left
    glm::vec2 uv{0.0f};        ///< 0 to 1 across the texture, v = 0 at its top row
    glm::vec4 color{1.0f};     ///< premultiplied RGBA, 0 to 1
};

/// A rectangle in whole window pixels from the top left.
struct UiScissor {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    bool operator==(const UiScissor&) const = default;
};

struct UiDrawCommand {
    /// Never null: untextured quads use UiImage::white().
    std::shared_ptr<const UiImage> texture;
    /// Always set: the whole window when nothing clips.
    UiScissor scissor;
    std::uint32_t firstIndex = 0;  ///< into UiDrawList::indices
    std::uint32_t indexCount = 0;  ///< a multiple of 3
};

struct UiDrawList {
    glm::ivec2 windowSize{0};  ///< px: the size the list was laid out for
    std::vector<UiVertex> vertices;
    std::vector<std::uint32_t> indices;   ///< into vertices, absolute
    std::vector<UiDrawCommand> commands;  ///< in draw order: later ones on top

    void clear() {
        vertices.clear();
        indices.clear();
        commands.clear();
    }
    bool empty() const { return commands.empty(); }
};

/// The list the interface built in this frame's beforeRender: call it in render(). An empty list
/// when no interface system is running. Valid until the next frame's beforeRender. Main thread.
const UiDrawList& currentUiDrawList();

}  // namespace engine
