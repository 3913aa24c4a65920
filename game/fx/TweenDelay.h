// game/fx/TweenDelay.h
// Rocks a tween back and forth for as long as its object stays active: wait, play it forward,
// wait, play it back, from the first frame on. StartTween() is a single delayed play, for a scene
// that wants one.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace platform {
class Tween;
}  // namespace platform

namespace game {

class TweenDelay final : public engine::Component {
public:
    float initialDelay = 0.0f;  ///< s of scaled time before StartTween's play
    float betweenDelay = 0.0f;  ///< s of scaled time before each play of the loop
    engine::Ref<platform::Tween> tweenAnimation;

    /// Waits initialDelay, then plays tweenAnimation forward.
    void StartTween();

private:
    void start() override;
    engine::Routine rock();
    engine::Routine playAfterDelay();
};

}  // namespace game
