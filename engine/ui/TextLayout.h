// engine/ui/TextLayout.h
// Breaks a text into lines inside a box and places its glyphs: wrapping at spaces (and inside a
// word only when the word alone is wider than the box), horizontal and vertical alignment, and
// the best-fit size search. Works in the box's canvas units, y up from its bottom left.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/ui/Font.h"

namespace engine {

enum class HorizontalAlign { LEFT, CENTER, RIGHT };
enum class VerticalAlign { TOP, MIDDLE, BOTTOM };

struct TextStyle {
    float fontSize = 24.0f;  ///< canvas units (reference px)
    FontStyle font = FontStyle::REGULAR;
    HorizontalAlign horizontal = HorizontalAlign::LEFT;
    VerticalAlign vertical = VerticalAlign::TOP;
    bool wrap = true;          ///< break lines to the box's width
    float lineSpacing = 1.0f;  ///< times the face's line height
    bool bestFit =
        false;  ///< shrink (down to bestFitMinSize) until the text fits the box whole words
    float bestFitMinSize = 10.0f;  ///< canvas units
};

struct TextLayout {
    struct Glyph {
        glm::vec2 min{0.0f};  ///< canvas units from the box's bottom left, y up
        glm::vec2 max{0.0f};
        glm::vec2 uvMin{0.0f};  ///< atlas top left
        glm::vec2 uvMax{0.0f};  ///< atlas bottom right
    };
    struct Line {
        std::u32string text;    ///< without the space or newline it broke at
        float x = 0.0f;         ///< canvas units: where the line starts
        float width = 0.0f;     ///< canvas units, trailing spaces excluded
        float baseline = 0.0f;  ///< canvas units from the box's bottom
    };
    std::vector<Line> lines;
    std::vector<Glyph> glyphs;  ///< drawable glyphs only (no spaces)
    float fontSize = 0.0f;      ///< canvas units actually used (best fit may shrink it)
    glm::vec2 extent{0.0f};     ///< canvas units: widest line, height of all lines
    bool brokeAWord = false;    ///< a word wider than the box was broken across lines
};

/// Lays `utf8` out in a box of `box` canvas units, rasterising glyphs at the window's size
/// (`canvasScale` window px per canvas unit) so they land crisp.
TextLayout layoutText(std::string_view utf8, const TextStyle& style, glm::vec2 box,
                      float canvasScale);

/// UTF-8 to code points; a malformed byte reads as U+FFFD.
std::u32string decodeUtf8(std::string_view utf8);

}  // namespace engine
