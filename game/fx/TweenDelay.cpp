// game/fx/TweenDelay.cpp
#include "game/fx/TweenDelay.h"

#include "platform/tween/Tween.h"

namespace game {

// Drives one tween from two independent routines, the endless loop begun at start and a single
// delayed play; neither stops the other.
void TweenDelay::start() {
    startRoutine(rock());
}

void TweenDelay::StartTween() {
    startRoutine(playAfterDelay());
}

engine::Routine TweenDelay::rock() {
    // With betweenDelay at 1.5, forward plays at about 1.5 s, backward at 3 s and forward again at
    // 4.5 s, however long the tween itself runs.
    while (true) {
        co_await engine::WaitForSeconds{betweenDelay};
        if (tweenAnimation) {
            tweenAnimation->playForward();
        }
        co_await engine::WaitForSeconds{betweenDelay};
        if (tweenAnimation) {
            tweenAnimation->playBackward();
        }
    }
}

engine::Routine TweenDelay::playAfterDelay() {
    co_await engine::WaitForSeconds{initialDelay};
    if (tweenAnimation) {
        tweenAnimation->playForward();
    }
}

}  // namespace game
