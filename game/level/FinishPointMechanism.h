// game/level/FinishPointMechanism.h
// The two volumes of a lap race's start/finish line: the direction checker just before the line,
// which makes the next crossing valid and lifts the start barrier, and the line itself, which
// counts the player's lap on a valid crossing (ending the race after the last one) and every
// computer car's lap.
#pragma once

#include <utility>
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

    // Colliders of each computer car now inside the line: a car is several colliders, and
    // coming onto the line counts one lap, not one per collider.
    std::vector<std::pair<engine::Ref<ComputerCarController>, int>> m_carsOnLine;
};

}  // namespace game
