// tests/scenes/level/DrawPlayLayoutTest.cpp
// Every building step of draw-and-play, in every window size the game supports, laid out without
// two texts, buttons or pictures on top of each other, a cut text or a widget past the window:
// each style panel, the piece buttons (with the refusal hint over them) and the complete track's
// drive and rebuild buttons.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "content/Icons.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/UiSystem.h"
#include "game/level/DrawPlayController.h"
#include "scenes/level/DrawPlayPanels.h"
#include "tests/support/TestScene.h"
#include "tests/support/WindowSizes.h"

namespace {

using engine::SceneObject;

class DrawPlayLayout : public ::testing::Test {
protected:
    DrawPlayLayout() : ui(scene.world()) {
        content::registerIcons();
        scene.world().addSystem(input);
        scene.world().addSystem(ui);
    }
    ~DrawPlayLayout() override {
        scene.world().removeSystem(ui);
        scene.world().removeSystem(input);
        engine::Screen::setSize(engine::Screen::kDefaultWidth, engine::Screen::kDefaultHeight);
    }

    /// Shows `parts` alone, checks the layout, and hides them again.
    void check(const std::vector<engine::Ref<SceneObject>>& parts, const std::string& screen) {
        for (const auto& p : parts) {
            p->setActive(true);
        }
        scene.runFrames(2);  // placed for the window's shape
        test::checkScreen(ui, screen, faults);
        for (const auto& p : parts) {
            p->setActive(false);
        }
    }

    test::TestScene scene;
    engine::InputSystem input;
    engine::UiSystem ui;
    std::vector<std::string> faults;
};

TEST_F(DrawPlayLayout, EveryBuildingStepFitsEveryWindowSize) {
    for (const glm::ivec2 size : test::kWindowSizes) {
        engine::Screen::setSize(size.x, size.y);
        SceneObject& root =
            scene.addObject("Building " + std::to_string(size.x) + "x" + std::to_string(size.y));
        auto& c = scene.add<game::DrawPlayController>("Controller");
        scenes::buildDrawPanels(root, c);
        check({c.barrierVariationButtons}, "the barrier panel");
        check({c.overheadVariationButtons}, "the overhead panel");
        check({c.roadVariationButtons}, "the road panel");
        check({c.weatherVariationButtons}, "the weather panel");
        check({c.drawButtons, c.refusedHint}, "the piece buttons with the refusal hint");
        check({c.startGameBtn, c.recreateBtn}, "the complete track's buttons");
        root.setActive(false);
    }
    EXPECT_TRUE(faults.empty()) << faults.size() << " faults:\n" << test::listed(faults);
}

}  // namespace
