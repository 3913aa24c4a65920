// engine/ui/Font.cpp
#include "engine/ui/Font.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#define STB_TRUETYPE_IMPLEMENTATION
#include <stb/stb_truetype.h>

#include "engine/core/FileReader.h"
#include "engine/core/Log.h"

namespace engine {

namespace {

// Loads the two faces and turns characters into glyph rectangles in an atlas image. glyph() looks
// in m_glyphs first; on a miss it rasterises the character at the cursor, filling rows from left
// to right and top to bottom. When a row does not fit, the atlas doubles in height up to
// kAtlasSize, and after that it is cleared and refilled. Both steps move m_generation, which tells
// holders of older uvs to fetch them again.
constexpr const char* kRegularPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
constexpr const char* kBoldPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
constexpr int kPadding = 1;  // px of empty atlas around each glyph, so linear filtering stays in

}  // namespace

// stbtt_fontinfo points into the font data instead of copying it, so bytes must stay unchanged for
// as long as info is used.
struct Font::Face {
    std::vector<std::byte> bytes;
    stbtt_fontinfo info{};
};

// The first call loads both faces, whichever style it asks for.
Font& Font::get(FontStyle style) {
    static Font s_regular(kRegularPath);
    static Font s_bold(kBoldPath);
    return style == FontStyle::BOLD ? s_bold : s_regular;
}

Font::Font(const std::string& path)
    : m_face(std::make_unique<Face>()),
      m_atlas(std::make_shared<UiImage>(kAtlasSize, kFirstAtlasHeight, "Glyphs " + path)) {
    FileBytes file = readFileBytes(path, fileLimits::kFont);
    if (!file.bytes) {
        Log::error("Font: " + file.reason + "; texts will not be drawn");
        return;
    }
    m_face->bytes = std::move(*file.bytes);
    const auto* data = reinterpret_cast<const unsigned char*>(m_face->bytes.data());
    // The empty test comes first because stb_truetype reads the header without knowing the length.
    m_loaded = !m_face->bytes.empty() &&
               stbtt_InitFont(&m_face->info, data, stbtt_GetFontOffsetForIndex(data, 0)) != 0;
    if (!m_loaded) {
        Log::error("Font: " + path + " is not a font; texts will not be drawn");
    }
}

Font::~Font() = default;

float Font::scaleFor(int pixelSize) const {
    return m_loaded ? stbtt_ScaleForPixelHeight(&m_face->info, static_cast<float>(pixelSize))
                    : 0.0f;
}

Font::Metrics Font::metrics(int pixelSize) const {
    if (!m_loaded) {
        const auto px = static_cast<float>(pixelSize);
        return {px * 0.8f, -px * 0.2f, 0.0f};
    }
    int ascent = 0;
    int descent = 0;
    int lineGap = 0;
    stbtt_GetFontVMetrics(&m_face->info, &ascent, &descent, &lineGap);
    const float s = scaleFor(pixelSize);
    return {static_cast<float>(ascent) * s, static_cast<float>(descent) * s,
            static_cast<float>(lineGap) * s};
}

int Font::glyphIndex(char32_t codepoint) const {
    const int index = stbtt_FindGlyphIndex(&m_face->info, static_cast<int>(codepoint));
    // Index 0 is the font's missing-glyph entry. When '?' itself is asked for, a second lookup
    // would change nothing.
    return index == 0 && codepoint != U'?' ? stbtt_FindGlyphIndex(&m_face->info, '?') : index;
}

float Font::advance(char32_t codepoint, int pixelSize) const {
    // The same clamp and key as in glyph(), so measuring and drawing agree: both treat 300 px as
    // 256. A miss is computed but not stored, as a cached entry without a bitmap would make
    // glyph() draw nothing.
    pixelSize = std::clamp(pixelSize, 1, kAtlasSize / 4);
    const std::uint64_t key =
        static_cast<std::uint64_t>(codepoint) | (static_cast<std::uint64_t>(pixelSize) << 32);
    if (auto it = m_glyphs.find(key); it != m_glyphs.end()) {
        return it->second.advance;
    }
    if (!m_loaded) {
        return static_cast<float>(pixelSize) * 0.5f;
    }
    int advance = 0;
    int bearing = 0;
    stbtt_GetGlyphHMetrics(&m_face->info, glyphIndex(codepoint), &advance, &bearing);
    return static_cast<float>(advance) * scaleFor(pixelSize);
}

float Font::kerning(char32_t left, char32_t right, int pixelSize) const {
    if (!m_loaded) {
        return 0.0f;
    }
    return static_cast<float>(stbtt_GetCodepointKernAdvance(&m_face->info, static_cast<int>(left),
                                                            static_cast<int>(right))) *
           scaleFor(pixelSize);
}

void Font::clearAtlas() {
    auto pixels = m_atlas->editPixels();
    std::fill(pixels.begin(), pixels.end(), std::uint8_t{0});
    m_glyphs.clear();
    m_cursorX = kPadding;
    m_cursorY = kPadding;
    m_rowHeight = 0;
    ++m_generation;
}

void Font::growAtlas() {
    auto grown = std::make_shared<UiImage>(kAtlasSize, m_atlas->height() * 2, m_atlas->name());
    const std::span<const std::uint8_t> old = m_atlas->pixels();
    // The width stays the same, so each pixel keeps its offset and the cursor stays valid.
    std::copy(old.begin(), old.end(), grown->editPixels().begin());  // rows from the top
    for (auto& [key, g] : m_glyphs) {
        // A glyph edge at row 64 had v = 0.5 in a height of 128 and has 0.25 in 256; u does not
        // change.
        g.uvMin.y *= 0.5f;
        g.uvMax.y *= 0.5f;
    }
    m_atlas = std::move(grown);
    ++m_generation;
}

Font::Glyph Font::glyph(char32_t codepoint, int pixelSize) {
    pixelSize = std::clamp(pixelSize, 1, kAtlasSize / 4);
    const std::uint64_t key =
        static_cast<std::uint64_t>(codepoint) | (static_cast<std::uint64_t>(pixelSize) << 32);
    if (auto it = m_glyphs.find(key); it != m_glyphs.end()) {
        return it->second;
    }
    Glyph g;
    if (!m_loaded) {
        g.advance = static_cast<float>(pixelSize) * 0.5f;
        return g;
    }
    const int index = glyphIndex(codepoint);
    const float s = scaleFor(pixelSize);
    int advance = 0;
    int bearing = 0;
    stbtt_GetGlyphHMetrics(&m_face->info, index, &advance, &bearing);
    g.advance = static_cast<float>(advance) * s;
    int x0 = 0;
    int y0 = 0;
    int x1 = 0;
    int y1 = 0;
    // The box is relative to the pen with y down, so y0 is negative for a glyph rising above the
    // baseline.
    stbtt_GetGlyphBitmapBox(&m_face->info, index, s, s, &x0, &y0, &x1, &y1);
    const int w = x1 - x0;
    const int h = y1 - y0;
    // A space has no bitmap and takes no atlas room, but is still cached below for its advance.
    if (w > 0 && h > 0) {
        // With the cursor at 1010, a glyph 20 px wide would need 1031 of 1024 px, so it opens a
        // new row below the tallest glyph of this one.
        if (m_cursorX + w + kPadding > kAtlasSize) {
            m_cursorX = kPadding;
            m_cursorY += m_rowHeight + kPadding;
            m_rowHeight = 0;
        }
        // A glyph 40 px high at row 100 needs 141 px, so a height of 128 grows to 256. The loop
        // covers glyphs that need more than one doubling.
        while (m_cursorY + h + kPadding > m_atlas->height() && m_atlas->height() < kAtlasSize) {
            growAtlas();
        }
        if (m_cursorY + h + kPadding > m_atlas->height()) {
            Log::debug("Font: glyph atlas full, starting it again");
            // This resets the cursor too, so it has to happen before the pixels are written and
            // the uvs computed.
            clearAtlas();
        }
        std::vector<unsigned char> bitmap(static_cast<std::size_t>(w) * h);
        stbtt_MakeGlyphBitmap(&m_face->info, bitmap.data(), w, h, w, s, s, index);
        auto pixels = m_atlas->editPixels();
        for (int y = 0; y < h; ++y) {
            for (int x = 0; x < w; ++x) {
                const unsigned char a = bitmap[static_cast<std::size_t>(y) * w + x];
                const std::size_t at =
                    (static_cast<std::size_t>(m_cursorY + y) * kAtlasSize + m_cursorX + x) * 4;
                // Coverage goes into all four channels, which makes it white with premultiplied
                // alpha.
                pixels[at] = pixels[at + 1] = pixels[at + 2] = pixels[at + 3] = a;  // white
            }
        }
        // Read after any growth, since the uvs must be fractions of the final height.
        const glm::vec2 atlas(kAtlasSize, m_atlas->height());
        g.uvMin = glm::vec2(m_cursorX, m_cursorY) / atlas;
        g.uvMax = glm::vec2(m_cursorX + w, m_cursorY + h) / atlas;
        g.offset = glm::vec2(x0, y0);
        g.size = glm::vec2(w, h);
        m_cursorX += w + kPadding;
        m_rowHeight = std::max(m_rowHeight, h);
    }
    m_glyphs.emplace(key, g);
    return g;
}

}  // namespace engine
