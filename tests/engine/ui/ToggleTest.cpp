// tests/engine/ui/ToggleTest.cpp
// A click flips a toggle and shows or hides its check mark; a group keeps one on.
#include "engine/ui/Toggle.h"

#include <vector>

#include <gtest/gtest.h>

#include "engine/ui/ToggleGroup.h"
#include "tests/engine/ui/UiFixture.h"

namespace {

// A toggle with a stretched check mark as its graphic, and a log of the values it reports. The
// listener holds this rig's address, so a rig must not be copied or moved once it is built.
struct ToggleRig {
    ToggleRig(test::UiFixture& f, const char* name, float x, const glm::vec4& checkColor) {
        engine::Image& box = f.image(name, {x, 100}, {60, 60});
        auto& check = engine::RectTransform::create("Check", box.owner());
        check.stretch();
        auto& mark = check.owner().addComponent<engine::Image>();
        mark.color = checkColor;
        toggle = &box.owner().addComponent<engine::Toggle>();
        toggle->graphic = &mark;
        toggle->onValueChanged.add([this](bool on) { heard.push_back(on); });
    }
    engine::Toggle* toggle;
    std::vector<bool> heard;
};

// The toggle starts on, so the first click reports false and the second true. The mark's colour is
// used by nothing else here, so finding it in the draw list means that the mark was drawn.
TEST(Toggle, AClickFlipsItAndItsCheckMarkShowsOnlyWhenOn) {
    test::UiFixture f;
    const glm::vec4 checkColor{0.1f, 0.8f, 0.2f, 1.0f};
    ToggleRig sound(f, "Sound", 100, checkColor);
    ASSERT_TRUE(f.ui.click("Canvas/Sound"));
    // The draw list changes only when a frame runs, so the mark is looked for after one.
    f.scene.runFrames(1);
    EXPECT_FALSE(sound.toggle->isOn());
    EXPECT_EQ(test::firstVertexWithColor(f.ui.drawList(), checkColor), -1);
    ASSERT_TRUE(f.ui.click("Canvas/Sound/Check")) << "the check mark is part of the toggle";
    f.scene.runFrames(1);
    EXPECT_TRUE(sound.toggle->isOn());
    EXPECT_NE(test::firstVertexWithColor(f.ui.drawList(), checkColor), -1);
    EXPECT_EQ(sound.heard, (std::vector<bool>{false, true}));
}

// All three toggles start on before they join the group. Clicking one that is off moves the choice
// to it, while clicking the one that is on changes nothing until allowSwitchOff is set.
TEST(Toggle, AGroupKeepsExactlyOneOn) {
    test::UiFixture f;
    auto& group = f.scene.addObject("Controls").addComponent<engine::ToggleGroup>();
    ToggleRig buttons(f, "Buttons", 100, glm::vec4(1.0f));
    ToggleRig tilt(f, "Tilt", 200, glm::vec4(1.0f));
    ToggleRig wheel(f, "Wheel", 300, glm::vec4(1.0f));
    for (ToggleRig* rig : {&buttons, &tilt, &wheel}) {
        rig->toggle->setGroup(&group);
    }
    EXPECT_EQ(group.activeToggles().size(), 1u) << "joining turned the later ones off";
    ASSERT_TRUE(f.ui.click("Canvas/Wheel"));
    EXPECT_TRUE(wheel.toggle->isOn());
    EXPECT_FALSE(buttons.toggle->isOn());
    ASSERT_TRUE(f.ui.click("Canvas/Wheel"));
    EXPECT_TRUE(wheel.toggle->isOn()) << "the only one on cannot be switched off";
    group.allowSwitchOff = true;
    ASSERT_TRUE(f.ui.click("Canvas/Wheel"));
    EXPECT_FALSE(group.anyTogglesOn());
}

}  // namespace
