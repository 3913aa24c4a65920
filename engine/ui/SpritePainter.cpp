// engine/ui/SpritePainter.cpp
#include "engine/ui/SpritePainter.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>
#include <glm/vec3.hpp>

namespace engine {

// Rasterises pictures on the CPU. Each fill asks a shape for its distance at every pixel centre,
// turns that into coverage and blends the colour over a float buffer, so the order of the fills is
// the stacking order. finish then rounds the buffer into an 8-bit image and leaves it untouched.
// The sdf functions hold no state and supply the distances. A width or height below 1 becomes 1.
SpritePainter::SpritePainter(int width, int height)
    : m_width(std::max(width, 1)),
      m_height(std::max(height, 1)),
      m_premultiplied(static_cast<std::size_t>(m_width) * m_height, glm::vec4(0.0f)) {}

void SpritePainter::fill(const Shape& shape, const glm::vec4& color) {
    for (int y = 0; y < m_height; ++y) {
        for (int x = 0; x < m_width; ++x) {
            // The buffer's rows run from the top while shapes see y up, so y is flipped here: in a
            // picture 10 px high, row 0 is sampled at y 9.5 and row 9 at 0.5.
            const glm::vec2 p(static_cast<float>(x) + 0.5f,
                              static_cast<float>(m_height - y) - 0.5f);
            // Coverage of the pixel from the distance of its centre: a one-pixel ramp across
            // the edge, which is what keeps curves smooth without supersampling.
            const float coverage = std::clamp(0.5f - shape(p), 0.0f, 1.0f);
            if (coverage <= 0.0f) {
                continue;
            }
            const float a = color.a * coverage;
            glm::vec4& dst = m_premultiplied[static_cast<std::size_t>(y) * m_width + x];
            // The "over" blend on premultiplied values: white at alpha 0.5 over opaque black gives
            // 0.5 in each colour channel and an alpha of 1.
            dst = glm::vec4(glm::vec3(color) * a, a) + dst * (1.0f - a);
        }
    }
}

std::shared_ptr<UiImage> SpritePainter::finish(std::string name) const {
    auto image = std::make_shared<UiImage>(m_width, m_height, std::move(name));
    auto pixels = image->editPixels();
    for (std::size_t i = 0; i < m_premultiplied.size(); ++i) {
        for (int k = 0; k < 4; ++k) {
            const float v = std::clamp(m_premultiplied[i][k], 0.0f, 1.0f);
            // The colour stays premultiplied in the image; a value of 0.5 becomes 127.5 and rounds
            // to 128.
            pixels[i * 4 + static_cast<std::size_t>(k)] =
                static_cast<std::uint8_t>(std::lround(v * 255.0f));
        }
    }
    return image;
}

namespace sdf {

float circle(glm::vec2 p, glm::vec2 center, float radius) {
    return glm::length(p - center) - radius;
}

float roundBox(glm::vec2 p, glm::vec2 center, glm::vec2 halfSize, float cornerRadius) {
    // The box is shrunk by the corner radius and the distance to that inner box reduced by it
    // again, which rounds the corners. With half size (10, 5), radius 2 and p 12 px right of the
    // centre, q is (4, -3) and the result 4 - 2 = 2 px outside.
    const glm::vec2 q = glm::abs(p - center) - halfSize + glm::vec2(cornerRadius);
    return glm::length(glm::max(q, glm::vec2(0.0f))) + std::min(std::max(q.x, q.y), 0.0f) -
           cornerRadius;
}

float segment(glm::vec2 p, glm::vec2 a, glm::vec2 b, float radius) {
    const glm::vec2 pa = p - a;
    const glm::vec2 ba = b - a;
    const float len2 = glm::dot(ba, ba);
    // A segment whose ends coincide has no direction to project on; h = 0 then makes it a circle
    // around a.
    const float h = len2 > 0.0f ? std::clamp(glm::dot(pa, ba) / len2, 0.0f, 1.0f) : 0.0f;
    return glm::length(pa - ba * h) - radius;
}

float polygon(glm::vec2 p, std::span<const glm::vec2> v) {
    if (v.size() < 3) {
        // Fewer than three points enclose nothing: the huge distance reads as far outside, so a
        // fill paints no pixel.
        return 1e9f;
    }
    float d = glm::dot(p - v[0], p - v[0]);
    float s = 1.0f;
    for (std::size_t i = 0, j = v.size() - 1; i < v.size(); j = i, ++i) {
        const glm::vec2 e = v[j] - v[i];
        const glm::vec2 w = p - v[i];
        const glm::vec2 b = w - e * std::clamp(glm::dot(w, e) / glm::dot(e, e), 0.0f, 1.0f);
        d = std::min(d, glm::dot(b, b));
        const bool c1 = p.y >= v[i].y;
        const bool c2 = p.y < v[j].y;
        const bool c3 = e.x * w.y > e.y * w.x;
        // Each edge that crosses p's height to the right of p flips the sign, so an odd count
        // means inside. The two cases are edges going up and going down, which is why either
        // winding works. Taking >= at one end and < at the other keeps a shared corner from being
        // counted twice.
        if ((c1 && c2 && c3) || (!c1 && !c2 && !c3)) {
            s = -s;
        }
    }
    return s * std::sqrt(d);
}

float arc(glm::vec2 p, glm::vec2 center, float radius, float thickness, float fromDeg,
          float sweepDeg) {
    const glm::vec2 d = p - center;
    float angle = std::atan2(d.y, d.x) * 57.29578f - fromDeg;
    // fmod keeps the sign of its input, so the second pass brings negative angles into range: -90
    // becomes 270.
    angle = std::fmod(std::fmod(angle, 360.0f) + 360.0f, 360.0f);
    const float half = thickness * 0.5f;
    if (angle <= sweepDeg) {
        return std::abs(glm::length(d) - radius) - half;
    }
    // Beyond the sweep the nearest part of the stroke is one of its ends, and the distance to an
    // end point less half the thickness is a round cap.
    const auto end = [&](float deg) {
        const float r = deg / 57.29578f;
        return center + radius * glm::vec2(std::cos(r), std::sin(r));
    };
    return std::min(glm::length(p - end(fromDeg)), glm::length(p - end(fromDeg + sweepDeg))) - half;
}

// Turns the point, not the shape: a shape evaluated at a point rotated by -30 degrees appears
// turned by +30.
glm::vec2 rotate(glm::vec2 p, glm::vec2 center, float degrees) {
    const float r = degrees / 57.29578f;
    const float c = std::cos(r);
    const float s = std::sin(r);
    const glm::vec2 d = p - center;
    return center + glm::vec2(c * d.x - s * d.y, s * d.x + c * d.y);
}

}  // namespace sdf

}  // namespace engine
