// game/level/FinishLineController.h
// The start/finish line of a lap race: holds whether the direction checker before it has been
// passed, counts the player's laps, hides its marker once the car has stood on the line, and
// punishes reaching the line the wrong way round (an explosion, then the end of the level).
//
// The line's FinishPointMechanism hears the same entries as this component, in an order the
// engine chooses, and clears the valid-crossing flag when it counts a lap. It does so through
// consumeValidCrossing(), which remembers the step in which the flag was spent; every entry of
// that step still sees the crossing as valid, so both orders give one outcome (and the car's
// trigger volume, entering with its body, is not taken for a wrong-way crossing).
//
// A race round a route also has a halfway mark, the route's point farthest from the line
// (LapHalfwayMark): after a counted lap the checker validates the player's next crossing only
// once the car has been there, so stopping on the line, backing behind the checker and driving
// on again gains no lap. Such a second approach from behind counts nothing and is not the wrong
// way either.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace game {

class ComputerCarController;

class FinishLineController final : public engine::Component {
public:
    /// The race's line; set in awake, cleared in onDestroy.
    static inline FinishLineController* instance = nullptr;

    bool isValidFinishLineCrossing = false;     ///< checker passed since the last counted lap
    std::int32_t currentRountLaps = 0;          ///< laps counted by this line
    engine::Ref<engine::SceneObject> cylinder;  ///< optional marker, hidden after 2 s on the line
    float enterTime = 0.0f;  ///< s of scaled time since start-up of the last valid entry

    /// Counts one lap of the player.
    void IncreamentRoundLaps();
    /// Ends the level through the HUD.
    void gameOver();

    /// Clears the valid-crossing flag for a counted lap; entries heard in the same step still
    /// see the crossing as valid.
    void consumeValidCrossing();
    /// The valid-crossing flag as it stood before this step's entries spent it.
    bool validCrossingThisStep() const;

    /// The player's car has passed the direction checker: the next crossing of the line counts,
    /// unless a halfway mark waits to be reached since the last lap.
    void notePlayerOnChecker();
    /// The race has a halfway mark: from the first counted lap on, each lap needs it.
    void useHalfwayMark();
    /// The player's car has reached the halfway mark.
    void notePlayerHalfway();

    /// A computer car has passed the direction checker: its next crossing of the line counts.
    void noteCheckerPassed(ComputerCarController& car);
    /// Whether `car` passed the checker since its last counted crossing; spends the pass.
    bool spendCheckerPass(ComputerCarController& car);

private:
    void awake() override;
    void onDestroy() override;
    void onTriggerEnter(engine::Collider& other) override;
    void onTriggerStay(engine::Collider& other) override;
    void onTriggerExit(engine::Collider& other) override;

    // Frame and fixed step in which the flag was spent: the fixed step count alone stands still
    // across frames without a step (an entry raised by a scene event between steps).
    std::uint64_t m_spentFrame = 0;
    std::uint64_t m_spentStep = 0;
    bool m_spent = false;
    bool m_onLineAfterValidEntry = false;  // the car's body is on the line since a valid entry
    bool m_hasHalfwayMark = false;
    bool m_playerWentRound = true;   // reached the halfway mark since the last lap (or none yet)
    bool m_approachedAgain = false;  // over the checker again without going round: no lap, no blast
    // Computer cars past the checker since their last counted crossing: a car that backs over
    // the line, or turns on it, counts no lap, as the player's car would not.
    std::vector<engine::Ref<ComputerCarController>> m_carsPastChecker;
};

}  // namespace game
