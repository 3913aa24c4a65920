// engine/render/Texture.cpp
#include "engine/render/Texture.h"

#include <atomic>

namespace engine {

namespace {
std::atomic<std::uint64_t> s_nextTextureId{1};
}

Texture::Texture(RgbaImage image) : m_id(s_nextTextureId++), m_image(std::move(image)) {}

std::shared_ptr<Texture> Texture::solid(const glm::vec4& color) {
    RgbaImage image(1, 1);
    image.set(0, 0, color);
    return create(std::move(image));
}

void Texture::setImage(RgbaImage image) {
    m_image = std::move(image);
    markChanged();
}

}  // namespace engine
