// tests/game/ui/FailAnimStarterTest.cpp
#include "game/ui/FailAnimStarter.h"

#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "game/ui/failedanim.h"
#include "tests/support/TestScene.h"

namespace {

// A fail panel, shut, with a car and a cross that appear one after the other when it opens.
struct FailPanel {
    engine::SceneObject* panel = nullptr;
    std::vector<engine::SceneObject*> elements;

    // The components are attached while the panel is shut, so the first activation they meet is
    // the one a test makes. Without withAnim the starter's anim stays null.
    FailPanel(test::TestScene& scene, bool withAnim) {
        panel = &scene.addObject("FailUI");
        panel->setActive(false);
        for (const char* name : {"Car", "Cross"}) {
            elements.push_back(&scene.addObject(name, panel));
            elements.back()->setActive(false);
        }
        game::failedanim* anim = nullptr;
        if (withAnim) {
            // The callback reads elements by reference, so the loop above has to fill the vector
            // first; its order becomes the order of appearance.
            anim = &panel->addComponent<game::failedanim>(
                [&](game::failedanim& f) { f.stars.assign(elements.begin(), elements.end()); });
        }
        panel->addComponent<game::FailAnimStarter>().anim = anim;
    }

    int shown() const {
        return static_cast<int>(
            std::count_if(elements.begin(), elements.end(),
                          [](engine::SceneObject* e) { return e->activeSelf(); }));
    }
};

TEST(FailAnimStarter, EachOpeningPlaysTheElementsFromTheFirst) {
    test::TestScene scene(0.05);
    FailPanel fail(scene, true);
    // The second round starts with both elements left on by the first, so a count of 1 after
    // reopening means the cross was hidden again.
    for (int opening = 1; opening <= 2; ++opening) {
        SCOPED_TRACE("opening " + std::to_string(opening));
        fail.panel->setActive(true);
        EXPECT_EQ(fail.shown(), 1) << "the car at once";
        // The steps bracket the two seconds: 1.9 s falls short of them, and 0.2 s more makes 2.1
        // s.
        scene.advance(1.9);
        EXPECT_EQ(fail.shown(), 1);
        scene.advance(0.2);
        EXPECT_EQ(fail.shown(), 2) << "the cross two seconds later";
        fail.panel->setActive(false);
    }
}

TEST(FailAnimStarter, WithoutTheAnimationAnOpeningShowsNothing) {
    test::TestScene scene(0.05);
    FailPanel fail(scene, false);
    fail.panel->setActive(true);
    // Three seconds outlast the gap between two elements, so a late one would be caught too.
    scene.advance(3.0);
    EXPECT_EQ(fail.shown(), 0);
}

}  // namespace
