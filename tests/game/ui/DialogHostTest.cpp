// tests/game/ui/DialogHostTest.cpp
// The menu's stand-in for a dialog that is a root of its own: a fresh copy each time it opens,
// its popup closed once the copy is gone, the copy taken down when the menu closes it first.
#include "game/ui/DialogHost.h"

#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "tests/support/TestScene.h"

namespace {

enum class Ending {
    NONE,              ///< the dialog stays up
    DIALOG_DESTROYED,  ///< its own button took its tree down
    HOST_CLOSED,       ///< the menu closed the popup first (another popup, the back key)
};

struct EndingCase {
    const char* why;
    Ending ending;
    int closes;        ///< times the host asked the menu to close its popup
    bool dialogAfter;  ///< a copy still in the world
};

void PrintTo(const EndingCase& c, std::ostream* out) {
    *out << c.why;
}

const EndingCase kCases[] = {
    {"up: nothing to close", Ending::NONE, 0, true},
    {"its button destroyed it: the host closes its popup", Ending::DIALOG_DESTROYED, 1, false},
    {"the menu closed the host: the copy goes with it", Ending::HOST_CLOSED, 0, false},
};

class DialogHostTest : public ::testing::TestWithParam<EndingCase> {
protected:
    /// A shut host whose popup the "menu" closes by switching it off, counting each time.
    game::DialogHost& addHost() {
        engine::SceneObject& popup = scene.addObject("NO_VIDEO_POPUP");
        popup.setActive(false);
        return popup.addComponent<game::DialogHost>([&](game::DialogHost& h) {
            h.dialog = {"Dialog", [](engine::SceneObject&) {}};
            h.closeMenuPopup = [this, p = engine::Ref<engine::SceneObject>(popup)] {
                ++closes;
                if (p) {
                    p->setActive(false);
                }
            };
        });
    }

    int dialogsInWorld() {
        int count = 0;
        for (engine::SceneObject* root : scene.world().activeScene().rootObjects()) {
            count += root->name() == "Dialog" && !root->isPendingDestroy() ? 1 : 0;
        }
        return count;
    }

    test::TestScene scene;
    int closes = 0;
};

TEST_P(DialogHostTest, ClosesItsPopupOnceTheDialogIsGoneAndTakesItDownWhenClosedFirst) {
    const EndingCase& c = GetParam();
    SCOPED_TRACE(c.why);
    game::DialogHost& host = addHost();
    host.owner().setActive(true);
    ASSERT_NE(host.shown(), nullptr);
    EXPECT_EQ(host.shown()->parentObject(), nullptr) << "a root of its own";
    scene.runFrames(1);
    if (c.ending == Ending::DIALOG_DESTROYED) {
        scene.world().destroy(*host.shown());
    } else if (c.ending == Ending::HOST_CLOSED) {
        host.owner().setActive(false);
    }
    scene.runFrames(3);
    EXPECT_EQ(closes, c.closes);
    EXPECT_EQ(dialogsInWorld(), c.dialogAfter ? 1 : 0);
    EXPECT_EQ(host.owner().activeSelf(), c.ending == Ending::NONE);
}

INSTANTIATE_TEST_SUITE_P(Endings, DialogHostTest, ::testing::ValuesIn(kCases),
                         [](const auto& param) { return std::to_string(param.index); });

TEST(DialogHost, EachOpeningBuildsAFreshCopy) {
    test::TestScene scene;
    engine::SceneObject& popup = scene.addObject("NO_VIDEO_POPUP");
    popup.setActive(false);
    int built = 0;
    auto& host = popup.addComponent<game::DialogHost>([&](game::DialogHost& h) {
        h.dialog = {"Dialog", [&built](engine::SceneObject&) { ++built; }};
    });
    popup.setActive(true);
    const engine::Ref<engine::SceneObject> first(host.shown());
    popup.setActive(false);
    scene.runFrames(1);
    popup.setActive(true);
    EXPECT_EQ(built, 2);
    EXPECT_FALSE(first) << "the first copy was destroyed on closing";
    EXPECT_NE(host.shown(), nullptr);
}

}  // namespace
