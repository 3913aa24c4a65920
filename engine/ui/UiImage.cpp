// engine/ui/UiImage.cpp
#include "engine/ui/UiImage.h"

#include <algorithm>
#include <atomic>
#include <cmath>

namespace engine {

namespace {

// Stores premultiplied RGBA bytes that either exist from construction or are made by a painter
// when first needed. Reads and edits go through paint(), which fills the buffer once under a lock
// and then raises m_hasPixels. releasePixels undoes that while the painter is still there, and an
// edit drops the painter for good.
std::atomic<std::uint64_t> s_nextId{1};

// Clamped first so that the result fits a byte, then rounded to nearest: 0.5 gives 127.5 and
// becomes 128.
std::uint8_t toByte(float v) {
    return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
}

}  // namespace

UiImage::UiImage(int width, int height, std::string name)
    : m_width(std::max(width, 1)),
      m_height(std::max(height, 1)),
      m_name(std::move(name)),
      m_id(s_nextId.fetch_add(1)),
      m_pixels(static_cast<std::size_t>(m_width) * static_cast<std::size_t>(m_height) * 4, 0) {}

UiImage::UiImage(int width, int height, std::string name, Painter paint)
    : m_width(std::max(width, 1)),
      m_height(std::max(height, 1)),
      m_name(std::move(name)),
      m_id(s_nextId.fetch_add(1)),
      m_paint(std::move(paint)),
      m_hasPixels(false) {}

std::shared_ptr<UiImage> UiImage::painted(int width, int height, std::string name, Painter paint) {
    // Uses new because the painter constructor is private, out of reach of make_shared.
    return std::shared_ptr<UiImage>(new UiImage(width, height, std::move(name), std::move(paint)));
}

void UiImage::paint() const {
    if (hasPixels()) {
        return;  // made transparent, or painted already
    }
    const std::lock_guard<std::mutex> lock(m_painting);
    if (hasPixels()) {
        return;  // painted by another thread meanwhile
    }
    m_pixels.assign(static_cast<std::size_t>(m_width) * static_cast<std::size_t>(m_height) * 4, 0);
    m_paint(m_pixels);
    // Stored last, with release order: a thread that reads true through hasPixels also sees the
    // finished bytes.
    m_hasPixels.store(true, std::memory_order_release);
}

bool UiImage::releasePixels() const {
    if (!m_paint) {
        return false;  // nothing could make them again
    }
    const std::lock_guard<std::mutex> lock(m_painting);
    // Swapping with an empty vector gives the memory back, where clear() would keep the capacity.
    std::vector<std::uint8_t>().swap(m_pixels);
    // m_version stays as it is, so a copy the renderer already holds still counts as current.
    m_hasPixels.store(false, std::memory_order_release);
    return true;
}

std::span<const std::uint8_t> UiImage::pixels() const {
    paint();
    return m_pixels;
}

std::span<std::uint8_t> UiImage::editPixels() {
    paint();
    // Dropped after paint() has used it. From here releasePixels refuses, so the edit cannot be
    // lost to a repaint.
    m_paint = nullptr;  // edited: no longer what the painter makes
    ++m_version;
    return m_pixels;
}

void UiImage::setPixel(int x, int y, const glm::vec4& straight) {
    if (x < 0 || y < 0 || x >= m_width || y >= m_height) {
        return;
    }
    paint();
    m_paint = nullptr;  // edited: no longer what the painter makes
    ++m_version;
    const float a = std::clamp(straight.a, 0.0f, 1.0f);
    std::uint8_t* p = &m_pixels[(static_cast<std::size_t>(y) * m_width + x) * 4];
    // Straight (1, 0.5, 0) at alpha 0.5 is stored as 128, 64, 0, 128.
    p[0] = toByte(straight.r * a);
    p[1] = toByte(straight.g * a);
    p[2] = toByte(straight.b * a);
    p[3] = toByte(a);
}

glm::vec4 UiImage::pixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= m_width || y >= m_height) {
        return glm::vec4(0.0f);
    }
    paint();
    const std::uint8_t* p = &m_pixels[(static_cast<std::size_t>(y) * m_width + x) * 4];
    return glm::vec4(p[0], p[1], p[2], p[3]) / 255.0f;
}

const std::shared_ptr<UiImage>& UiImage::white() {
    static const std::shared_ptr<UiImage> s_white = [] {
        auto image = std::make_shared<UiImage>(1, 1, "White");
        image->setPixel(0, 0, glm::vec4(1.0f));
        return image;
    }();
    return s_white;
}

}  // namespace engine
