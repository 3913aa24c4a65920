// engine/ui/Text.cpp
#include "engine/ui/Text.h"

#include <algorithm>

#include "engine/ui/RectTransform.h"
#include "engine/ui/UiMeshBuilder.h"

namespace engine {

namespace {

// Draws a label as textured quads from a kept layout. populate first calls updateLayout, which
// lays the text out again only when an input differs from the one recorded with the kept layout,
// and then has emitGlyphs put the same glyphs down for the outline, the shadow and the text, back
// to front. emitGlyphs reads m_layout as it stands, so the update must come first. sameStyle has
// to compare every field of TextStyle, or a change to one it leaves out would keep the old layout.
bool sameStyle(const TextStyle& a, const TextStyle& b) {
    return a.fontSize == b.fontSize && a.font == b.font && a.horizontal == b.horizontal &&
           a.vertical == b.vertical && a.wrap == b.wrap && a.lineSpacing == b.lineSpacing &&
           a.bestFit == b.bestFit && a.bestFitMinSize == b.bestFitMinSize;
}

}  // namespace

const TextLayout& Text::updateLayout(float canvasScale) {
    const RectTransform* rt = getComponent<RectTransform>();
    const glm::vec2 box = rt ? rt->size() : glm::vec2(0.0f);
    // Taken before laying out, so that the check after it can tell whether the atlas was started
    // again meanwhile.
    const std::uint64_t generation = Font::get(style.font).generation();
    if (box != m_laidBox || canvasScale != m_laidScale || generation != m_laidGeneration ||
        text != m_laidText || !sameStyle(style, m_laidStyle)) {
        m_layout = layoutText(text, style, box, canvasScale);
        // Laying out may have filled the atlas and started it again: then lay out once more, so
        // every glyph's uvs belong to the atlas as it now is.
        if (Font::get(style.font).generation() != generation) {
            m_layout = layoutText(text, style, box, canvasScale);
        }
        m_laidBox = box;
        m_laidScale = canvasScale;
        // Read afresh, since laying out may have moved it on; storing the earlier value would
        // force another layout on the next call.
        m_laidGeneration = Font::get(style.font).generation();
        m_laidText = text;
        m_laidStyle = style;
    }
    return m_layout;
}

void Text::populate(UiMeshBuilder& mesh, float canvasScale) {
    if (text.empty()) {
        return;
    }
    updateLayout(canvasScale);
    const glm::vec4 drawn = drawnColor();
    const auto behind = [&drawn](glm::vec4 c) {
        c.a *= drawn.a;  // fades with the text
        return premultiplied(c);
    };
    if (outlineColor.a > 0.0f && outlineWidth > 0.0f) {
        const float w = outlineWidth;
        // The diagonal offsets are scaled by 0.7071 so that all eight copies sit at the same
        // distance: a width of 1.5 moves them about 1.06 along each axis.
        for (const glm::vec2 d :
             {glm::vec2(-w, 0), glm::vec2(w, 0), glm::vec2(0, -w), glm::vec2(0, w),
              glm::vec2(-w, -w) * 0.7071f, glm::vec2(w, -w) * 0.7071f, glm::vec2(-w, w) * 0.7071f,
              glm::vec2(w, w) * 0.7071f}) {
            emitGlyphs(mesh, d, behind(outlineColor));
        }
    }
    if (shadowColor.a > 0.0f) {
        emitGlyphs(mesh, shadowOffset, behind(shadowColor));
    }
    emitGlyphs(mesh, glm::vec2(0.0f), premultiplied(drawn));
}

void Text::emitGlyphs(UiMeshBuilder& mesh, glm::vec2 offset, const glm::vec4& premultipliedColor) {
    const UiGeometry& g = mesh.geometry();
    const auto& atlas = Font::get(style.font).atlas();
    const glm::vec2 boxMin = g.min;
    const glm::vec2 boxMax = g.min + g.size;
    for (const TextLayout::Glyph& glyph : m_layout.glyphs) {
        glm::vec2 lo = boxMin + glyph.min + offset;
        glm::vec2 hi = boxMin + glyph.max + offset;
        // The uv at the glyph's bottom left is the bitmap's bottom row.
        glm::vec2 uvLo(glyph.uvMin.x, glyph.uvMax.y);
        glm::vec2 uvHi(glyph.uvMax.x, glyph.uvMin.y);
        if (clipToRect) {
            const glm::vec2 cutLo = glm::max(lo, boxMin);
            const glm::vec2 cutHi = glm::min(hi, boxMax);
            // Nothing of the glyph is left inside the rectangle. Past this test the quad has a
            // positive size on both axes, which the divisions by span below rely on.
            if (cutLo.x >= cutHi.x || cutLo.y >= cutHi.y) {
                continue;
            }
            if (cutLo != lo || cutHi != hi) {  // keep the picture in place as the quad shrinks
                const glm::vec2 span = hi - lo;
                // The cut edges as fractions of the whole quad: one from x 90 to 110 in a box
                // ending at 100 gets t1.x = 0.5, so half of its uv span is kept.
                const glm::vec2 t0 = (cutLo - lo) / span;
                const glm::vec2 t1 = (cutHi - lo) / span;
                const glm::vec2 uvSpan = uvHi - uvLo;
                // Held apart until uvHi is computed, because that still needs the uncut uvLo.
                const glm::vec2 newLo = uvLo + t0 * uvSpan;
                uvHi = uvLo + t1 * uvSpan;
                uvLo = newLo;
                mesh.quad(atlas, cutLo, cutHi, uvLo, uvHi, premultipliedColor, false);
                continue;
            }
        }
        mesh.quad(atlas, lo, hi, uvLo, uvHi, premultipliedColor, true);
    }
}

}  // namespace engine
