// engine/ui/UiMeshBuilder.h
// Appends a widget's triangles to the frame's draw list: shapes in the widget's local canvas
// units are mapped to window pixels, and a triangle joins the previous command when its texture
// and clip match, so neighbouring widgets with one texture cost one draw.
#pragma once

#include <memory>
#include <span>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "engine/ui/UiDrawList.h"
#include "engine/ui/UiGeometry.h"

namespace engine {

class UiMeshBuilder {
public:
    explicit UiMeshBuilder(UiDrawList& list) : m_list(list) {}

    /// Starts a widget: its frame and the scissor its triangles are clipped to.
    void begin(const UiGeometry& geometry, const UiScissor& scissor);
    const UiGeometry& geometry() const { return m_geometry; }

    /// A local rectangle `min`-`max` (y up) with the uv found at those two corners (uvAtMin at
    /// the bottom left, uvAtMax at the top right). `color` premultiplied. `snap` moves the quad
    /// by less than a pixel so its top left lands on a whole window pixel (crisp glyphs).
    void quad(const std::shared_ptr<UiImage>& texture, glm::vec2 min, glm::vec2 max,
              glm::vec2 uvAtMin, glm::vec2 uvAtMax, const glm::vec4& color, bool snap = false);
    /// A convex polygon fanned from its first point; uvs given per point.
    void polygon(const std::shared_ptr<UiImage>& texture, std::span<const glm::vec2> points,
                 std::span<const glm::vec2> uvs, const glm::vec4& color);

private:
    void useCommand(const std::shared_ptr<UiImage>& texture, std::uint32_t indexCount);

    UiDrawList& m_list;
    UiGeometry m_geometry;
    UiScissor m_scissor;
};

/// A straight-alpha colour (0 to 1) as the premultiplied colour vertices carry.
inline glm::vec4 premultiplied(const glm::vec4& c) {
    return {c.r * c.a, c.g * c.a, c.b * c.a, c.a};
}

}  // namespace engine
