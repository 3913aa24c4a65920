// tests/game/fx/AppearTest.cpp
// The elements that appear one by one keep their place in the row across hiding and showing.
#include "game/fx/Appear.h"

#include <vector>

#include <gtest/gtest.h>

#include "tests/support/TestScene.h"

namespace {

// Appear brings its stars out one after another on a delay, and these tests check where it stands
// after being hidden. Row parents inactive stars to the Appear's object; advancing its scene lets
// them appear, and the tests count how many are out.
struct Row {
    test::TestScene scene{0.01};
    game::Appear* appear = nullptr;
    std::vector<engine::SceneObject*> stars;

    explicit Row(int count) {
        appear = &scene.add<game::Appear>("Stars");
        for (int i = 0; i < count; ++i) {
            engine::SceneObject& star = scene.addObject("Star", &appear->owner());
            star.setActive(false);
            appear->Stars.emplace_back(star);
            stars.push_back(&star);
        }
    }
    // Reads each star's own flag, so hiding the parent object does not by itself lower the count.
    int shown() const {
        int n = 0;
        for (const engine::SceneObject* star : stars) {
            n += star->activeSelf() ? 1 : 0;
        }
        return n;
    }
    // The parent comes back last, so the Appear is enabled with its stars already dark.
    void showAgain() {
        appear->owner().setActive(false);
        for (engine::SceneObject* star : stars) {
            star->setActive(false);
        }
        appear->owner().setActive(true);
    }
};

TEST(Appear, ShownAgainAfterAllAppearedItShowsNothing) {
    Row row(3);
    row.scene.advance(2.0);
    ASSERT_EQ(row.shown(), 3);
    row.showAgain();
    row.scene.advance(3.0);
    EXPECT_EQ(row.shown(), 0);
    // The index stays past the last star, which leaves the second showing nothing to bring out.
    EXPECT_EQ(row.appear->index, 3);
}

TEST(Appear, HiddenHalfWayItGoesOnWithTheNextAfterTheWholeDelay) {
    Row row(3);
    row.scene.advance(1.2);  // the first is out
    ASSERT_EQ(row.shown(), 1);
    row.appear->owner().setActive(false);
    row.scene.advance(1.0);  // hidden: no call or routine left to show the second meanwhile
    row.appear->owner().setActive(true);
    EXPECT_EQ(row.shown(), 1);
    // Stops short of the 1.1 s delay; the 0.1 s that follows makes 1.15 s and passes it.
    row.scene.advance(1.05);
    EXPECT_EQ(row.shown(), 1) << "1.1 s of delay again before the next";
    row.scene.advance(0.1);
    EXPECT_EQ(row.shown(), 2);
    EXPECT_EQ(row.scene.log().lines().size(), 0u) << "an inactive object started no routine";
}

}  // namespace
