// engine/render/Texture.cpp
#include "engine/render/Texture.h"

#include <atomic>
#include <string>

#include "engine/core/Log.h"

namespace engine {

namespace {
// Atomic so that textures made on different threads still get different ids. Counting starts at 1,
// so 0 is not handed out.
std::atomic<std::uint64_t> s_nextTextureId{1};
}

Texture::Texture(RgbaImage image)
    : m_id(s_nextTextureId++),
      m_width(image.width),
      m_height(image.height),
      m_image(std::move(image)) {}

// create() marks the empty image as present, so the flag is cleared before anyone else can see the
// texture.
std::shared_ptr<Texture> Texture::painted(int width, int height, Painter paint) {
    auto texture = create(RgbaImage());
    texture->m_width = width;
    texture->m_height = height;
    texture->m_paint = std::move(paint);
    texture->m_hasPixels = false;
    return texture;
}

void Texture::paint() const {
    // Concurrent callers wait here until the one painter finishes. If the painter throws, the flag
    // stays unset and the next call tries again.
    std::call_once(m_painted, [this] {
        if (!m_paint) {
            return;  // made from an image, or replaced before anybody painted it
        }
        RgbaImage image = m_paint();
        m_paint = nullptr;
        if (image.width != m_width || image.height != m_height) {
            Log::error("Texture: painted " + std::to_string(image.width) + "x" +
                       std::to_string(image.height) + " for a " + std::to_string(m_width) + "x" +
                       std::to_string(m_height) + " texture; left clear");
            image = RgbaImage(m_width, m_height);
        }
        m_image = std::move(image);
        // Stored last: a thread that sees true in hasPixels() also sees the finished image, which
        // width() and height() then read.
        m_hasPixels.store(true, std::memory_order_release);
    });
}

const RgbaImage& Texture::image() const {
    paint();
    return m_image;
}

RgbaImage& Texture::editImage() {
    // Painting first matters, as a painter running later would overwrite the edits.
    paint();
    return m_image;
}

std::shared_ptr<Texture> Texture::solid(const glm::vec4& color) {
    RgbaImage image(1, 1);
    image.set(0, 0, color);
    return create(std::move(image));
}

void Texture::setImage(RgbaImage image) {
    std::call_once(m_painted, [this] { m_paint = nullptr; });  // a painter still to run never will
    m_image = std::move(image);
    m_hasPixels.store(true, std::memory_order_release);
    markChanged();
}

}  // namespace engine
