// tests/engine/ui/MaskTest.cpp
// A scroll area's mask: what scrolled out of it is neither drawn nor pressed, and what is inside
// draws clipped to it.
#include "engine/ui/Mask.h"

#include <gtest/gtest.h>

#include "tests/engine/ui/UiFixture.h"

namespace {

// Puts one button inside the masked viewport and one wholly below it, then checks pressing by
// path, hit testing at a point, and the scissors of the draw commands. The viewport covers canvas
// y 100 to 200; Level1 lies at 130 to 190 and Level2 at 30 to 90.
TEST(Mask, ClipsDrawingAndPressesToItsRectangle) {
    test::UiFixture f;
    engine::Image& viewport = f.image("Levels", {100, 100}, {200, 100});
    viewport.owner().addComponent<engine::Mask>();
    // Keeps the viewport's own image from catching the pointer, leaving the buttons as the
    // targets.
    viewport.raycastTarget = false;
    int inside = 0;
    int below = 0;
    f.button("Level1", {10, 30}, {180, 60}, inside, &viewport.owner());
    f.button("Level2", {10, -70}, {180, 60}, below, &viewport.owner());  // scrolled out
    f.scene.runFrames(1);

    EXPECT_TRUE(f.ui.click("Canvas/Levels/Level1"));
    const engine::UiActionResult hidden = f.ui.click("Canvas/Levels/Level2");
    EXPECT_FALSE(hidden.ok);
    EXPECT_EQ(hidden.reason, "nothing at \"Canvas/Levels/Level2\" catches the pointer");
    // Canvas (200, 60) is the middle of Level2, where an unclipped button would be found.
    EXPECT_EQ(f.ui.objectAt(test::UiFixture::window({200, 60})), nullptr);
    EXPECT_EQ(inside, 1);
    EXPECT_EQ(below, 0);

    const engine::UiScissor viewportRect{100, 520, 200, 100};
    int clipped = 0;
    for (const engine::UiDrawCommand& command : f.ui.drawList().commands) {
        // The comparison adds 1 for each command clipped to exactly the viewport's window
        // rectangle.
        clipped += command.scissor == viewportRect;
    }
    EXPECT_EQ(clipped, 1) << "both buttons in one clipped command";
    EXPECT_EQ(f.ui.drawList().commands.front().scissor, (engine::UiScissor{0, 0, 1280, 720}))
        << "the viewport itself is not clipped by its own mask";
}

}  // namespace
