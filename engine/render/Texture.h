// engine/render/Texture.h
// A texture the renderer samples: a CPU image with a stable id and a version that changes when
// its pixels change, so the GPU copy is uploaded once and again only after an edit. A texture may
// be painted on first need: its size is known at once and its pixels are painted when first read
// (the renderer's upload), so a run that never draws it (a headless one) never paints it.
#pragma once

#include <cstdint>
#include <functional>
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
    /// Paints the pixels of a texture painted on first need; main thread.
    using Painter = std::function<RgbaImage()>;
    /// A `width` x `height` texture whose pixels `paint` makes the first time they are read. An
    /// image of another size is taken as painted, and the texture takes its size.
    static std::shared_ptr<Texture> painted(int width, int height, Painter paint);
    /// A 1x1 texture of one colour.
    static std::shared_ptr<Texture> solid(const glm::vec4& color);

    std::uint64_t id() const { return m_id; }
    std::uint64_t version() const { return m_version; }
    /// The pixels, painted first if they are still to come.
    const RgbaImage& image() const;
    int width() const { return m_image.width; }
    int height() const { return m_image.height; }
    /// Its pixels exist: made from an image, or painted since somebody read them.
    bool hasPixels() const { return !m_paint; }

    /// Replaces the pixels; the renderer uploads them before the next frame it draws.
    void setImage(RgbaImage image);
    /// For painting in place: call markChanged() when done.
    RgbaImage& editImage();
    void markChanged() { ++m_version; }

    TextureWrap wrap = TextureWrap::REPEAT;
    TextureFilter filter = TextureFilter::TRILINEAR;

private:
    std::uint64_t m_id;
    std::uint64_t m_version = 1;
    mutable RgbaImage m_image;  // only its size until a painted texture is first read
    mutable Painter m_paint;    // empty once run, or for a texture made from an image
};

}  // namespace engine
