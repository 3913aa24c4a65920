// game/vehicle/Skidmarks.cpp
#include "game/vehicle/Skidmarks.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSystem.h"

namespace game {

namespace {

/// Black, the vertex alpha as its opacity, on both faces whichever way a strip turns.
std::shared_ptr<engine::Material> markMaterial() {
    auto material = engine::Material::create("Skidmarks");
    material->color = glm::vec4(0.0f, 0.0f, 0.0f, 1.0f);
    material->renderMode = engine::RenderMode::TRANSPARENT;
    material->vertexColors = true;
    material->lit = false;
    material->doubleSided = true;
    return material;
}

/// The edges of a section `side` (unit) apart from its centre by half the strip's width.
void setEdges(markSection& section, const glm::vec3& side, float width) {
    section.posl = section.pos + side * width * 0.5f;
    section.posr = section.pos - side * width * 0.5f;
    section.tangent = glm::vec4(side, 1.0f);
}

}  // namespace

void Skidmarks::awake() {
    // Slots are found modulo maxMarks, so it must be at least 1. The ring takes its size here;
    // changing maxMarks afterwards would make the modulo disagree with the vector.
    maxMarks = std::max(maxMarks, 1);
    skidmarks.assign(static_cast<std::size_t>(maxMarks), markSection{});
    preparedRenderer();
}

engine::MeshRenderer* Skidmarks::preparedRenderer() {
    auto* renderer = getComponent<engine::MeshRenderer>();
    if (renderer && !renderer->mesh) {
        renderer->mesh = engine::Mesh::create("Skidmarks");
    }
    if (renderer && !renderer->sharedMaterial()) {
        renderer->setMaterial(markMaterial());
    }
    return renderer;
}

void Skidmarks::start() {
    if (transform().position() != glm::vec3(0.0f)) {
        transform().setPosition(glm::vec3(0.0f));  // the mesh holds world coordinates
    }
}

// The index must not be negative, and it names a section only while that section is among the last
// maxMarks added: with 1024 slots, 1030 lands in slot 6, replacing section 6.
markSection& Skidmarks::slotOf(std::int32_t absoluteIndex) {
    return skidmarks[static_cast<std::size_t>(absoluteIndex % maxMarks)];
}

std::int32_t Skidmarks::AddSkidMark(const glm::vec3& pos, const glm::vec3& normal, float intensity,
                                    std::int32_t lastIndex) {
    // Negated because every comparison with NaN is false: testing for intensity < 0 would let NaN
    // into the ring.
    if (!(intensity >= 0.0f)) {
        return -1;
    }
    markSection& cur = slotOf(numMarks);
    cur.pos = pos + normal * groundOffset;
    cur.normal = normal;
    cur.intensity = std::min(intensity, 1.0f);
    cur.lastIndex = lastIndex;
    if (lastIndex != -1) {
        markSection& prev = slotOf(lastIndex);
        // The cross product is perpendicular to both travel and normal, so it points across the
        // strip. Travelling along +z on ground facing +y, side is -x, and a width of 0.275 puts
        // the edges 0.1375 m either way.
        const glm::vec3 across = glm::cross(cur.pos - prev.pos, normal);
        const float length = glm::length(across);
        // A section on top of the previous one has no direction of its own: it keeps the strip's.
        const glm::vec3 side = length > 1e-6f ? across / length : glm::vec3(prev.tangent);
        setEdges(cur, side, markWidth);
        // A strip's first section had no direction when it was added, so its edges are set once
        // the second one supplies it; until then they hold whatever the slot held before.
        if (prev.lastIndex == -1) {
            setEdges(prev, side, markWidth);
        }
    }
    updated = true;
    return numMarks++;
}

void Skidmarks::buildMesh(engine::Mesh& mesh) const {
    mesh.clear();
    const std::int32_t filled = std::min(numMarks, maxMarks);
    // Negative until the ring fills: 10 sections in 1024 slots give -1014, so only strip starts
    // are skipped. After 1030 sections it is 6, and a section chained to 5 is dropped, because
    // slot 5 now holds section 1029.
    const std::int32_t oldestKept = numMarks - maxMarks;
    const auto drawn = [&](const markSection& s) {
        return s.lastIndex != -1 && s.lastIndex > oldestKept;
    };
    // Counted with the same test the loop uses, so the reserves match what is appended.
    const std::size_t quads = static_cast<std::size_t>(
        std::count_if(skidmarks.begin(), skidmarks.begin() + filled, drawn));
    mesh.vertices.reserve(quads * 4);
    mesh.normals.reserve(quads * 4);
    mesh.tangents.reserve(quads * 4);
    mesh.colors.reserve(quads * 4);
    mesh.uvs.reserve(quads * 4);
    mesh.triangles.reserve(quads * 6);
    // Goes in slot order, not age order; that is harmless because each quad finds its predecessor
    // through lastIndex.
    for (std::int32_t i = 0; i < filled; ++i) {
        const markSection& cur = skidmarks[static_cast<std::size_t>(i)];
        if (!drawn(cur)) {
            continue;
        }
        const markSection& prev = skidmarks[static_cast<std::size_t>(cur.lastIndex % maxMarks)];
        const auto base = static_cast<std::uint32_t>(mesh.vertices.size());
        // Each quad brings its own four vertices, previous left and right, then current left and
        // right; the triangle indices below rely on this order.
        mesh.vertices.insert(mesh.vertices.end(), {prev.posl, prev.posr, cur.posl, cur.posr});
        mesh.normals.insert(mesh.normals.end(), {prev.normal, prev.normal, cur.normal, cur.normal});
        mesh.tangents.insert(mesh.tangents.end(),
                             {prev.tangent, prev.tangent, cur.tangent, cur.tangent});
        const glm::vec4 from(0.0f, 0.0f, 0.0f, prev.intensity);
        const glm::vec4 to(0.0f, 0.0f, 0.0f, cur.intensity);
        mesh.colors.insert(mesh.colors.end(), {from, from, to, to});
        mesh.uvs.insert(mesh.uvs.end(), {{0.0f, 0.0f}, {1.0f, 0.0f}, {0.0f, 1.0f}, {1.0f, 1.0f}});
        // The two triangles share the diagonal from base + 1 to base + 2 and wind the same way.
        mesh.triangles.insert(mesh.triangles.end(),
                              {base, base + 2, base + 1, base + 2, base + 3, base + 1});
    }
    mesh.markChanged();
}

void Skidmarks::lateUpdate() {
    // A render system without a window draws nothing: the mesh waits, and costs a headless run
    // nothing. Without any render system (a scene of its own) it is built as in the window.
    const engine::RenderSystem* render = engine::RenderSystem::instance();
    // Returning before the flag is cleared keeps the pending rebuild for a later frame that can
    // draw.
    if (!updated || (render && render->isHeadless())) {
        return;
    }
    updated = false;
    // Asking again here, not relying on awake, ensures the renderer has a mesh before it is
    // dereferenced.
    if (engine::MeshRenderer* renderer = preparedRenderer()) {
        buildMesh(*renderer->mesh);
    }
}

}  // namespace game
