// platform/tween/Tween.h
// Moves, turns or scales its own scene object along one configured tween: car lifts, shuttling
// props and the little pops and swings of the interface. A play runs forward towards the end of
// all its legs or backward towards the start, from wherever the tween stands now; listeners hear
// when a play starts moving and when it finishes.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "platform/tween/TweenConfig.h"

namespace platform {

enum class TweenDirection { FORWARD = 0, BACKWARD = 1 };

/// Told the direction of the play that started or finished.
using TweenListener = std::function<void(TweenDirection)>;

class Tween final : public engine::Component {
public:
    TweenConfig config;  ///< set before the component wakes, or while it is not playing
    /// Called once per play when its delay is over and it starts to move.
    std::vector<TweenListener> onStart;
    /// Called once per finished play, after the end value (the start value, backward) has been
    /// applied exactly. A play cut short by stop(), reset() or a play the other way never
    /// finishes; an endless forward play finishes only backward.
    std::vector<TweenListener> onComplete;

    /// Plays towards the end, after `config.delay`. Already on its way forward: nothing changes.
    /// Already at the end: finishes on the next frame after the delay.
    void playForward();
    /// Plays back towards the start from where it is now, after `config.delay`; a leg half done
    /// takes half a leg to undo.
    void playBackward();
    /// Holds the object where it is; a later play goes on from here.
    void stop();
    /// Stops and puts the object on the start value at once.
    void reset();

    /// A play is under way, its delay included; true also while paused by a disabled object.
    bool isPlaying() const { return m_direction.has_value(); }
    /// The direction of the play under way, if any.
    std::optional<TweenDirection> direction() const { return m_direction; }
    /// 0 at the start, 1 at the end of all legs; endless tweens: the fraction of the current leg.
    float progress() const;

private:
    void onEnable() override;
    void update() override;

    void play(TweenDirection direction);
    double legTime() const;    // s per leg, never 0
    double totalTime() const;  // s of all legs; infinite when endless
    void apply();
    void fire(const std::vector<TweenListener>& listeners, TweenDirection direction);

    double m_time = 0.0;       // s along the legs, 0 at the start; on the tween's own clock
    double m_delayLeft = 0.0;  // s
    std::optional<TweenDirection> m_direction;
    bool m_moving = false;          // the current play's delay is over and onStart was heard
    std::uint64_t m_playCount = 0;  // changes with every play, stop and reset
};

}  // namespace platform
