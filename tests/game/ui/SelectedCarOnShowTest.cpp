// tests/game/ui/SelectedCarOnShowTest.cpp
// The turntable behind the start panel: the selected car while the panel is open, none after.
#include "game/ui/SelectedCarOnShow.h"

#include <array>
#include <cstdint>
#include <ostream>
#include <string>

#include <glm/vec3.hpp>
#include <gtest/gtest.h>

#include "engine/anim/Animation.h"
#include "engine/core/Transform.h"
#include "tests/game/ui/MenuScreenFixture.h"

namespace {

struct ShowCase {
    const char* why;
    bool profile;               ///< a profile owner in the scene
    std::int32_t selected;      ///< its selected vehicle
    bool destroySecond;         ///< the second car gone before the panel opens
    std::array<bool, 3> shown;  ///< each car, with the panel open
};

// Names the case in the test list; the default prints its raw bytes, padding included.
void PrintTo(const ShowCase& c, std::ostream* out) {
    *out << c.why;
}

const ShowCase kCases[] = {
    {"the selected car, and only it", true, 2, false, {false, true, false}},
    {"the last car", true, 3, false, {false, false, true}},
    {"no profile: the first car", false, 0, false, {true, false, false}},
    {"a number past the cars: none", true, 4, false, {false, false, false}},
    {"a car gone from the list is skipped", true, 3, true, {false, false, true}},
};

class SelectedCarOnShowTest : public test::MenuScreenFixture,
                              public ::testing::WithParamInterface<ShowCase> {};

TEST_P(SelectedCarOnShowTest, ShowsTheSelectedCarWhileItsPanelIsOpenAndNoneAfter) {
    const ShowCase& c = GetParam();
    SCOPED_TRACE(c.why);
    if (c.profile) {
        addMenuProfile().CurrentSelectedVehicle = c.selected;
    }
    std::array<engine::SceneObject*, 3> cars{};
    for (std::size_t i = 0; i < cars.size(); ++i) {
        cars[i] = &scene.addObject("Car" + std::to_string(i + 1));
        cars[i]->setActive(i == 0);  // as the garage left them
    }
    engine::SceneObject& panel = shutObject("StartPanel");
    panel.addComponent<game::SelectedCarOnShow>(
        [&](game::SelectedCarOnShow& s) { s.cars.assign(cars.begin(), cars.end()); });
    if (c.destroySecond) {
        scene.world().destroy(*cars[1]);
        cars[1] = nullptr;
        scene.runFrames(1);
    }

    panel.setActive(true);
    for (std::size_t i = 0; i < cars.size(); ++i) {
        if (cars[i]) {
            EXPECT_EQ(cars[i]->activeSelf(), c.shown[i]) << "car " << i + 1;
        }
    }
    panel.setActive(false);
    for (engine::SceneObject* car : cars) {
        if (car) {
            EXPECT_FALSE(car->activeSelf()) << car->name() << " left on the turntable";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Cars, SelectedCarOnShowTest, ::testing::ValuesIn(kCases),
                         [](const auto& param) { return std::to_string(param.index); });

// Leaving the garage on a locked car selects the player's own car again: that car drove away in
// the garage with its roll-in stopped, and must roll back onto the turntable.
TEST_F(SelectedCarOnShowTest, ACarTheGarageDroveAwayRollsOnAgain) {
    addMenuProfile().CurrentSelectedVehicle = 1;
    engine::SceneObject& car = shutObject("Car1");
    auto& rollIn = car.addComponent<engine::Animation>([](engine::Animation& a) {
        a.clips.push_back({"RollIn", {{0.0f, glm::vec3(-10, 0, 0)}, {1.0f, glm::vec3(0)}}, {}, {}});
        a.defaultClip = "RollIn";
        a.playAutomatically = true;
    });
    car.transform().setPosition({-24.0f, 1.5f, 13.0f});  // where the garage parks a car
    rollIn.setEnabled(false);                            // as the garage leaves it
    engine::SceneObject& panel = shutObject("StartPanel");
    panel.addComponent<game::SelectedCarOnShow>(
        [&](game::SelectedCarOnShow& s) { s.cars.emplace_back(car); });
    panel.setActive(true);
    EXPECT_TRUE(rollIn.isPlaying("RollIn"));
    scene.advance(1.5);
    EXPECT_EQ(car.transform().localPosition(), glm::vec3(0)) << "on the turntable";
}

}  // namespace
