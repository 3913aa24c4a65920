// engine/render/ProceduralTextures.cpp
#include "engine/render/ProceduralTextures.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/render/Texture.h"
#include "engine/render/TextureNoise.h"

namespace engine {

// Paints small pictures texel by texel from formulas and offers them as shared textures. The
// painters hold no state and put the shape into alpha over a constant light colour. The
// argument-free functions pass a painter to Texture::painted on the first request and keep the
// result in a local static, so later calls return the same object and a change made to it shows
// for every user.
RgbaImage ProceduralTextures::paintRoadMarking(int width, int height) {
    RgbaImage img(width, height);
    for (int y = 0; y < height; ++y) {
        const float v = (static_cast<float>(y) + 0.5f) / static_cast<float>(height);
        for (int x = 0; x < width; ++x) {
            const float u = (static_cast<float>(x) + 0.5f) / static_cast<float>(width);
            // Dash over 60 % of the length, 12 % of the width, with soft edges and worn paint.
            const float across =
                1.0f - std::clamp((std::abs(u - 0.5f) - 0.06f) * 60.0f, 0.0f, 1.0f);
            // Full strength up to 0.3 from the centre, then down to 0 over 1/60 of the length,
            // about two texels at a height of 128.
            const float along = 1.0f - std::clamp((std::abs(v - 0.5f) - 0.3f) * 60.0f, 0.0f, 1.0f);
            const float wear = 0.8f + 0.2f * noise::hash01(x, y, 99);
            img.set(x, y, glm::vec4(0.95f, 0.95f, 0.92f, across * along * wear));
        }
    }
    return img;
}

RgbaImage ProceduralTextures::paintParkingBay(int width, int height, int lineWidth) {
    RgbaImage img(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // Row 0 is the top of the picture, which is v = 1: the back of the bay.
            const bool side = x < lineWidth || x >= width - lineWidth;
            // The front stays open, as only three edges are lined. At width 128 with 5-texel
            // lines, the sides are columns 0 to 4 and 123 to 127.
            const bool back = y < lineWidth;
            const float wear = 0.82f + 0.18f * noise::hash01(x, y, 77);
            img.set(x, y, glm::vec4(0.96f, 0.96f, 0.94f, (side || back) ? wear : 0.0f));
        }
    }
    return img;
}

RgbaImage ProceduralTextures::paintSoftSpot(int size) {
    RgbaImage img(size, size);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            // Maps texel centres to -1..1, so the picture's corners lie further than 1 from the
            // middle and the clamp below makes them fully transparent.
            const glm::vec2 d = (glm::vec2(x, y) + 0.5f) / static_cast<float>(size) * 2.0f - 1.0f;
            const float r = std::clamp(1.0f - glm::length(d), 0.0f, 1.0f);
            // This smoothstep curve is level at both ends, which hides the rim and any peak in the
            // middle: r = 0.25 gives 0.16, r = 0.5 gives 0.5.
            img.set(x, y, glm::vec4(1.0f, 1.0f, 1.0f, r * r * (3.0f - 2.0f * r)));
        }
    }
    return img;
}

std::shared_ptr<Texture> ProceduralTextures::roadMarking() {
    static std::shared_ptr<Texture> texture;
    if (!texture) {
        texture = Texture::painted(32, 128, [] { return paintRoadMarking(32, 128); });
    }
    return texture;
}

std::shared_ptr<Texture> ProceduralTextures::parkingBay() {
    static std::shared_ptr<Texture> texture;
    if (!texture) {
        texture = Texture::painted(128, 256, [] { return paintParkingBay(128, 256, 5); });
        // The top row is painted and the bottom middle is bare, so repeating would let filtering
        // blend one into the other at the edge.
        texture->wrap = TextureWrap::CLAMP;
    }
    return texture;
}

std::shared_ptr<Texture> ProceduralTextures::softSpot() {
    static std::shared_ptr<Texture> texture;
    if (!texture) {
        texture = Texture::painted(64, 64, [] { return paintSoftSpot(64); });
        texture->wrap = TextureWrap::CLAMP;
    }
    return texture;
}

}  // namespace engine
