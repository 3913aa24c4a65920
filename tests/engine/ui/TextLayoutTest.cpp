// tests/engine/ui/TextLayoutTest.cpp
// Lines break at spaces to fit their box, align as asked, and a clipped label never draws
// outside its rectangle. Uses the real DejaVu Sans face.
#include "engine/ui/TextLayout.h"

#include <string>

#include <gtest/gtest.h>

#include "engine/ui/Text.h"
#include "tests/engine/ui/UiFixture.h"

namespace {

using engine::HorizontalAlign;
using engine::TextLayout;
using engine::TextStyle;
using engine::VerticalAlign;

// Glues the lines back together with one space between them, the space a wrap took out, so the
// result equals the source text only if each break replaced a single space. "Park the" and "car"
// give "Park the car", while a word split into "ca" and "r" would give "ca r" and fail the
// comparison.
std::u32string joined(const TextLayout& layout) {
    std::u32string out;
    for (const TextLayout::Line& line : layout.lines) {
        out += (out.empty() ? U"" : U" ") + line.text;
    }
    return out;
}

TEST(TextLayout, WrapsAtSpacesWithinTheBoxAndKeepsEveryWord) {
    ASSERT_TRUE(engine::Font::get(engine::FontStyle::REGULAR).loaded());
    const std::string sentence = "Park the car between the yellow lines without touching a cone";
    struct Case {
        const char* why;
        float width;
        float scale;  // window px per canvas unit
    };
    const Case cases[] = {
        {"a narrow box", 180.0f, 1.0f},
        {"a wide box", 520.0f, 1.0f},
        {"the same box on a window twice the size", 180.0f, 2.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        TextStyle style;
        style.fontSize = 24.0f;
        // The box stays in canvas units when the scale changes, so the third case must wrap within
        // the same 180 units and is held to the same width.
        const TextLayout layout = engine::layoutText(sentence, style, {c.width, 400.0f}, c.scale);
        // Without at least one break the comparison below would pass for a text that was never
        // wrapped.
        EXPECT_GT(layout.lines.size(), 1u);
        EXPECT_EQ(joined(layout), engine::decodeUtf8(sentence)) << "no word lost or split";
        for (const TextLayout::Line& line : layout.lines) {
            EXPECT_LE(line.width, c.width);
            EXPECT_NE(line.text.front(), U' ');
        }
        for (const TextLayout::Glyph& g : layout.glyphs) {
            // The slack is 2 window pixels turned into canvas units: 2 units at scale 1, 1 unit at
            // scale 2.
            EXPECT_LE(g.max.x, c.width + 2.0f / c.scale) << "glyphs stay in the box";
        }
    }
    TextStyle noWrap;
    noWrap.wrap = false;
    EXPECT_EQ(engine::layoutText(sentence, noWrap, {180.0f, 400.0f}, 1.0f).lines.size(), 1u)
        << "without wrapping one line, however long";
}

// The first text has no space, so a box 80 wide can only be met by breaking inside the word. The
// second sits in a box 900 wide, so its breaks come from the newlines alone.
TEST(TextLayout, BreaksInsideAWordOnlyWhenItAloneIsTooWideAndAtEveryNewline) {
    TextStyle style;
    const TextLayout longWord = engine::layoutText("Supercalifragilistic", style, {80, 400}, 1.0f);
    EXPECT_GT(longWord.lines.size(), 2u);
    for (const TextLayout::Line& line : longWord.lines) {
        EXPECT_LE(line.width, 80.0f);
        EXPECT_FALSE(line.text.empty());
    }
    const TextLayout lines = engine::layoutText("Level 12\n\nCoins 300", style, {900, 400}, 1.0f);
    // Two newlines in a row give three lines, the middle one empty but still counted. The
    // assertion also guards the indexing below.
    ASSERT_EQ(lines.lines.size(), 3u);
    EXPECT_TRUE(lines.lines[1].text.empty());
    // y points up in the layout, so a later line has the smaller baseline.
    EXPECT_LT(lines.lines[2].baseline, lines.lines[0].baseline) << "later lines go down";
}

// The three cases pair the alignments so that each horizontal and each vertical value is tried
// once. The two lines differ in length, so each must be placed by its own width and not by that of
// the block.
TEST(TextLayout, AlignsEachLineAndTheBlockWithinTheBox) {
    const glm::vec2 box{400.0f, 300.0f};
    struct Case {
        const char* why;
        HorizontalAlign h;
        VerticalAlign v;
    };
    const Case cases[] = {
        {"top left", HorizontalAlign::LEFT, VerticalAlign::TOP},
        {"centred", HorizontalAlign::CENTER, VerticalAlign::MIDDLE},
        {"bottom right", HorizontalAlign::RIGHT, VerticalAlign::BOTTOM},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        TextStyle style;
        style.fontSize = 30.0f;
        style.horizontal = c.h;
        style.vertical = c.v;
        const TextLayout layout = engine::layoutText("GAME OVER\nTry again", style, box, 1.0f);
        ASSERT_EQ(layout.lines.size(), 2u);
        for (const TextLayout::Line& line : layout.lines) {
            const float left = line.x;
            // Room between the line's end and the right edge: a line at x 100 that is 200 wide
            // leaves 100 in the 400 box, the same as on its left, and so counts as centred.
            const float right = box.x - (line.x + line.width);
            switch (c.h) {
                case HorizontalAlign::LEFT:
                    EXPECT_FLOAT_EQ(left, 0.0f);
                    break;
                case HorizontalAlign::CENTER:
                    EXPECT_NEAR(left, right, 1e-3f);
                    break;
                case HorizontalAlign::RIGHT:
                    EXPECT_NEAR(right, 0.0f, 1e-3f);
                    break;
            }
        }
        // Both start at the far side, so glyphs inside the box replace them and leave the highest
        // and lowest ink. With no glyphs both rooms would come out as 300 and fail the top and
        // bottom cases.
        float top = 0.0f;
        float bottom = box.y;
        for (const TextLayout::Glyph& g : layout.glyphs) {
            top = std::max(top, g.max.y);
            bottom = std::min(bottom, g.min.y);
        }
        const float above = box.y - top;  // empty room over the ink
        switch (c.v) {
            case VerticalAlign::TOP:
                // The ink need not touch the edge, as a line can reserve room above its letters;
                // up to 12 units are allowed at font size 30.
                EXPECT_LT(above, 12.0f);
                break;
            case VerticalAlign::MIDDLE:
                EXPECT_NEAR(above, bottom, 10.0f);
                break;
            case VerticalAlign::BOTTOM:
                EXPECT_LT(bottom, 12.0f);
                break;
        }
    }
}

// Checks that the chosen size lies between the minimum and the style's own size and that the
// block's height fits. The last step lays out the same text without best fit to prove that the box
// really is too low for size 60.
TEST(TextLayout, BestFitShrinksALongTextUntilItFits) {
    TextStyle style;
    style.fontSize = 60.0f;
    style.bestFit = true;
    style.bestFitMinSize = 10.0f;
    const glm::vec2 box{300.0f, 80.0f};
    const TextLayout layout =
        engine::layoutText("Not enough coins for this car yet", style, box, 1.0f);
    EXPECT_LT(layout.fontSize, 60.0f);
    EXPECT_GE(layout.fontSize, 10.0f);
    EXPECT_LE(layout.extent.y, box.y);
    style.bestFit = false;
    EXPECT_GT(engine::layoutText("Not enough coins for this car yet", style, box, 1.0f).extent.y,
              box.y)
        << "the same text at its own size would not fit";
}

// A short word in a narrow, tall box: two lines of a broken word would fit the height, but best
// fit shrinks it to one whole word instead.
TEST(TextLayout, BestFitShrinksAWordRatherThanBreakIt) {
    TextStyle style;
    style.fontSize = 60.0f;
    style.bestFit = true;
    style.bestFitMinSize = 20.0f;
    const glm::vec2 box{100.0f, 160.0f};
    const TextLayout layout = engine::layoutText("Yes!", style, box, 1.0f);
    EXPECT_FALSE(layout.brokeAWord);
    ASSERT_EQ(layout.lines.size(), 1u);
    EXPECT_LT(layout.fontSize, 60.0f);
    // The control: the same word at size 60 must break in a box 100 wide, otherwise the checks
    // above would not show that best fit avoided anything.
    style.bestFit = false;
    EXPECT_TRUE(engine::layoutText("Yes!", style, box, 1.0f).brokeAWord)
        << "at its own size the word breaks";
}

TEST(TextLayout, AClippedLabelDrawsNothingOutsideItsRectangle) {
    test::UiFixture f;
    auto& rt = engine::RectTransform::create("Hint", *f.canvasObject);
    // The rectangle covers x 100 to 250 and y 100 to 140 with y up. In window pixels, where y runs
    // down from 720, that is y 580 to 620, the bounds checked below.
    rt.place({0.0f, 0.0f}, {100, 100}, {150, 40});
    auto& label = rt.owner().addComponent<engine::Text>();
    label.text = "Reverse into the bay before the timer runs out";
    label.color = {1.0f, 1.0f, 0.0f, 1.0f};
    f.scene.runFrames(1);
    const engine::UiDrawList& list = f.ui.drawList();
    // An empty list would let the loop below pass without checking a vertex. The loop looks at the
    // vertex positions, so the letters themselves must be cut, not merely hidden by a scissor.
    ASSERT_FALSE(list.vertices.empty());
    for (const engine::UiVertex& v : list.vertices) {
        EXPECT_GE(v.position.x, 100.0f - 0.5f);
        EXPECT_LE(v.position.x, 250.0f + 0.5f);
        EXPECT_GE(v.position.y, 580.0f - 0.5f);
        EXPECT_LE(v.position.y, 620.0f + 0.5f);
    }
    label.clipToRect = false;
    // The list was built with clipping on, so a new frame has to run before the change shows in
    // it.
    f.scene.runFrames(1);
    // Window y grows downwards, so the lowest point is the largest y. The rectangle ends at 620,
    // and 640 is well beyond the half pixel of slack used above.
    float lowest = 0.0f;
    for (const engine::UiVertex& v : f.ui.drawList().vertices) {
        lowest = std::max(lowest, v.position.y);
    }
    EXPECT_GT(lowest, 640.0f) << "unclipped, the wrapped lines run below the box";
}

// Gives the three passes three different colours, so the first vertex of each colour tells where
// in the draw order that pass begins.
TEST(TextLayout, ShadowAndOutlineDrawBehindTheLetters) {
    test::UiFixture f;
    auto& rt = engine::RectTransform::create("Coins", *f.canvasObject);
    rt.place({0.0f, 0.0f}, {100, 100}, {300, 60});
    auto& label = rt.owner().addComponent<engine::Text>();
    label.text = "300";
    label.color = {1.0f, 1.0f, 1.0f, 1.0f};
    label.shadowColor = {0.0f, 0.0f, 0.0f, 0.5f};
    label.shadowOffset = {3.0f, -3.0f};
    label.outlineColor = {0.2f, 0.0f, 0.0f, 1.0f};
    f.scene.runFrames(1);
    const engine::UiDrawList& list = f.ui.drawList();
    const int outline = test::firstVertexWithColor(list, label.outlineColor);
    const int shadow = test::firstVertexWithColor(list, label.shadowColor);
    const int letters = test::firstVertexWithColor(list, label.color);
    // A colour that was not drawn gives -1, which must be ruled out before the values are used as
    // indices below.
    ASSERT_TRUE(outline >= 0 && shadow >= 0 && letters >= 0);
    EXPECT_LT(outline, shadow);
    EXPECT_LT(shadow, letters);
    // 3 glyphs of 4 vertices in 10 copies make 120. The label has to be the only thing drawn in
    // this scene for the count to hold.
    EXPECT_EQ(list.vertices.size(), static_cast<std::size_t>(3 * 4 * (8 + 1 + 1)))
        << "three glyphs: eight outline copies, a shadow and the letters";
    // The first vertex of each pass is taken as the same corner of the same glyph, so their
    // difference is the shadow's offset. The offset of -3 in y up units becomes +3 in window
    // pixels.
    const glm::vec2 moved = list.vertices[static_cast<std::size_t>(shadow)].position -
                            list.vertices[static_cast<std::size_t>(letters)].position;
    EXPECT_NEAR(moved.x, 3.0f, 1.01f) << "right, give or take the pixel snap";
    EXPECT_NEAR(moved.y, 3.0f, 1.01f) << "and down the window";
}

}  // namespace
