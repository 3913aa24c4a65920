// game/ui/LevelEndSummary.cpp
#include "game/ui/LevelEndSummary.h"

#include "engine/core/World.h"
#include "engine/ui/Text.h"
#include "game/core/MConstants.h"
#include "game/core/PlayerDataController.h"
#include "game/level/ChaseCatch.h"
#include "game/level/FinishLineController.h"
#include "game/level/Level.h"
#include "game/level/LevelsManager.h"
#include "game/level/Timer.h"
#include "game/ui/HudMenuManager.h"

namespace game {

namespace {

using Mode = MConstants::GAME_MODES;

// The hits the run could take: the limit under the counting rule, else the single hit.
std::int32_t hitLimit() {
    // Without a profile the limit is 1 too, the same as with the counting rule off.
    const auto* owner = PlayerDataController::Instance;
    return owner && owner->playerData.AllowDoubleHit ? MConstants::maxCollisions : 1;
}

// Only picks the label and does not touch the clock. Draw-and-play reads as a count up even on a
// level marked as timed, and so does a run with no level in play.
bool countsDown() {
    const Level* level = LevelsManager::instance ? LevelsManager::instance->levelInPlay() : nullptr;
    return level && level->isTimedMission && MConstants::CurrentGameMode != Mode::DRAW_N_PLAY;
}

}  // namespace

// NONE leaves the switch for the general line at the end, which also serves when no HUD is there
// to ask.
std::string lossMessage(LossCause cause) {
    switch (cause) {
        case LossCause::TIME_UP:
            return "The clock ran out.";
        case LossCause::TOO_MANY_HITS:
            return "Too many hits.";
        case LossCause::CARGO_FELL:
            return "The cargo fell off.";
        case LossCause::WRONG_WAY:
            return "You crossed the line the wrong way.";
        case LossCause::NOT_REVERSED:
            return "This bay wanted you to reverse in.";
        case LossCause::OUTRACED:
            return "A rival crossed the line first.";
        case LossCause::CAUGHT:
            return "A chaser caught you.";
        case LossCause::NONE:
            break;
    }
    return "So close! Give it another go.";
}

std::string runStats(float clockSeconds, bool countdown, std::int32_t hits, std::int32_t hitLimit) {
    return std::string(countdown ? "Time left " : "Time ") + clockText(clockSeconds) + "    Hits " +
           std::to_string(hits) + " of " + std::to_string(hitLimit);
}

// The order decides mixed cases: a drawn track with a finish line is still a drawn track, and a
// race with chasers is still a race. The search through the scene's objects comes last, so it runs
// only when the cheaper tests fail.
RunKind runKindInPlay() {
    if (MConstants::CurrentGameMode == MConstants::GAME_MODES::DRAW_N_PLAY) {
        return RunKind::DRAWN_TRACK;
    }
    if (FinishLineController::instance) {
        return RunKind::RACE;
    }
    if (engine::findObjectOfType<ChaseCatch>()) {
        return RunKind::CHASE;
    }
    return RunKind::PARKING;
}

// PARKING leaves the switch and shares the closing line, so the function returns a cheer for any
// value.
std::string winCheer(RunKind kind) {
    switch (kind) {
        case RunKind::RACE:
            return "First over the line!";
        case RunKind::CHASE:
            return "They never caught you!";
        case RunKind::DRAWN_TRACK:
            return "Your own track, driven!";
        case RunKind::PARKING:
            break;
    }
    return "Parked like a pro!";
}

void LevelEndSummary::onEnable() {
    const Timer* clock = Timer::Instance;
    // Without a timer the clock reads as 0 seconds. The same text serves the win and the fail
    // panel, so it is built once.
    const std::string stats = runStats(clock ? clock->tempTime : 0.0f, countsDown(),
                                       MConstants::collisionCount, hitLimit());
    if (winStats) {
        winStats->text = stats;
    }
    if (winCheer) {
        // The member winCheer hides the free function of that name inside the class, so the call
        // needs the game:: prefix.
        winCheer->text = game::winCheer(runKindInPlay());
    }
    if (failReason) {
        const HudMenuManager* hud = HudMenuManager::instance;
        // Filled in after a win as well, since this method does not ask who won; the cause is then
        // NONE and gives the general line.
        failReason->text = lossMessage(hud ? hud->lossCause() : LossCause::NONE) + "\n" + stats;
    }
}

}  // namespace game
