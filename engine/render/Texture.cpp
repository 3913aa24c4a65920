// engine/render/Texture.cpp
#include "engine/render/Texture.h"

#include <atomic>

namespace engine {

namespace {
std::atomic<std::uint64_t> s_nextTextureId{1};
}

Texture::Texture(RgbaImage image) : m_id(s_nextTextureId++), m_image(std::move(image)) {}

std::shared_ptr<Texture> Texture::painted(int width, int height, Painter paint) {
    RgbaImage size;
    size.width = width;
    size.height = height;
    auto texture = create(std::move(size));
    texture->m_paint = std::move(paint);
    return texture;
}

const RgbaImage& Texture::image() const {
    if (m_paint) {
        m_image = m_paint();
        m_paint = nullptr;
    }
    return m_image;
}

RgbaImage& Texture::editImage() {
    image();
    return m_image;
}

std::shared_ptr<Texture> Texture::solid(const glm::vec4& color) {
    RgbaImage image(1, 1);
    image.set(0, 0, color);
    return create(std::move(image));
}

void Texture::setImage(RgbaImage image) {
    m_paint = nullptr;
    m_image = std::move(image);
    markChanged();
}

}  // namespace engine
