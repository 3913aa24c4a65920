// engine/render/Texture.h
// A texture the renderer samples: a CPU image with a stable id and a version that changes when
// its pixels change, so the GPU copy is uploaded once and again only after an edit.
#pragma once

#include <cstdint>
#include <memory>

#include "engine/render/RgbaImage.h"

namespace engine {

enum class TextureWrap { REPEAT, CLAMP };
enum class TextureFilter { NEAREST, BILINEAR, TRILINEAR };

class Texture {
public:
    explicit Texture(RgbaImage image);
    static std::shared_ptr<Texture> create(RgbaImage image) {
        return std::make_shared<Texture>(std::move(image));
    }
    /// A 1x1 texture of one colour.
    static std::shared_ptr<Texture> solid(const glm::vec4& color);

    std::uint64_t id() const { return m_id; }
    std::uint64_t version() const { return m_version; }
    const RgbaImage& image() const { return m_image; }
    int width() const { return m_image.width; }
    int height() const { return m_image.height; }

    /// Replaces the pixels; the renderer uploads them before the next frame it draws.
    void setImage(RgbaImage image);
    /// For painting in place: call markChanged() when done.
    RgbaImage& editImage() { return m_image; }
    void markChanged() { ++m_version; }

    TextureWrap wrap = TextureWrap::REPEAT;
    TextureFilter filter = TextureFilter::TRILINEAR;

private:
    std::uint64_t m_id;
    std::uint64_t m_version = 1;
    RgbaImage m_image;
};

}  // namespace engine
