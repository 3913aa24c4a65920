// engine/render/Texture.h
// A texture the renderer samples: a CPU image with a stable id and a version that changes when
// its pixels change, so the GPU copy is uploaded once and again only after an edit. A texture may
// be painted on first need: its size is known at once and its pixels are painted when first read
// (the renderer's upload), so a run that never draws it (a headless one) never paints it.
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>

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
    /// Paints the pixels of a texture painted on first need, on whichever thread needs them first.
    using Painter = std::function<RgbaImage()>;
    /// A `width` x `height` texture whose pixels `paint` makes the first time they are read. An
    /// image of another size is logged and replaced by a clear one of the promised size.
    static std::shared_ptr<Texture> painted(int width, int height, Painter paint);
    /// A 1x1 texture of one colour.
    static std::shared_ptr<Texture> solid(const glm::vec4& color);

    std::uint64_t id() const { return m_id; }
    std::uint64_t version() const { return m_version; }
    /// The pixels, painted first if they are still to come. Main thread.
    const RgbaImage& image() const;
    /// Paints a painted texture's pixels now if nobody has yet, or waits while another thread
    /// does: a worker may paint ahead of the frame that first draws it. Any thread.
    void paint() const;
    int width() const { return hasPixels() ? m_image.width : m_width; }
    int height() const { return hasPixels() ? m_image.height : m_height; }
    /// Its pixels exist: made from an image, or painted since somebody needed them. Any thread.
    bool hasPixels() const { return m_hasPixels.load(std::memory_order_acquire); }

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
    int m_width;   // px, as promised: read while the pixels may be in the painting
    int m_height;  // px
    mutable std::once_flag m_painted;
    mutable RgbaImage m_image;  // written once under m_painted for a painted texture
    mutable Painter m_paint;    // empty once run, or for a texture made from an image
    mutable std::atomic<bool> m_hasPixels = true;
};

}  // namespace engine
