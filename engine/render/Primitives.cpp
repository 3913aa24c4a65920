// engine/render/Primitives.cpp
#include "engine/render/Primitives.h"

#include <cmath>
#include <numbers>

#include <glm/gtc/matrix_transform.hpp>

namespace engine::primitives {

namespace {

constexpr float kTau = 2.0f * std::numbers::pi_v<float>;

// Appends one vertex with every stream.
std::uint32_t vertex(Mesh& m, const glm::vec3& p, const glm::vec3& n, const glm::vec2& uv,
                     const glm::vec4& color = glm::vec4(1.0f)) {
    m.vertices.push_back(p);
    m.normals.push_back(n);
    m.uvs.push_back(uv);
    m.colors.push_back(color);
    return static_cast<std::uint32_t>(m.vertices.size() - 1);
}

void triangle(Mesh& m, std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    m.triangles.insert(m.triangles.end(), {a, b, c});
}

// A flat quad whose corners are given clockwise as seen from its front.
void quad(Mesh& m, const glm::vec3& a, const glm::vec3& b, const glm::vec3& c, const glm::vec3& d,
          const glm::vec2& uvA, const glm::vec2& uvB, const glm::vec2& uvC, const glm::vec2& uvD,
          const glm::vec4& color = glm::vec4(1.0f)) {
    const glm::vec3 n = glm::normalize(glm::cross(b - a, c - a));
    const std::uint32_t ia = vertex(m, a, n, uvA, color), ib = vertex(m, b, n, uvB, color);
    const std::uint32_t ic = vertex(m, c, n, uvC, color), id = vertex(m, d, n, uvD, color);
    triangle(m, ia, ib, ic);
    triangle(m, ia, ic, id);
}

// The face of a box whose outward normal is `n` and whose up is `u`: seen from outside, its right
// is n x u (glm's cross, which in our left-handed axes gives the viewer's right).
void boxFace(Mesh& m, const glm::vec3& center, const glm::vec3& n, const glm::vec3& u, float halfW,
             float halfH, float uvTile) {
    const glm::vec3 r = glm::cross(n, u);
    const glm::vec3& c = center;
    const glm::vec2 uvMax = uvTile > 0.0f ? glm::vec2(2 * halfW, 2 * halfH) / uvTile : glm::vec2(1);
    quad(m, c - r * halfW + u * halfH, c + r * halfW + u * halfH, c + r * halfW - u * halfH,
         c - r * halfW - u * halfH, {0, uvMax.y}, uvMax, {uvMax.x, 0}, {0, 0});
}

std::shared_ptr<Mesh> finish(std::shared_ptr<Mesh> m) {
    m->recalculateTangents();
    m->markChanged();
    return m;
}

}  // namespace

std::shared_ptr<Mesh> box(const glm::vec3& size, float uvTile) {
    auto m = Mesh::create("Box");
    const glm::vec3 h = size * 0.5f;
    const glm::vec3 X(1, 0, 0), Y(0, 1, 0), Z(0, 0, 1);
    boxFace(*m, Z * h.z, Z, Y, h.x, h.y, uvTile);
    boxFace(*m, -Z * h.z, -Z, Y, h.x, h.y, uvTile);
    boxFace(*m, X * h.x, X, Y, h.z, h.y, uvTile);
    boxFace(*m, -X * h.x, -X, Y, h.z, h.y, uvTile);
    boxFace(*m, Y * h.y, Y, Z, h.x, h.z, uvTile);
    boxFace(*m, -Y * h.y, -Y, -Z, h.x, h.z, uvTile);
    return finish(m);
}

std::shared_ptr<Mesh> cylinder(float radius, float height, int segments) {
    auto m = cone(radius, radius, height, segments);
    m->name = "Cylinder";
    return m;
}

std::shared_ptr<Mesh> cone(float bottomRadius, float topRadius, float height, int segments) {
    auto m = Mesh::create("Cone");
    const float h = height * 0.5f;
    const float slope = (bottomRadius - topRadius) / std::max(height, 1e-6f);
    // Side: a ring of vertex pairs, the seam duplicated for its uvs.
    for (int i = 0; i <= segments; ++i) {
        const float t = static_cast<float>(i) / segments;
        const glm::vec3 d(std::cos(t * kTau), 0.0f, std::sin(t * kTau));
        const glm::vec3 n = glm::normalize(d + glm::vec3(0, slope, 0));
        vertex(*m, d * topRadius + glm::vec3(0, h, 0), n, {t, 1});
        vertex(*m, d * bottomRadius - glm::vec3(0, h, 0), n, {t, 0});
    }
    for (int i = 0; i < segments; ++i) {
        const std::uint32_t top0 = 2 * i, bot0 = 2 * i + 1, top1 = 2 * i + 2, bot1 = 2 * i + 3;
        // Angle grows from +X towards +Z: seen from outside that runs left to right.
        if (topRadius > 0.0f) {
            triangle(*m, top0, top1, bot1);
        }
        triangle(*m, top0, bot1, bot0);
    }
    // Caps as fans.
    for (int cap = 0; cap < 2; ++cap) {
        const float y = cap == 0 ? h : -h;
        const float radius = cap == 0 ? topRadius : bottomRadius;
        if (radius <= 0.0f) {
            continue;
        }
        const glm::vec3 n(0, cap == 0 ? 1 : -1, 0);
        const std::uint32_t centre = vertex(*m, {0, y, 0}, n, {0.5f, 0.5f});
        const std::uint32_t first = static_cast<std::uint32_t>(m->vertices.size());
        for (int i = 0; i <= segments; ++i) {
            const float a = static_cast<float>(i) / segments * kTau;
            const glm::vec2 c(std::cos(a), std::sin(a));
            vertex(*m, {c.x * radius, y, c.y * radius}, n, c * 0.5f + 0.5f);
        }
        for (int i = 0; i < segments; ++i) {
            if (cap == 0) {
                triangle(*m, centre, first + i + 1, first + i);
            } else {
                triangle(*m, centre, first + i, first + i + 1);
            }
        }
    }
    return finish(m);
}

std::shared_ptr<Mesh> sphere(float radius, int segments, int rings) {
    auto m = Mesh::create("Sphere");
    for (int r = 0; r <= rings; ++r) {
        const float v = static_cast<float>(r) / rings;
        const float phi = v * std::numbers::pi_v<float>;                     // from the top
        const float sinPhi = (r == 0 || r == rings) ? 0.0f : std::sin(phi);  // exact poles
        for (int s = 0; s <= segments; ++s) {
            const float u = static_cast<float>(s) / segments;
            const glm::vec3 n(sinPhi * std::cos(u * kTau), std::cos(phi),
                              sinPhi * std::sin(u * kTau));
            vertex(*m, n * radius, n, {u, 1.0f - v});
        }
    }
    const int row = segments + 1;
    for (int r = 0; r < rings; ++r) {
        for (int s = 0; s < segments; ++s) {
            const std::uint32_t a = r * row + s, b = a + 1, c = a + row, d = c + 1;
            triangle(*m, a, b, d);
            triangle(*m, a, d, c);
        }
    }
    return finish(m);
}

std::shared_ptr<Mesh> capsule(float radius, float height, int segments) {
    auto m = Mesh::create("Capsule");
    const float half = std::max(0.0f, height * 0.5f - radius);
    const int rings = std::max(4, segments / 2) & ~1;  // even, so the equator is a ring
    for (int r = 0; r <= rings + 1; ++r) {
        // Rings 0..rings/2 on the top hemisphere, the rest on the bottom one (the equator twice).
        const int k = r <= rings / 2 ? r : r - 1;
        const float phi = static_cast<float>(k) / rings * std::numbers::pi_v<float>;
        const float yOffset = r <= rings / 2 ? half : -half;
        const float sinPhi = (k == 0 || k == rings) ? 0.0f : std::sin(phi);  // exact poles
        for (int s = 0; s <= segments; ++s) {
            const float u = static_cast<float>(s) / segments;
            const glm::vec3 n(sinPhi * std::cos(u * kTau), std::cos(phi),
                              sinPhi * std::sin(u * kTau));
            const glm::vec3 p = n * radius + glm::vec3(0, yOffset, 0);
            vertex(*m, p, n, {u, p.y / std::max(height, 1e-6f) + 0.5f});
        }
    }
    const int row = segments + 1;
    for (int r = 0; r <= rings; ++r) {
        for (int s = 0; s < segments; ++s) {
            const std::uint32_t a = r * row + s, b = a + 1, c = a + row, d = c + 1;
            triangle(*m, a, b, d);
            triangle(*m, a, d, c);
        }
    }
    return finish(m);
}

std::shared_ptr<Mesh> plane(const glm::vec2& size, int subdivisions, float uvTile) {
    auto m = Mesh::create("Plane");
    const int n = std::max(1, subdivisions);
    for (int j = 0; j <= n; ++j) {
        for (int i = 0; i <= n; ++i) {
            const glm::vec2 t(static_cast<float>(i) / n, static_cast<float>(j) / n);
            const glm::vec3 p((t.x - 0.5f) * size.x, 0.0f, (t.y - 0.5f) * size.y);
            const glm::vec2 uv = uvTile > 0.0f ? glm::vec2(p.x, p.z) / uvTile : t;
            vertex(*m, p, {0, 1, 0}, uv);
        }
    }
    for (int j = 0; j < n; ++j) {
        for (int i = 0; i < n; ++i) {
            const std::uint32_t a = j * (n + 1) + i, b = a + 1, c = a + n + 1, d = c + 1;
            // Seen from above (+Y, +Z away from the viewer), a -> c -> d -> b runs clockwise.
            triangle(*m, a, c, d);
            triangle(*m, a, d, b);
        }
    }
    return finish(m);
}

std::shared_ptr<Mesh> wedge(const glm::vec3& size) {
    auto m = Mesh::create("Wedge");
    const glm::vec3 h = size * 0.5f;
    const glm::vec3 blb(-h.x, -h.y, -h.z), brb(h.x, -h.y, -h.z);  // bottom back edge
    const glm::vec3 blf(-h.x, -h.y, h.z), brf(h.x, -h.y, h.z);    // bottom front edge
    const glm::vec3 tlf(-h.x, h.y, h.z), trf(h.x, h.y, h.z);      // top front edge
    // Slope, seen from above-behind: back edge near, top edge far.
    quad(*m, tlf, trf, brb, blb, {0, 1}, {1, 1}, {1, 0}, {0, 0});
    // Front wall (+Z), seen from +Z: viewer's right is -X.
    quad(*m, trf, tlf, blf, brf, {0, 1}, {1, 1}, {1, 0}, {0, 0});
    // Bottom, seen from below.
    quad(*m, blb, brb, brf, blf, {0, 0}, {1, 0}, {1, 1}, {0, 1});
    // Sides are triangles.
    const auto side = [&](const glm::vec3& a, const glm::vec3& b, const glm::vec3& c) {
        const glm::vec3 n = glm::normalize(glm::cross(b - a, c - a));
        const auto ia = vertex(*m, a, n, {a.z / size.z + 0.5f, a.y / size.y + 0.5f});
        const auto ib = vertex(*m, b, n, {b.z / size.z + 0.5f, b.y / size.y + 0.5f});
        const auto ic = vertex(*m, c, n, {c.z / size.z + 0.5f, c.y / size.y + 0.5f});
        triangle(*m, ia, ib, ic);
    };
    side(trf, brf, brb);  // +X side, seen from +X: +Z is to the viewer's left
    side(tlf, blb, blf);  // -X side
    return finish(m);
}

std::shared_ptr<Mesh> extrudedProfile(const std::vector<glm::vec2>& outline, float width,
                                      float bevel) {
    auto m = Mesh::create("Profile");
    const std::size_t n = outline.size();
    if (n < 3) {
        return finish(m);
    }
    // Signed area in (z, y): make the outline run so that +X is its front side's outside.
    float area = 0.0f;
    for (std::size_t i = 0; i < n; ++i) {
        const glm::vec2 a = outline[i], b = outline[(i + 1) % n];
        area += a.x * b.y - b.x * a.y;
    }
    std::vector<glm::vec2> pts = outline;
    if (area < 0.0f) {
        pts.assign(outline.rbegin(), outline.rend());
    }
    // Inner outline for the bevel: each point pulled towards the centroid.
    glm::vec2 centroid(0.0f);
    for (const glm::vec2& p : pts) {
        centroid += p;
    }
    centroid /= static_cast<float>(n);
    std::vector<glm::vec2> inner(n);
    for (std::size_t i = 0; i < n; ++i) {
        const glm::vec2 d = pts[i] - centroid;
        const float len = glm::length(d);
        inner[i] = len > bevel * 2.0f ? pts[i] - d / len * bevel : pts[i];
    }
    const float hw = width * 0.5f;
    const float hwIn = std::max(0.0f, hw - bevel);
    const auto at = [](const glm::vec2& zy, float x) { return glm::vec3(x, zy.y, zy.x); };
    glm::vec2 lo = pts[0], hi = pts[0];
    for (const glm::vec2& p : pts) {
        lo = glm::min(lo, p);
        hi = glm::max(hi, p);
    }
    const auto capUv = [&](const glm::vec2& p) { return (p - lo) / glm::max(hi - lo, 1e-6f); };
    // Side caps (fans over the inner outline, convex).
    for (int side = 0; side < 2; ++side) {
        const float x = side == 0 ? hw : -hw;
        const glm::vec3 nrm(side == 0 ? 1.0f : -1.0f, 0, 0);
        const std::uint32_t first = static_cast<std::uint32_t>(m->vertices.size());
        for (const glm::vec2& p : inner) {
            vertex(*m, at(p, x), nrm, capUv(p));
        }
        for (std::uint32_t i = 1; i + 1 < n; ++i) {
            // Outline counter-clockwise in (z, y), as it looks from +X (+Z to the right).
            if (side == 0) {
                triangle(*m, first, first + i + 1, first + i);
            } else {
                triangle(*m, first, first + i, first + i + 1);
            }
        }
    }
    // Band around the outline, plus the chamfers from band to caps.
    for (std::size_t i = 0; i < n; ++i) {
        const std::size_t j = (i + 1) % n;
        const float u0 = static_cast<float>(i) / n, u1 = static_cast<float>(i + 1) / n;
        quad(*m, at(pts[i], -hwIn), at(pts[i], hwIn), at(pts[j], hwIn), at(pts[j], -hwIn), {0, u0},
             {1, u0}, {1, u1}, {0, u1});
        if (bevel > 0.0f) {
            quad(*m, at(pts[i], hwIn), at(inner[i], hw), at(inner[j], hw), at(pts[j], hwIn),
                 {0, u0}, {1, u0}, {1, u1}, {0, u1});
            quad(*m, at(inner[i], -hw), at(pts[i], -hwIn), at(pts[j], -hwIn), at(inner[j], -hw),
                 {0, u0}, {1, u0}, {1, u1}, {0, u1});
        }
    }
    return finish(m);
}

std::shared_ptr<Mesh> wheel(float radius, float width, const glm::vec4& tyreColor,
                            const glm::vec4& rimColor, int segments) {
    auto m = Mesh::create("Wheel");
    const glm::mat4 lying = glm::mat4(glm::vec4(0, 1, 0, 0), glm::vec4(-1, 0, 0, 0),
                                      glm::vec4(0, 0, 1, 0), glm::vec4(0, 0, 0, 1));
    Mesh tyre = *cylinder(radius, width, segments);
    tyre.colors.assign(tyre.vertices.size(), tyreColor);
    m->append(tyre, lying);
    // Rims stand a little proud of both faces, with a darker hub in the middle.
    for (int side = 0; side < 2; ++side) {
        const float x = (side == 0 ? 1.0f : -1.0f) * (width * 0.5f + 0.005f);
        Mesh rim = *cylinder(radius * 0.62f, 0.01f, segments);
        rim.colors.assign(rim.vertices.size(), rimColor);
        m->append(rim, glm::translate(glm::mat4(1.0f), glm::vec3(x, 0, 0)) * lying);
        Mesh hub = *cylinder(radius * 0.2f, 0.02f, 12);
        hub.colors.assign(hub.vertices.size(), rimColor * glm::vec4(0.55f, 0.55f, 0.55f, 1.0f));
        m->append(hub, glm::translate(glm::mat4(1.0f), glm::vec3(x * 1.02f, 0, 0)) * lying);
    }
    m->name = "Wheel";
    return finish(m);
}

}  // namespace engine::primitives
