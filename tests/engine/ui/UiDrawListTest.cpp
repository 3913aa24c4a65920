// tests/engine/ui/UiDrawListTest.cpp
// What the renderer is promised: this frame's list through currentUiDrawList(), every command
// textured, whole triangles, indices in range and scissors inside the window; nothing once the
// interface is gone.
#include "engine/ui/UiDrawList.h"

#include <memory>

#include <gtest/gtest.h>

#include "engine/ui/Mask.h"
#include "engine/ui/Text.h"
#include "tests/engine/ui/UiFixture.h"

namespace {

TEST(UiDrawList, TheRendererGetsAWellFormedListOfThisFrame) {
    auto f = std::make_unique<test::UiFixture>();
    engine::Image& panel = f->image("Popup", {100, 100}, {400, 300});
    panel.setSprite("Panel");
    panel.type = engine::Image::Type::SLICED;
    panel.owner().addComponent<engine::Mask>();
    auto& title = engine::RectTransform::create("Title", panel.owner());
    title.stretch();
    title.owner().addComponent<engine::Text>().text = "Level complete";
    f->image("Star", {20, 20}, {60, 60}, glm::vec4(1.0f), &panel.owner()).setSprite("Star");
    f->scene.runFrames(1);

    const engine::UiDrawList& list = engine::currentUiDrawList();
    EXPECT_EQ(&list, &f->ui.drawList());
    EXPECT_EQ(list.windowSize, glm::ivec2(1280, 720));
    ASSERT_GE(list.commands.size(), 2u) << "the text's atlas is a texture of its own";
    std::uint32_t next = 0;
    for (const engine::UiDrawCommand& c : list.commands) {
        ASSERT_NE(c.texture, nullptr);
        EXPECT_EQ(c.firstIndex, next) << "commands follow each other through the indices";
        EXPECT_EQ(c.indexCount % 3, 0u);
        next = c.firstIndex + c.indexCount;
        EXPECT_GE(c.scissor.x, 0);
        EXPECT_GE(c.scissor.y, 0);
        EXPECT_LE(c.scissor.x + c.scissor.width, 1280);
        EXPECT_LE(c.scissor.y + c.scissor.height, 720);
    }
    EXPECT_EQ(next, list.indices.size());
    for (std::uint32_t i : list.indices) {
        ASSERT_LT(i, list.vertices.size());
    }

    f.reset();
    EXPECT_TRUE(engine::currentUiDrawList().empty()) << "no list outlives its interface";
}

// Where nothing is drawn the interface builds no list, yet its widgets are laid out each frame
// for input and automation; drawing again brings the list back.
TEST(UiDrawList, AnInterfaceThatDoesNotDrawBuildsNoListButStillLaysOut) {
    auto f = std::make_unique<test::UiFixture>();
    f->ui.draws = false;
    engine::Image& star = f->image("Star", {20, 20}, {60, 60});
    star.setSprite("Star");
    f->scene.runFrames(2);
    EXPECT_TRUE(f->ui.drawList().empty());
    EXPECT_TRUE(engine::currentUiDrawList().empty());
    const auto* rt = star.owner().getComponent<engine::RectTransform>();
    ASSERT_TRUE(rt->isLaidOut());
    star.owner().setActive(false);
    f->scene.runFrames(1);
    EXPECT_FALSE(rt->isLaidOut()) << "the layout follows the frame without a draw";
    star.owner().setActive(true);
    f->ui.draws = true;
    f->scene.runFrames(1);
    EXPECT_FALSE(f->ui.drawList().empty());
    EXPECT_EQ(&engine::currentUiDrawList(), &f->ui.drawList());
}

}  // namespace
