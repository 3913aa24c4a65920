// tests/game/ui/HoodSteeringWheelTest.cpp
// The on-screen wheel's touch area lies over the hood cockpit's wheel while the cockpit shows,
// turned or not, with its own face unseen, and goes back to its corner with its face after.
#include "game/ui/HoodSteeringWheel.h"

#include <glm/glm.hpp>
#include <gtest/gtest.h>

#include "engine/core/Transform.h"
#include "tests/engine/ui/UiFixture.h"

namespace {

using glm::vec2;

// Takes one on-screen wheel from an outside view to the hood view, turns the cockpit's wheel, then
// goes outside again, comparing rectangles on the way. The steps share a scene and depend on their
// order, since the corner recorded in the first outside view is what the last step must find
// again. The test changes the view just by activating or deactivating the cockpit object. Two
// rectangles count as the same when x, y, width and height each differ by no more than half a
// unit.
void expectSameRect(const engine::UiRect& a, const engine::UiRect& b, const char* what) {
    EXPECT_NEAR(a.x, b.x, 0.5f) << what;
    EXPECT_NEAR(a.y, b.y, 0.5f) << what;
    EXPECT_NEAR(a.width, b.width, 0.5f) << what;
    EXPECT_NEAR(a.height, b.height, 0.5f) << what;
}

TEST(HoodSteeringWheel, TheAreaLiesOnTheCockpitWheelWhileTheCockpitShows) {
    test::UiFixture f;
    auto& cockpitRect = engine::RectTransform::create("HoodCockpit", *f.canvasObject);
    cockpitRect.stretch();
    engine::SceneObject& cockpit = cockpitRect.owner();
    engine::Image& cockpitWheel =
        f.image("Steering", {500.0f, 40.0f}, vec2(300.0f), glm::vec4(1.0f), &cockpit);
    auto& layout = engine::RectTransform::create("Wheel", *f.canvasObject);
    // Stretched like the cockpit, so the two wheels are laid out in equal parents and differ only
    // by their own values: 200 wide at (40, 40) here, 300 wide at (500, 40) there.
    layout.stretch();
    engine::Image& area =
        f.image("SteeringWheel", {40.0f, 40.0f}, vec2(200.0f), glm::vec4(1.0f), &layout.owner());
    engine::Image& face =
        f.image("Wheel", {0.0f, 0.0f}, vec2(200.0f), glm::vec4(1.0f), &area.owner());
    area.owner().addComponent<game::HoodSteeringWheel>([&](game::HoodSteeringWheel& h) {
        h.cockpitWheel = *cockpitWheel.getComponent<engine::RectTransform>();
        h.backing = area;
        h.face = face;
    });
    auto& areaRect = *area.getComponent<engine::RectTransform>();
    auto& wheelRect = *cockpitWheel.getComponent<engine::RectTransform>();
    cockpit.setActive(false);  // an outside view
    f.scene.runFrames(2);
    // A copy, not a reference, so it still holds the corner after the area has moved.
    const engine::UiRect corner = areaRect.rect();
    EXPECT_TRUE(face.enabled());

    cockpit.setActive(true);  // the hood view
    f.scene.runFrames(2);
    expectSameRect(areaRect.rect(), wheelRect.rect(), "on the cockpit's wheel");
    EXPECT_FALSE(face.enabled());
    EXPECT_EQ(area.color.a, 0.0f) << "the backing unseen, still catching presses";

    wheelRect.owner().transform().setLocalRotation(engine::quatFromEuler({0.0f, 0.0f, 45.0f}));
    f.scene.runFrames(2);
    // A square of 300 turned by 45 degrees has bounds about 424 wide, far outside the tolerance,
    // so following the bounds would fail here.
    EXPECT_NEAR(areaRect.rect().width, 300.0f, 0.5f) << "the picture's size, not its turned bounds";

    cockpit.setActive(false);  // out again
    f.scene.runFrames(2);
    expectSameRect(areaRect.rect(), corner, "back in its corner");
    EXPECT_TRUE(face.enabled());
    // Back to the alpha the image was created with.
    EXPECT_EQ(area.color.a, 1.0f);
}

}  // namespace
