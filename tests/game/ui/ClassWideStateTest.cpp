// tests/game/ui/ClassWideStateTest.cpp
// One call puts every class-wide field of the game back as the program started with it.
#include "game/ui/ClassWideState.h"

#include <cstdint>
#include <functional>

#include <gtest/gtest.h>

#include "game/camera/OrientationHandler.h"
#include "game/core/MConstants.h"
#include "game/ui/HudMenuManager.h"
#include "game/ui/OutOfCashMenu.h"

namespace {

/// The class-wide fields outside MConstants (whose own reset its test covers), with one of
/// MConstants' to show that it is reset too.
struct Fields {
    bool isGoToGame;
    float sensitivity;
    std::int32_t requiredCoinsAmount;
    bool isGameOver;

    bool operator==(const Fields&) const = default;
};

Fields fields() {
    return {game::OrientationHandler::isGoToGame, game::HudMenuManager::sensitivity,
            game::OutOfCashMenu::requiredCoinsAmount, game::MConstants::isGameOver};
}

// Read before main() runs, after the fields' own initialisers: the program-start values.
const Fields kAtProgramStart = fields();

TEST(ClassWideState, ResetRestoresEveryFieldAsThePreviousRunLeftIt) {
    struct Case {
        const char* field;
        std::function<void()> change;
    };
    const Case cases[] = {
        {"OrientationHandler::isGoToGame", [] { game::OrientationHandler::isGoToGame = true; }},
        {"HudMenuManager::sensitivity", [] { game::HudMenuManager::sensitivity = 0.4f; }},
        {"OutOfCashMenu::requiredCoinsAmount",
         [] { game::OutOfCashMenu::requiredCoinsAmount = 12000; }},
        {"MConstants::isGameOver", [] { game::MConstants::isGameOver = true; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.field);
        game::resetClassWideState();
        c.change();
        ASSERT_NE(fields(), kAtProgramStart) << "the change must reach the field";
        game::resetClassWideState();
        EXPECT_EQ(fields(), kAtProgramStart);
    }
}

}  // namespace
