// game/level/Timer.h
// The level clock on the HUD: counts a timed level down to its end (a loss, or a win when the
// player only had to last), counts everything else up. Advances by physics steps of scaled time,
// only while the level is started, its goal not reached and the level not over.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Text;
}

namespace game {

/// "mm : ss" of a shown value in s, minutes and seconds truncated towards zero: 95.7 gives
/// "01 : 35".
std::string clockText(float seconds);

class Timer final : public engine::Component {
public:
    /// The scene's clock; set in awake, cleared in onDestroy.
    static inline Timer* Instance = nullptr;

    engine::Ref<engine::Text> timerLabel;
    float time = 0.0f;      ///< s of scaled time: elapsed level time
    float tempTime = 0.0f;  ///< s shown: remaining when counting down, else elapsed

    /// Back to no elapsed time; for scene events.
    void resetTime();
    /// The goal is reached: the clock stands from now on, so the time that is left when the car
    /// reaches the finish or the bay decides the level, not the moment the end screen opens.
    void stop() { m_stopped = true; }
    bool stopped() const { return m_stopped; }

private:
    void awake() override;
    void start() override;
    void fixedUpdate() override;
    void onDestroy() override;
    void show();

    bool m_stopped = false;
};

}  // namespace game
