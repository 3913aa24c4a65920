// engine/ui/Font.h
// The two faces of the interface, DejaVu Sans and DejaVu Sans Bold, read with stb_truetype.
// Glyphs are rasterised on first use at whole pixel sizes into one atlas image per face; when the
// atlas is full it starts again empty (generation() moves) and texts lay themselves out anew.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/ui/UiImage.h"

namespace engine {

enum class FontStyle { REGULAR, BOLD };

class Font {
public:
    static constexpr int kAtlasSize = 1024;  ///< px: the atlas's width, and its height at most
    /// px of the atlas's first height, doubled as glyphs fill it: the menu's texts take a tenth of
    /// a square atlas, which would cost its pixels twice over (here and in the driver).
    static constexpr int kFirstAtlasHeight = 128;

    struct Metrics {
        float ascent = 0.0f;   ///< px above the baseline
        float descent = 0.0f;  ///< px below the baseline, negative
        float lineGap = 0.0f;  ///< px
        float lineHeight() const { return ascent - descent + lineGap; }
    };
    struct Glyph {
        glm::vec2 uvMin{0.0f};  ///< top left in the atlas
        glm::vec2 uvMax{0.0f};  ///< bottom right in the atlas
        glm::vec2 offset{
            0.0f};             ///< px from the pen on the baseline to the bitmap's top left, y down
        glm::vec2 size{0.0f};  ///< px of the bitmap; 0 for a space
        float advance = 0.0f;  ///< px
    };

    /// The face, loaded at first use from the system's DejaVu fonts. Main thread only.
    static Font& get(FontStyle style);

    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;
    ~Font();

    /// False when the font file could not be read (logged once): texts then draw nothing.
    bool loaded() const { return m_loaded; }
    Metrics metrics(int pixelSize) const;
    /// Rasterises on first use. A character the face lacks draws as '?'.
    Glyph glyph(char32_t codepoint, int pixelSize);
    /// px the pen moves past the character, without rasterising it (for measuring).
    float advance(char32_t codepoint, int pixelSize) const;
    float kerning(char32_t left, char32_t right, int pixelSize) const;  ///< px to add
    const std::shared_ptr<UiImage>& atlas() const { return m_atlas; }
    /// Moves whenever the atlas is cleared or grows, which invalidates earlier glyph uvs.
    std::uint64_t generation() const { return m_generation; }

private:
    explicit Font(const std::string& path);
    float scaleFor(int pixelSize) const;
    int glyphIndex(char32_t codepoint) const;
    void clearAtlas();
    /// Doubles the atlas's height, keeping its glyphs at their places.
    void growAtlas();

    struct Face;
    std::unique_ptr<Face> m_face;
    bool m_loaded = false;
    std::shared_ptr<UiImage> m_atlas;
    std::unordered_map<std::uint64_t, Glyph> m_glyphs;  // key: codepoint | pixel size << 32
    int m_cursorX = 1;
    int m_cursorY = 1;
    int m_rowHeight = 0;
    std::uint64_t m_generation = 1;
};

}  // namespace engine
