// engine/render/RgbaImage.h
// A CPU picture in 8-bit RGBA, rows top to bottom: what procedural textures are painted into and
// what a screen capture reads back.
#pragma once

#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

namespace engine {

struct RgbaImage {
    int width = 0;                     ///< px
    int height = 0;                    ///< px
    std::vector<std::uint8_t> pixels;  ///< width * height * 4 bytes, RGBA, first row at the top

    RgbaImage() = default;
    RgbaImage(int w, int h) : width(w), height(h), pixels(static_cast<std::size_t>(w) * h * 4, 0) {}

    bool empty() const { return width <= 0 || height <= 0; }
    /// Colour at a pixel as 0..1 floats; (0, 0) is the top-left corner.
    glm::vec4 at(int x, int y) const {
        const std::uint8_t* p = &pixels[(static_cast<std::size_t>(y) * width + x) * 4];
        return glm::vec4(p[0], p[1], p[2], p[3]) / 255.0f;
    }
    void set(int x, int y, const glm::vec4& c) {
        std::uint8_t* p = &pixels[(static_cast<std::size_t>(y) * width + x) * 4];
        const glm::vec4 b = glm::clamp(c, 0.0f, 1.0f) * 255.0f + 0.5f;
        p[0] = static_cast<std::uint8_t>(b.r);
        p[1] = static_cast<std::uint8_t>(b.g);
        p[2] = static_cast<std::uint8_t>(b.b);
        p[3] = static_cast<std::uint8_t>(b.a);
    }
};

}  // namespace engine
