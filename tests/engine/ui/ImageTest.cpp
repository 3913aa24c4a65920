// tests/engine/ui/ImageTest.cpp
// What an image puts on screen: the part a fill amount shows, the corners a sliced panel keeps,
// and the tint of a pressed or greyed-out button.
#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>
#include <set>

#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/ui/SpriteLibrary.h"
#include "tests/engine/ui/UiFixture.h"

namespace {

using engine::Image;

// Boils a frame's draw list down to the box around its vertices and the summed area of its
// triangles, which the tests compare with worked-out rectangles. The two catch different mistakes:
// a shape can have the right area in the wrong place, or the right box with a gap inside. Window y
// runs down while the positions given to the fixture run up, so a 100 tall bar at canvas y 100
// covers rows 520 to 620 of the 720.
struct Drawn {
    engine::UiRect bounds;
    float area = 0.0f;  // window px², summed over triangles
};

// An empty list gives zero bounds and zero area instead of the inside-out box the starting limits
// would leave. The bounds take in every vertex, whether or not a triangle uses it.
Drawn drawn(const engine::UiDrawList& list) {
    Drawn d;
    if (list.vertices.empty()) {
        return d;
    }
    glm::vec2 lo(1e9f);
    glm::vec2 hi(-1e9f);
    for (const engine::UiVertex& v : list.vertices) {
        lo = glm::min(lo, v.position);
        hi = glm::max(hi, v.position);
    }
    d.bounds = {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
    for (std::size_t i = 0; i + 2 < list.indices.size(); i += 3) {
        const glm::vec2 a = list.vertices[list.indices[i]].position;
        const glm::vec2 b = list.vertices[list.indices[i + 1]].position;
        const glm::vec2 c = list.vertices[list.indices[i + 2]].position;
        // Half the cross product of two sides is the triangle's area, and the absolute value makes
        // either winding count. Overlapping triangles count twice, so a spot covered twice shows
        // as too much area.
        d.area += std::abs((b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x)) * 0.5f;
    }
    return d;
}

TEST(Image, ALinearFillShowsItsShareFromItsOrigin) {
    // The bar spans window x 100-300 and y 520-620.
    struct Case {
        const char* why;
        Image::FillMethod method;
        Image::FillOrigin origin;
        float amount;
        engine::UiRect shown;
    };
    // The share is taken of the whole side: 0.25 of 200 is 50, so a fill from the right starts at
    // 300 - 50 = 250; 0.3 of 100 is 30, so one from the bottom starts at row 620 - 30 = 590.
    const Case cases[] = {
        {"a quarter from the left",
         Image::FillMethod::HORIZONTAL,
         Image::FillOrigin::LEFT,
         0.25f,
         {100, 520, 50, 100}},
        {"a quarter from the right",
         Image::FillMethod::HORIZONTAL,
         Image::FillOrigin::RIGHT,
         0.25f,
         {250, 520, 50, 100}},
        {"from the bottom: the window's lower rows",
         Image::FillMethod::VERTICAL,
         Image::FillOrigin::BOTTOM,
         0.3f,
         {100, 590, 200, 30}},
        {"from the top",
         Image::FillMethod::VERTICAL,
         Image::FillOrigin::TOP,
         0.3f,
         {100, 520, 200, 30}},
        {"more than full is full",
         Image::FillMethod::HORIZONTAL,
         Image::FillOrigin::LEFT,
         1.7f,
         {100, 520, 200, 100}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        // A fixture for each case keeps the bars of earlier cases out of the bounds.
        test::UiFixture f;
        Image& bar = f.image("Fuel", {100, 100}, {200, 100});
        bar.setSprite("Bar");
        bar.type = Image::Type::FILLED;
        bar.fillMethod = c.method;
        bar.fillOrigin = c.origin;
        bar.fillAmount = c.amount;
        f.scene.runFrames(1);
        const Drawn d = drawn(f.ui.drawList());
        EXPECT_NEAR(d.bounds.x, c.shown.x, 1e-3f);
        EXPECT_NEAR(d.bounds.y, c.shown.y, 1e-3f);
        EXPECT_NEAR(d.bounds.width, c.shown.width, 1e-3f);
        EXPECT_NEAR(d.bounds.height, c.shown.height, 1e-3f);
    }
}

// Method and origin stay at their defaults here, and the expected value holds only while those
// fill horizontally from the left.
TEST(Image, AFillShowsThePictureUnsquashed) {
    test::UiFixture f;
    Image& bar = f.image("Fuel", {100, 100}, {200, 100});
    bar.setSprite("Bar");
    bar.type = Image::Type::FILLED;
    bar.fillAmount = 0.5f;
    f.scene.runFrames(1);
    float rightU = 0.0f;
    for (const engine::UiVertex& v : f.ui.drawList().vertices) {
        rightU = std::max(rightU, v.uv.x);
    }
    // The sprite's own UV range is used because it may be only a part of its texture. The cut at x
    // 200 is the middle of the stretched section (116 to 284), which shows the middle of the
    // picture.
    const float halfway = (bar.sprite->uvMin.x + bar.sprite->uvMax.x) * 0.5f;
    EXPECT_FLOAT_EQ(rightU, halfway) << "half the bar shows half the picture, not all of it";
}

TEST(Image, ALinearFillKeepsTheRoundEndOfASlicedPictureAtItsSize) {
    // "Bar" has 16 px ends on a 64 px picture; the bar spans window x 100-300.
    for (float amount : {0.1f, 0.5f, 1.0f}) {
        test::UiFixture f;
        Image& bar = f.image("Loading", {100, 100}, {200, 100});
        bar.setSprite("Bar");
        bar.type = Image::Type::FILLED;
        bar.fillAmount = amount;
        f.scene.runFrames(1);
        // 16 of 64 px is a quarter of the picture's width, so this is the U where the left end
        // meets the stretched middle.
        const float endU =
            bar.sprite->uvMin.x + (bar.sprite->uvMax.x - bar.sprite->uvMin.x) * 0.25f;
        // Stays at -1 if no vertex lies on that edge, which fails the check below. The smallest
        // amount, 0.1, still shows 20 units, enough to hold the whole 16 unit end.
        float endX = -1.0f;
        float rightX = 0.0f;
        for (const engine::UiVertex& v : f.ui.drawList().vertices) {
            if (std::abs(v.uv.x - endU) < 1e-5f) {
                endX = v.position.x;
            }
            rightX = std::max(rightX, v.position.x);
        }
        EXPECT_FLOAT_EQ(endX, 116.0f) << amount << ": the left end is drawn 16 units wide";
        EXPECT_FLOAT_EQ(rightX, 100.0f + 200.0f * amount) << amount;
    }
}

// Share of the sweep equals share of the area only at multiples of an eighth, because the image is
// square: 0.125 sweeps 45 degrees, a triangle of 100 x 100 / 2 = 5000, an eighth of 40000. An
// amount such as 0.0625 would not match this formula.
TEST(Image, ARadialFillSweepsItsShareClockwiseFromTheTop) {
    for (float amount : {0.0f, 0.125f, 0.25f, 0.5f, 0.75f, 1.0f}) {
        SCOPED_TRACE(amount);
        test::UiFixture f;
        Image& clock = f.image("Clock", {100, 100}, {200, 200});
        clock.type = Image::Type::FILLED;
        clock.fillMethod = Image::FillMethod::RADIAL_360;
        clock.fillOrigin = Image::FillOrigin::TOP;
        clock.fillAmount = amount;
        f.scene.runFrames(1);
        const Drawn d = drawn(f.ui.drawList());
        EXPECT_NEAR(d.area, amount * 200.0f * 200.0f, 1.0f);
        // Area alone cannot tell the direction: an anticlockwise quarter has the same area but
        // would span x 100 to 200.
        if (amount == 0.25f) {  // the top right quarter: window x 200-300, y 420-520
            EXPECT_NEAR(d.bounds.x, 200.0f, 1e-3f);
            EXPECT_NEAR(d.bounds.y, 420.0f, 1e-3f);
            EXPECT_NEAR(d.bounds.width, 100.0f, 1e-3f);
            EXPECT_NEAR(d.bounds.height, 100.0f, 1e-3f);
        }
    }
}

TEST(Image, ASlicedPanelKeepsItsCornersAndShrinksThemOnlyWhenTooSmall) {
    struct Case {
        const char* why;
        glm::vec2 size;
        std::set<float> columns;  // window x of the slices' edges
    };
    // Two 24 px corners need 48, so a 24 wide panel gives each 12. The two inner edges then meet
    // at 112, leaving three distinct columns instead of four.
    const Case cases[] = {
        {"wide panel: 24 px corners", {300, 100}, {100, 124, 376, 400}},
        {"smaller than two corners: halved", {24, 60}, {100, 112, 124}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        test::UiFixture f;
        Image& panel = f.image("Popup", {100, 100}, c.size);
        panel.setSprite("Panel");
        panel.type = Image::Type::SLICED;
        f.scene.runFrames(1);
        std::set<float> columns;
        for (const engine::UiVertex& v : f.ui.drawList().vertices) {
            columns.insert(v.position.x);
        }
        EXPECT_EQ(columns, c.columns);
        // The columns say nothing of what lies between them; the full area shows that the slices
        // together cover the panel.
        EXPECT_NEAR(drawn(f.ui.drawList()).area, c.size.x * c.size.y, 1e-2f);
    }
}

// The square picture is limited by the height of 100, so it is drawn 100 x 100, and the 200 units
// left over are split evenly: x starts at 100 + 100 = 200.
TEST(Image, PreservingAspectFitsTheIconInsideItsRectangle) {
    test::UiFixture f;
    Image& icon = f.image("Coin", {100, 100}, {300, 100});
    icon.setSprite("Coin");
    icon.preserveAspect = true;
    f.scene.runFrames(1);
    EXPECT_EQ(drawn(f.ui.drawList()).bounds, (engine::UiRect{200, 520, 100, 100}))
        << "a round coin stays round, centred";
}

TEST(Image, AButtonsImageLightensUnderTheMouseDarkensWhileHeldAndFadesWhenGreyedOut) {
    test::UiFixture f;
    int clicks = 0;
    engine::Button& play = f.button("Play", {100, 100}, {200, 80}, clicks);
    // Blue is 1, so the blue drawn is the tint's own blue, with no other factor to divide out.
    play.getComponent<Image>()->color = {0.0f, 0.5f, 1.0f, 1.0f};
    // Reads the list afresh at each call, so it must follow the frame that drew the change. With
    // nothing drawn, at() throws.
    const auto colorDrawn = [&f] { return f.ui.drawList().vertices.at(0).color; };
    f.scene.runFrames(1);
    EXPECT_EQ(colorDrawn(), glm::vec4(0.0f, 0.5f, 1.0f, 1.0f));
    engine::Input::moveMouse({200, 580});
    f.scene.runFrames(1);
    EXPECT_NEAR(colorDrawn().b, play.colors.highlighted.b, 1e-4f);
    engine::Input::pressMouse(engine::MouseButton::LEFT);
    f.scene.runFrames(1);
    EXPECT_NEAR(colorDrawn().b, play.colors.pressed.b, 1e-4f);
    engine::Input::releaseMouse(engine::MouseButton::LEFT);
    // The mouse still rests on the button, so this also shows that the greyed-out tint wins over
    // the highlighted one.
    play.interactable = false;
    f.scene.runFrames(1);
    const float alpha = play.colors.disabled.a;
    EXPECT_NEAR(colorDrawn().a, alpha, 1e-4f);
    EXPECT_NEAR(colorDrawn().b, play.colors.disabled.b * alpha, 1e-4f) << "premultiplied";
}

}  // namespace
