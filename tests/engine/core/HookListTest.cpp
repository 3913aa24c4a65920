// tests/engine/core/HookListTest.cpp
// The world calls update only on components that can run, and keeps their creation order and
// their turn within a frame when one is disabled, enabled, deactivated or activated meanwhile.
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Component.h"
#include "engine/core/World.h"
#include "tests/support/TestScene.h"

namespace {

using Journal = std::vector<std::string>;

/// Writes its label at every update, and runs `action` once, at its update of frame `onFrame`.
class Updater final : public engine::Component {
public:
    Journal* journal = nullptr;
    std::string label;
    int onFrame = -1;
    std::function<void()> action;

private:
    void update() override {
        journal->push_back(label);
        if (m_frame++ == onFrame && action) {
            action();
        }
    }
    int m_frame = 0;
};

/// Three objects "a", "b", "c" created in that order, one Updater each; "b" acts in frame 1.
struct ThreeUpdaters {
    Journal journal;
    test::TestScene scene;
    Updater* updaters[3] = {};

    ThreeUpdaters() {
        const char* labels[3] = {"a", "b", "c"};
        for (int i = 0; i < 3; ++i) {
            updaters[i] = &scene.addObject(labels[i]).addComponent<Updater>([&](Updater& u) {
                u.journal = &journal;
                u.label = labels[i];
            });
        }
    }
    /// The labels updated in one frame.
    Journal frame() {
        journal.clear();
        scene.runFrames(1);
        return journal;
    }
};

struct HookCase {
    const char* what;
    // Run before frame 0: what takes a component out of the frame.
    std::function<void(Updater&)> before;
    // Run by "b" at its update of frame 1 (its third), on "a" or "c".
    std::function<void(Updater&)> during;
    int target;  // 0: "a", created before "b"; 2: "c", created after it
    Journal frame1;
    Journal frame2;
};

TEST(HookList, ComponentsChangedDuringAFrameKeepTheirTurnAndCreationOrder) {
    const auto disable = [](Updater& u) { u.setEnabled(false); };
    const auto enable = [](Updater& u) { u.setEnabled(true); };
    const auto deactivate = [](Updater& u) { u.owner().setActive(false); };
    const auto activate = [](Updater& u) { u.owner().setActive(true); };
    const auto bounce = [](Updater& u) {
        u.setEnabled(false);
        u.setEnabled(true);
    };
    const HookCase cases[] = {
        {"a later one disabled", nullptr, disable, 2, {"a", "b"}, {"a", "b"}},
        {"a later one deactivated", nullptr, deactivate, 2, {"a", "b"}, {"a", "b"}},
        {"a later one enabled again", disable, enable, 2, {"a", "b", "c"}, {"a", "b", "c"}},
        {"a later one activated again", deactivate, activate, 2, {"a", "b", "c"}, {"a", "b", "c"}},
        {"an earlier one enabled again", disable, enable, 0, {"b", "c"}, {"a", "b", "c"}},
        {"an earlier one activated again", deactivate, activate, 0, {"b", "c"}, {"a", "b", "c"}},
        {"an earlier one disabled", nullptr, disable, 0, {"a", "b", "c"}, {"b", "c"}},
        {"a later one disabled and enabled", nullptr, bounce, 2, {"a", "b", "c"}, {"a", "b", "c"}},
        {"an earlier one off and on", nullptr, bounce, 0, {"a", "b", "c"}, {"a", "b", "c"}},
    };
    for (const HookCase& c : cases) {
        SCOPED_TRACE(c.what);
        ThreeUpdaters world;
        Updater& target = *world.updaters[c.target];
        world.frame();  // every one started
        if (c.before) {
            c.before(target);
        }
        world.updaters[1]->onFrame = 2;
        world.updaters[1]->action = [&] { c.during(target); };
        world.frame();  // frame 0: the target is out if `before` took it out
        EXPECT_EQ(world.frame(), c.frame1);
        EXPECT_EQ(world.frame(), c.frame2);
    }
}

TEST(HookList, AComponentBackAfterFramesOutTakesItsCreationPlaceOnce) {
    ThreeUpdaters world;
    world.updaters[0]->setEnabled(false);
    world.updaters[1]->owner().setActive(false);
    EXPECT_EQ(world.frame(), (Journal{"c"}));
    EXPECT_EQ(world.frame(), (Journal{"c"}));
    world.updaters[1]->owner().setActive(true);
    world.updaters[0]->setEnabled(true);
    world.updaters[0]->setEnabled(false);
    world.updaters[0]->setEnabled(true);
    EXPECT_EQ(world.frame(), (Journal{"a", "b", "c"}));
    EXPECT_EQ(world.frame(), (Journal{"a", "b", "c"}));
}

TEST(HookList, AComponentDestroyedWhileOutHasItsLastFrameThenNoMore) {
    ThreeUpdaters world;
    world.updaters[1]->setEnabled(false);
    EXPECT_EQ(world.frame(), (Journal{"a", "c"}));
    Updater& b = *world.updaters[1];
    world.scene.world().destroy(b);
    b.setEnabled(true);  // still there until the end of this frame, as a destroyed one is
    EXPECT_EQ(world.frame(), (Journal{"a", "b", "c"}));
    EXPECT_EQ(world.frame(), (Journal{"a", "c"}));
}

}  // namespace
