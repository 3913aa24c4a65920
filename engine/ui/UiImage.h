// engine/ui/UiImage.h
// A picture the interface draws with: sprites made by code and the glyph atlas of the text. Kept
// on the CPU; the renderer uploads it and uploads it again whenever its version moves. An image may
// be painted on first need, when its pixels are first read or written (the renderer's upload), so
// a run that never draws it (a headless one) never paints it, and a worker may paint it ahead of
// the frame that first draws it.
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <span>
#include <string>
#include <vector>

#include <glm/vec4.hpp>

namespace engine {

/// RGBA8, rows from the top, 4 bytes per pixel, PREMULTIPLIED alpha (colour already multiplied by
/// alpha): draw with blend (ONE, ONE_MINUS_SRC_ALPHA) and sample it with linear filtering,
/// clamped to the edge. Main thread only, but for paint().
class UiImage {
public:
    /// A transparent image of `width` x `height` px (at least 1 x 1).
    UiImage(int width, int height, std::string name = {});
    /// Fills the pixels of an image painted on first need (transparent when it starts).
    using Painter = std::function<void(std::span<std::uint8_t> pixels)>;
    /// A `width` x `height` px image whose pixels `paint` fills the first time they are needed.
    static std::shared_ptr<UiImage> painted(int width, int height, std::string name, Painter paint);
    UiImage(const UiImage&) = delete;
    UiImage& operator=(const UiImage&) = delete;

    int width() const { return m_width; }    ///< px
    int height() const { return m_height; }  ///< px
    const std::string& name() const { return m_name; }
    /// Unique among all images of the process, never reused: a key for the renderer's textures.
    std::uint64_t id() const { return m_id; }
    /// Changes whenever the pixels change; the renderer re-uploads when it differs from its copy.
    std::uint64_t version() const { return m_version; }

    /// The pixels, painted first if they are still to come.
    std::span<const std::uint8_t> pixels() const;
    /// Paints a painted image's pixels now if nobody has yet, or waits while another thread does.
    /// Any thread.
    void paint() const;
    /// Its pixels exist: made transparent, or painted since somebody needed them. Any thread.
    bool hasPixels() const { return m_hasPixels.load(std::memory_order_acquire); }
    /// Lets the pixels of a painted image nobody has edited go (the renderer, once it holds its
    /// own copy); they are painted again if needed. False, the pixels kept, for any other image.
    bool releasePixels() const;
    /// Writable pixels; counts as a change (the version moves).
    std::span<std::uint8_t> editPixels();
    /// Sets one pixel from a straight-alpha colour (0 to 1 each); counts as a change.
    void setPixel(int x, int y, const glm::vec4& straight);
    /// The premultiplied colour at a pixel, 0 to 1 each.
    glm::vec4 pixel(int x, int y) const;

    /// The shared opaque white 1 x 1 image that untextured quads use.
    static const std::shared_ptr<UiImage>& white();

private:
    UiImage(int width, int height, std::string name, Painter paint);

    int m_width;
    int m_height;
    std::string m_name;
    std::uint64_t m_id;
    std::uint64_t m_version = 1;
    mutable std::mutex m_painting;               // held while the pixels are painted or let go
    mutable std::vector<std::uint8_t> m_pixels;  // written under m_painting when painted
    Painter m_paint;                             // empty unless painted and never edited
    mutable std::atomic<bool> m_hasPixels = true;
};

}  // namespace engine
