// engine/ui/TextLayout.cpp
#include "engine/ui/TextLayout.h"

#include <algorithm>
#include <cmath>

namespace engine {

// Turns UTF-8 into lines and glyph quads placed in a box. layoutText decodes the text and chooses
// the font size; layoutAtSize does the work for one size, with breakLines cutting the lines and
// Measure supplying the widths. The font is asked in whole window pixels and its answers are
// scaled back to canvas units, so breaking and placing follow the size that is rasterised. Best
// fit tries its sizes without glyphs and places them only for the size it settles on.
std::u32string decodeUtf8(std::string_view s) {
    std::u32string out;
    out.reserve(s.size());
    for (std::size_t i = 0; i < s.size();) {
        const auto c = static_cast<unsigned char>(s[i]);
        int extra = 0;
        char32_t cp = 0;
        if (c < 0x80) {
            cp = c;
        } else if ((c & 0xE0) == 0xC0) {
            extra = 1;
            cp = c & 0x1F;
        } else if ((c & 0xF0) == 0xE0) {
            extra = 2;
            cp = c & 0x0F;
        } else if ((c & 0xF8) == 0xF0) {
            extra = 3;
            cp = c & 0x07;
        } else {
            out.push_back(0xFFFD);
            ++i;
            continue;
        }
        // One U+FFFD stands for the whole unfinished tail, and decoding ends there.
        if (i + static_cast<std::size_t>(extra) >= s.size()) {  // cut short at the end
            out.push_back(0xFFFD);
            break;
        }
        bool ok = true;
        for (int k = 1; k <= extra; ++k) {
            const auto cc = static_cast<unsigned char>(s[i + static_cast<std::size_t>(k)]);
            if ((cc & 0xC0) != 0x80) {
                ok = false;
                break;
            }
            // Each continuation byte adds six bits: E2 82 AC goes 0x2, 0x82, 0x20AC, the euro
            // sign.
            cp = (cp << 6) | (cc & 0x3F);
        }
        if (!ok) {
            out.push_back(0xFFFD);
            // Only the lead byte is skipped, so the byte that broke the sequence is read again as
            // a start: C3 41 gives U+FFFD and then "A".
            ++i;
            continue;
        }
        out.push_back(cp);
        i += static_cast<std::size_t>(extra) + 1;
    }
    return out;
}

namespace {

// Measures text at one pixel size, in canvas units. A prev of 0 means the start of a line, where
// no kerning applies.
struct Measure {
    Font& font;
    int pixelSize;
    float unitsPerPixel;  // canvas units per window px

