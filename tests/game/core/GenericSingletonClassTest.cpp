// tests/game/core/GenericSingletonClassTest.cpp
#include "game/core/GenericSingletonClass.h"

#include <gtest/gtest.h>

#include "engine/core/Ref.h"
#include "engine/scene/SceneManager.h"
#include "tests/support/TestScene.h"

namespace {

// Exercises a lazily registered singleton through Hub, a component type that adds nothing of its
// own. The fixture clears the static registration first, because it outlives a single test's
// world. The tests then reach the instance through Hub::Instance(), whether it has to be made,
// found in the scene or replaced. Where an object is destroyed, a frame is run before the outcome
// is checked.
class Hub final : public game::GenericSingletonClass<Hub> {};

class SingletonTest : public ::testing::Test {
protected:
    SingletonTest() {
        Hub::instance.reset();
        scene.world().scenes().registerScene("Menu", 0, [](engine::Scene&) {});
    }
    test::TestScene scene;
};

TEST_F(SingletonTest, InstanceCreatesAnObjectNamedAfterTheTypeThatSurvivesSceneLoads) {
    Hub& hub = Hub::Instance();
    EXPECT_EQ(hub.owner().name(), "Hub");
    EXPECT_EQ(&Hub::Instance(), &hub);
    scene.world().scenes().loadScene("Menu");
    scene.runFrames(1);
    engine::Ref<Hub> ref(hub);
    EXPECT_TRUE(ref);
    // The persistent scene is what carries the object past loadScene().
    EXPECT_TRUE(hub.owner().scene().isPersistent());
}

TEST_F(SingletonTest, InstanceFindsOneAlreadyInTheScene) {
    Hub& placed = scene.add<Hub>("PlacedByTheScene");
    Hub::instance.reset();  // as if the registration had been lost
    EXPECT_EQ(&Hub::Instance(), &placed);
}

TEST_F(SingletonTest, ALaterCopyDestroysItsOwnObject) {
    Hub& first = Hub::Instance();
    engine::SceneObject& second = scene.addObject("Second");
    second.addComponent<Hub>();
    // The reference is to the whole object, so the check fails if just the extra component goes.
    engine::Ref<engine::SceneObject> secondRef(second);
    scene.runFrames(1);
    EXPECT_FALSE(secondRef);
    EXPECT_EQ(&Hub::Instance(), &first);
}

TEST_F(SingletonTest, ADestroyedInstanceIsReplacedWhenAskedForAgain) {
    Hub& first = Hub::Instance();
    scene.world().destroy(first.owner());
    scene.runFrames(1);
    EXPECT_FALSE(Hub::instance);
    Hub& second = Hub::Instance();
    EXPECT_EQ(second.owner().name(), "Hub");
}

}  // namespace
