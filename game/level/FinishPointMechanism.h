// game/level/FinishPointMechanism.h
// The two volumes of a lap race's start/finish line: the direction checker just before the line,
// which makes the next crossing valid and lifts the start barrier, and the line itself, which
// counts the player's lap on a valid crossing and every computer car's crossings, and decides
// the race: whoever first crosses the line after the level's laps wins it. The player finishing
// first wins the level; a computer car finishing first loses it at once.
//
// Every racer counts the same way: its crossings of the line after the checker, the first one
// (from the grid behind the line) included, so a race of two laps is won on the third crossing
// by anyone. A computer car's crossing also asks that it drove forwards over the checker and
// has been round half its route since its last one: one that backs up to get free and comes
// again counts no lap.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace game {

class ComputerCarController;

class FinishPointMechanism final : public engine::Component {
public:
    bool isfinishLineCorectChecker = false;   ///< this volume is the checker, not the line
    engine::Ref<engine::SceneObject> hurdle;  ///< barrier removed when the checker is passed

private:
    void onTriggerEnter(engine::Collider& other) override;
    void onTriggerExit(engine::Collider& other) override;
    void playerOnChecker();
    void playerOnLine();
    void computerCarOnLine(ComputerCarController& car);
    bool drivesForwards(const ComputerCarController& car) const;
    static bool wentRound(const ComputerCarController& car, std::int32_t waypointsAtCrossing);

    struct CarOnLine {
        engine::Ref<ComputerCarController> car;
        int colliders = 0;  // inside the line now: a car is several, and counts once
    };
    struct CarCrossings {
        engine::Ref<ComputerCarController> car;
        std::int32_t crossings = 0;
        std::int32_t waypointsAtCrossing = 0;  // its totalWaypointPassed at the last one
    };

    std::vector<CarOnLine> m_carsOnLine;
    // Counted here, not read from the car, so that a car's own starting count cannot give it a
    // lap the player has to drive.
    std::vector<CarCrossings> m_crossings;
    bool m_raceDecided = false;  // someone has finished: no later finish changes the result
};

}  // namespace game
