// tests/game/fx/EnableDisableEventTest.cpp
// The relays of showing and hiding.
#include "game/fx/EnableDisableEvent.h"

#include <gtest/gtest.h>

#include "tests/support/TestScene.h"

namespace {

TEST(EnableDisableEvent, TellsItsListenersOfEachShowingAndHiding) {
    int shown = 0, hidden = 0;  // outlive the scene, whose end hides the panel once more
    test::TestScene scene;
    engine::SceneObject& panel = scene.addObject("Panel");
    panel.setActive(false);
    panel.addComponent<game::EnableDisableEvent>([&](game::EnableDisableEvent& e) {
        e.OnEnableEvent.add([&shown] { ++shown; });
        e.OnDisableEvent.add([&hidden] { ++hidden; });
    });
    panel.setActive(true);
    panel.setActive(false);
    panel.setActive(true);
    EXPECT_EQ(shown, 2);
    EXPECT_EQ(hidden, 1);
}

}  // namespace
