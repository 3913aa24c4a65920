// game/level/ChaseCatch.h
// The rule of a chase: computer cars hunt the player's car, and one that keeps within reach of
// it long enough has caught it, which loses the level. A brush in passing is no catch: the
// chaser must stay close for `catchSeconds` of physics steps in a row. The chase is won the
// level's own way (its finish flag or bay), reached before anyone catches the car.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace game {

class ChaseCatch final : public engine::Component {
public:
    std::vector<engine::Ref<engine::SceneObject>> chasers;  ///< the hunting cars' bodies
    float catchDistance = 4.5f;  ///< m between the cars' centres: about bumper to bumper
    float catchSeconds = 1.0f;   ///< s of scaled time within reach that make a catch

    /// s of scaled time the nearest chaser has now stayed within reach.
    float closeFor() const { return m_closeSteps * m_step; }

private:
    void fixedUpdate() override;
    bool anyChaserWithinReach() const;

    int m_closeSteps = 0;  // physics steps in a row with a chaser within reach
    float m_step = 0.0f;   // s of one physics step
};

}  // namespace game
