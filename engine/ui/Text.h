// engine/ui/Text.h
// A label: a UTF-8 text in DejaVu Sans or Sans Bold, laid out in its rectangle (wrapping,
// alignment, optional best fit) and clipped to it. The layout is kept until the text, its style,
// its size or the window's scale changes.
#pragma once

#include <cstdint>
#include <string>

#include "engine/ui/Graphic.h"
#include "engine/ui/TextLayout.h"

namespace engine {

class Text final : public Graphic {
public:
    std::string text;
    TextStyle style;
    bool clipToRect = true;  ///< glyphs outside the rectangle are cut off
    /// A copy of the glyphs drawn behind, moved by shadowOffset; none while transparent.
    glm::vec4 shadowColor{0.0f, 0.0f, 0.0f, 0.0f};
    glm::vec2 shadowOffset{2.0f, -2.0f};  ///< canvas units, y up
    /// Eight copies around the glyphs, behind them (and the shadow); none while transparent.
    glm::vec4 outlineColor{0.0f, 0.0f, 0.0f, 0.0f};
    float outlineWidth = 1.5f;  ///< canvas units

    Text() { raycastTarget = false; }  // a label lets the pointer through to its button

    /// The layout of the latest draw or layout request (empty before the first).
    const TextLayout& layout() const { return m_layout; }
    /// Lays the text out now for the rectangle of the latest layout, and returns it.
    const TextLayout& updateLayout(float canvasScale);

private:
    void populate(UiMeshBuilder& mesh, float canvasScale) override;
    void emitGlyphs(UiMeshBuilder& mesh, glm::vec2 offset, const glm::vec4& premultipliedColor);

    TextLayout m_layout;
    // What the kept layout was made from.
    std::string m_laidText;
    TextStyle m_laidStyle;
    glm::vec2 m_laidBox{-1.0f};
    float m_laidScale = 0.0f;
    std::uint64_t m_laidGeneration = 0;
};

}  // namespace engine
