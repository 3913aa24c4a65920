// game/fx/Rotator.h
// A pendulum: swings its object about its own z axis, _Angle degrees either way, along a sine
// whose phase runs one radian every _Period s of scaled time. The swing goes on from where it
// was when the object is shown again.
#pragma once

#include "engine/core/Component.h"

namespace game {

class Rotator final : public engine::Component {
public:
    float _Angle = 0.0f;   ///< degrees at the far ends of the swing
    float _Period = 1.0f;  ///< s of scaled time per radian of the sine; not above 0: no swing
    float _Time = 0.0f;    ///< s swung so far

private:
    void update() override;
};

}  // namespace game
