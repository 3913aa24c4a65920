// engine/ui/UiMeshBuilder.cpp
#include "engine/ui/UiMeshBuilder.h"

#include <cmath>

namespace engine {

void UiMeshBuilder::begin(const UiGeometry& geometry, const UiScissor& scissor) {
    m_geometry = geometry;
    m_scissor = scissor;
}

void UiMeshBuilder::useCommand(const std::shared_ptr<const UiImage>& texture,
                               std::uint32_t indexCount) {
    const std::shared_ptr<const UiImage>& tex = texture ? texture : UiImage::white();
    if (!m_list.commands.empty()) {
        UiDrawCommand& last = m_list.commands.back();
        if (last.texture == tex && last.scissor == m_scissor &&
            last.firstIndex + last.indexCount == m_list.indices.size()) {
            last.indexCount += indexCount;
            return;
        }
    }
    m_list.commands.push_back(
        {tex, m_scissor, static_cast<std::uint32_t>(m_list.indices.size()), indexCount});
}

void UiMeshBuilder::quad(const std::shared_ptr<const UiImage>& texture, glm::vec2 min,
                         glm::vec2 max, glm::vec2 uvAtMin, glm::vec2 uvAtMax,
                         const glm::vec4& color, bool snap) {
    if (color.a <= 0.0f || max.x <= min.x || max.y <= min.y) {
        return;
    }
    glm::vec2 p[4] = {
        m_geometry.toWindowPoint(min),
        m_geometry.toWindowPoint({min.x, max.y}),
        m_geometry.toWindowPoint(max),
        m_geometry.toWindowPoint({max.x, min.y}),
    };
    if (snap) {
        const glm::vec2 topLeft = p[1];
        const glm::vec2 offset = glm::vec2(std::round(topLeft.x), std::round(topLeft.y)) - topLeft;
        for (glm::vec2& q : p) {
            q += offset;
        }
    }
    const glm::vec2 uv[4] = {uvAtMin, {uvAtMin.x, uvAtMax.y}, uvAtMax, {uvAtMax.x, uvAtMin.y}};
    useCommand(texture, 6);
    const auto base = static_cast<std::uint32_t>(m_list.vertices.size());
    for (int i = 0; i < 4; ++i) {
        m_list.vertices.push_back({p[i], uv[i], color});
    }
    for (std::uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u}) {
        m_list.indices.push_back(base + i);
    }
}

void UiMeshBuilder::polygon(const std::shared_ptr<const UiImage>& texture,
                            std::span<const glm::vec2> points, std::span<const glm::vec2> uvs,
                            const glm::vec4& color) {
    if (color.a <= 0.0f || points.size() < 3 || uvs.size() != points.size()) {
        return;
    }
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