    float advance(char32_t prev, char32_t cp) const {
        const float kern = prev ? font.kerning(prev, cp, pixelSize) : 0.0f;
        return (font.advance(cp, pixelSize) + kern) * unitsPerPixel;
    }
    float width(std::u32string_view text) const {
        std::size_t end = text.size();
        // Trailing spaces don't count, so centred and right-aligned lines are placed by what is
        // visible.
        while (end > 0 && text[end - 1] == U' ') {
            --end;
        }
        float w = 0.0f;
        char32_t prev = 0;
        for (std::size_t i = 0; i < end; ++i) {
            w += advance(prev, text[i]);
            prev = text[i];
        }
        return w;
    }
};

struct BrokenLines {
    std::vector<std::u32string> lines;
    bool insideAWord = false;  ///< a word wider than the box was broken
};

// Greedy breaking: x is the width of the line so far, from start up to i, and lastSpace the latest
// place it could break. There is always at least one line: an empty text gives one empty line, and
// a newline at the end adds another.
BrokenLines breakLines(const std::u32string& text, const Measure& m, bool wrap, float maxWidth) {
    BrokenLines broken;
    std::vector<std::u32string>& lines = broken.lines;
    std::size_t start = 0;
    std::size_t lastSpace = std::u32string::npos;
    float x = 0.0f;
    char32_t prev = 0;
    constexpr float kSlack = 1e-3f;  // canvas units: a text exactly as wide as its box fits
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char32_t cp = text[i];
        if (cp == U'\n') {
            lines.push_back(text.substr(start, i - start));
            start = i + 1;
            lastSpace = std::u32string::npos;
            x = 0.0f;
            prev = 0;
            continue;
        }
        const float step = m.advance(prev, cp);
        // A space never starts a new line but may hang over the edge. Requiring i > start puts at
        // least one character on each wrapped line, so even a box of zero width makes progress.
        if (wrap && cp != U' ' && i > start && x + step > maxWidth + kSlack) {
            if (lastSpace != std::u32string::npos && lastSpace >= start) {
                // With characters 10 wide and a box of 40, "ab cd" overflows at "d": "ab" is
                // pushed and start moves to "c". Of several spaces in a row only the last is
                // dropped; the others stay at the end of the pushed line, where width ignores
                // them.
                lines.push_back(text.substr(start, lastSpace - start));
                start = lastSpace + 1;
            } else {  // one word wider than the box: break inside it
                lines.push_back(text.substr(start, i - start));
                start = i;
                broken.insideAWord = true;
            }
            while (start < i && text[start] == U' ') {
                ++start;
            }
            lastSpace = std::u32string::npos;
            x = 0.0f;
            prev = 0;
            // The characters carried over to the new line are measured again from its start, where
            // the first one has no kerning. In the example "c" gives 10, and adding "d" makes x
            // 20.
            for (std::size_t k = start; k < i; ++k) {
                x += m.advance(prev, text[k]);
                prev = text[k];
            }
            x += m.advance(prev, cp);
            prev = cp;
            continue;
        }
        if (cp == U' ') {
            lastSpace = i;
        }
        x += step;
        prev = cp;
    }
    lines.push_back(text.substr(start));
    return broken;
}

// Lines and their places; glyphs too when `placeGlyphs` (which rasterises them), so that best
// fit measures its candidate sizes without filling the atlas with them.
TextLayout layoutAtSize(const std::u32string& text, const TextStyle& style, float fontSize,
                        glm::vec2 box, float canvasScale, bool placeGlyphs) {
    Font& font = Font::get(style.font);
    // The face is used at whole pixel sizes, at least 1. A fontSize of 10 at scale 1.25 is
    // rasterised at 13 px, which is 10.4 canvas units, so the measured text can be slightly larger
    // or smaller than fontSize says.
    const int pixelSize = std::max(1, static_cast<int>(std::lround(fontSize * canvasScale)));
    const Measure m{font, pixelSize, 1.0f / canvasScale};
    const Font::Metrics metrics = font.metrics(pixelSize);
    const float ascent = metrics.ascent * m.unitsPerPixel;
    const float lineHeight = metrics.lineHeight() * m.unitsPerPixel * style.lineSpacing;

    TextLayout layout;
    layout.fontSize = fontSize;
    BrokenLines broken = breakLines(text, m, style.wrap, box.x);
    layout.brokeAWord = broken.insideAWord;
    for (std::u32string& lineText : broken.lines) {
        TextLayout::Line line;
        line.width = m.width(lineText);
        line.text = std::move(lineText);
        layout.extent.x = std::max(layout.extent.x, line.width);
        layout.lines.push_back(std::move(line));
    }
    const float blockHeight = lineHeight * static_cast<float>(layout.lines.size());
    layout.extent.y = blockHeight;
    // The top edge of the block of lines, measured from the box's bottom. For a box 100 high and a
    // block of 40 it is 100, 70 or 40 for top, middle and bottom. A block taller than the box
    // sticks out below, on both sides or above, respectively.
    float top = box.y;  // TOP
    if (style.vertical == VerticalAlign::MIDDLE) {
        top = (box.y + blockHeight) * 0.5f;
    } else if (style.vertical == VerticalAlign::BOTTOM) {
        top = blockHeight;
    }
    for (std::size_t n = 0; n < layout.lines.size(); ++n) {
        TextLayout::Line& line = layout.lines[n];
        line.baseline = top - ascent - lineHeight * static_cast<float>(n);
        if (style.horizontal == HorizontalAlign::CENTER) {
            line.x = (box.x - line.width) * 0.5f;
        } else if (style.horizontal == HorizontalAlign::RIGHT) {
            line.x = box.x - line.width;
        }
        if (!placeGlyphs) {
            continue;
        }
        float pen = line.x;
        char32_t prev = 0;
        for (char32_t cp : line.text) {
            if (prev) {
                pen += font.kerning(prev, cp, pixelSize) * m.unitsPerPixel;
            }
            const Font::Glyph g = font.glyph(cp, pixelSize);
            // Glyphs without a picture, such as spaces, get no quad but still move the pen.
            if (g.size.x > 0.0f) {
                TextLayout::Glyph quad;
                // Glyph offsets run downwards from the baseline to the bitmap's top, so they are
                // subtracted in this y-up space: at one unit per pixel, offset.y -12 and size.y 15
                // put the top 12 above the baseline and the bottom 3 below it.
                quad.min = {pen + g.offset.x * m.unitsPerPixel,
                            line.baseline - (g.offset.y + g.size.y) * m.unitsPerPixel};
                quad.max = {pen + (g.offset.x + g.size.x) * m.unitsPerPixel,
                            line.baseline - g.offset.y * m.unitsPerPixel};
                quad.uvMin = g.uvMin;
                quad.uvMax = g.uvMax;
                layout.glyphs.push_back(quad);
            }
            pen += g.advance * m.unitsPerPixel;
            prev = cp;
        }
    }
    return layout;
}

}  // namespace

TextLayout layoutText(std::string_view utf8, const TextStyle& style, glm::vec2 box,
                      float canvasScale) {
    // Keeps the division by the scale in layoutAtSize finite when the scale is zero or negative.
    canvasScale = std::max(canvasScale, 1e-3f);
    const std::u32string text = decodeUtf8(utf8);
    if (!style.bestFit) {
        return layoutAtSize(text, style, style.fontSize, box, canvasScale, true);
    }
    // Best fit only shrinks: when the minimum is above fontSize, the floor is fontSize itself, the
    // loop doesn't run and the text is laid out at fontSize.
    const float floor = std::min(style.bestFitMinSize, style.fontSize);
    // Goes down one unit at a time and takes the first, hence largest, size that fits: 24 with a
    // minimum of 10 tries 24 to 11. Lines are broken anew for each size, so a long text with a
    // wide range costs many passes.
    for (float size = style.fontSize; size > floor; size -= 1.0f) {
        const TextLayout layout = layoutAtSize(text, style, size, box, canvasScale, false);
        const bool fits =
            layout.extent.y <= box.y + 1e-3f && (style.wrap || layout.extent.x <= box.x + 1e-3f) &&
            !layout.brokeAWord &&
            // a glyph wider than the box itself does not fit either
            std::all_of(layout.lines.begin(), layout.lines.end(),
                        [&](const TextLayout::Line& l) { return l.width <= box.x + 1e-3f; });
        if (fits) {
            return layoutAtSize(text, style, size, box, canvasScale, true);
        }
    }
    // The smallest size is used without checking that it fits, so the text may still overflow here
    // or have a word broken.
    return layoutAtSize(text, style, floor, box, canvasScale, true);
}

}  // namespace engine
