// engine/ui/UiMeshBuilder.cpp
#include "engine/ui/UiMeshBuilder.h"

#include <cmath>

#include <glm/mat3x3.hpp>

namespace engine {

// The geometry and scissor hold for every later quad and polygon until the next call. No command
// is opened here, so a widget with the same scissor and texture can still extend the previous one.
void UiMeshBuilder::begin(const UiGeometry& geometry, const UiScissor& scissor) {
    m_geometry = geometry;
    m_scissor = scissor;
}

// Call it before appending the indices it counts: both the merge test and a new command's
// firstIndex read the current size of the index list. A null texture is drawn with the white
// image.
void UiMeshBuilder::useCommand(const std::shared_ptr<UiImage>& texture, std::uint32_t indexCount) {
    const std::shared_ptr<UiImage>& tex = texture ? texture : UiImage::white();
    if (!m_list.commands.empty()) {
        UiDrawCommand& last = m_list.commands.back();
        // Joining also needs the last command to end where the list ends: with firstIndex 6,
        // indexCount 6 and 12 indices stored, a further quad makes it 12 indices long.
        if (last.texture.get() == tex.get() && last.scissor == m_scissor &&
            last.firstIndex + last.indexCount == m_list.indices.size()) {
            last.indexCount += indexCount;
            return;
        }
    }
    m_list.commands.push_back(
        {tex, m_scissor, static_cast<std::uint32_t>(m_list.indices.size()), indexCount});
}

void UiMeshBuilder::quad(const std::shared_ptr<UiImage>& texture, glm::vec2 min, glm::vec2 max,
                         glm::vec2 uvAtMin, glm::vec2 uvAtMax, const glm::vec4& color, bool snap) {
    if (color.a <= 0.0f || max.x <= min.x || max.y <= min.y) {
        return;
    }
    // One corner through the full map, the others by the map's axes: the same points, cheaper.
    const glm::mat3& m = m_geometry.toWindow;
    const glm::vec2 origin = glm::vec2(m * glm::vec3(min, 1.0f));
    const glm::vec2 across = glm::vec2(m[0]) * (max.x - min.x);
    const glm::vec2 up = glm::vec2(m[1]) * (max.y - min.y);
    glm::vec2 p[4] = {origin, origin + up, origin + up + across, origin + across};
    if (snap) {
        // One offset moves all four corners, so the quad keeps its size and shape: a top left at
        // (10.3, 20.6) shifts everything by (-0.3, +0.4).
        const glm::vec2 topLeft = p[1];
        const glm::vec2 offset = glm::vec2(std::round(topLeft.x), std::round(topLeft.y)) - topLeft;
        for (glm::vec2& q : p) {
            q += offset;
        }
    }
    useCommand(texture, 6);
    const std::size_t base = m_list.vertices.size();
    m_list.vertices.resize(base + 4);
    UiVertex* v = m_list.vertices.data() + base;
    v[0] = {p[0], uvAtMin, color};
    v[1] = {p[1], {uvAtMin.x, uvAtMax.y}, color};
    v[2] = {p[2], uvAtMax, color};
    v[3] = {p[3], {uvAtMax.x, uvAtMin.y}, color};
    const std::size_t at = m_list.indices.size();
    m_list.indices.resize(at + 6);
    std::uint32_t* i = m_list.indices.data() + at;
    const auto b = static_cast<std::uint32_t>(base);
    // Two triangles share the diagonal from the bottom left to the top right corner.
    i[0] = b;
    i[1] = b + 1;
    i[2] = b + 2;
    i[3] = b;
    i[4] = b + 2;
    i[5] = b + 3;
}

void UiMeshBuilder::polygon(const std::shared_ptr<UiImage>& texture,
                            std::span<const glm::vec2> points, std::span<const glm::vec2> uvs,
                            const glm::vec4& color) {
    // Leaving before useCommand matters: a command must not count indices that are never appended.
    if (color.a <= 0.0f || points.size() < 3 || uvs.size() != points.size()) {
        return;
    }
    // Five points give 3 triangles and 9 indices: (0,1,2), (0,2,3), (0,3,4).
    const auto triangles = static_cast<std::uint32_t>(points.size() - 2);
    useCommand(texture, triangles * 3);
    const auto base = static_cast<std::uint32_t>(m_list.vertices.size());
    for (std::size_t i = 0; i < points.size(); ++i) {
        m_list.vertices.push_back({m_geometry.toWindowPoint(points[i]), uvs[i], color});
    }
    for (std::uint32_t t = 0; t < triangles; ++t) {
        m_list.indices.push_back(base);
        m_list.indices.push_back(base + t + 1);
        m_list.indices.push_back(base + t + 2);
    }
}

}  // namespace engine
