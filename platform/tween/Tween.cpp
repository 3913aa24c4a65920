// platform/tween/Tween.cpp
#include "platform/tween/Tween.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/Transform.h"
#include "engine/time/Time.h"

namespace platform {

namespace {

// A tween of no length still plays through update, as a leg this short: one frame.
constexpr double kShortestLeg = 1e-6;  // s

glm::vec3 blend(const glm::vec3& from, const glm::vec3& to, float f) {
    // Weighted this way both ends are exact: f = 1 gives `to` bit for bit, f = 0 gives `from`.
    return from * (1.0f - f) + to * f;
}

}  // namespace

void Tween::playForward() {
    play(TweenDirection::FORWARD);
}

void Tween::playBackward() {
    play(TweenDirection::BACKWARD);
}

void Tween::play(TweenDirection direction) {
    if (m_direction == direction) {
        return;
    }
    m_direction = direction;
    m_delayLeft = config.delay;
    m_moving = false;
    ++m_playCount;
}

void Tween::stop() {
    m_direction.reset();
    ++m_playCount;
}

void Tween::reset() {
    stop();
    m_time = 0.0;
    apply();
}

float Tween::progress() const {
    const double total = totalTime();
    if (std::isinf(total)) {
        return static_cast<float>(std::fmod(m_time, legTime()) / legTime());
    }
    return static_cast<float>(m_time / total);
}

void Tween::onEnable() {
    if (config.playOnEnable && !m_direction) {
        m_time = 0.0;
        playForward();
    }
}

void Tween::update() {
    if (!m_direction) {
        return;
    }
    double dt = config.unscaled ? engine::Time::unscaledDeltaTime() : engine::Time::deltaTime();
    if (m_delayLeft > 0.0) {
        m_delayLeft -= dt;
        if (m_delayLeft > 0.0) {
            return;
        }
        dt = -m_delayLeft;  // what is left of this frame after the delay moves the object
        m_delayLeft = 0.0;
    }
    const TweenDirection direction = *m_direction;
    if (!m_moving) {
        m_moving = true;
        const std::uint64_t play = m_playCount;
        fire(onStart, direction);
        if (play != m_playCount) {
            return;  // a listener stopped it or turned it round
        }
    }

    const double total = totalTime();
    const bool forward = direction == TweenDirection::FORWARD;
    m_time += forward ? dt : -dt;
    if (forward ? m_time >= total : m_time <= 0.0) {
        m_time = forward ? total : 0.0;
        apply();
        m_direction.reset();
        fire(onComplete, direction);  // last: a listener may start the next play
        return;
    }
    if (std::isinf(total)) {
        // Endless: keep the clock within one cycle, so it stays precise and playing back takes
        // at most one cycle.
        const double cycle = config.loop == TweenLoop::PING_PONG ? 2.0 * legTime() : legTime();
        m_time = std::fmod(m_time, cycle);
    }
    apply();
}

double Tween::legTime() const {
    return std::max(static_cast<double>(config.duration), kShortestLeg);
}

double Tween::totalTime() const {
    if (config.loop == TweenLoop::ONCE) {
        return legTime();
    }
    if (config.loops < 0) {
        return std::numeric_limits<double>::infinity();
    }
    return legTime() * std::max(config.loops, 1);
}

void Tween::apply() {
    const double leg = legTime();
    const double total = totalTime();
    double index = std::floor(m_time / leg);
    double fraction = (m_time - index * leg) / leg;
    if (m_time >= total) {  // the very end belongs to the last leg, finished
        index = std::ceil(total / leg) - 1.0;
        fraction = 1.0;
    }
    // A ping-pong leg going back retraces the one before it, its easing played in reverse.
    const bool back = config.loop == TweenLoop::PING_PONG && std::fmod(index, 2.0) == 1.0;
    const float t = static_cast<float>(back ? 1.0 - fraction : fraction);
    const glm::vec3 value = blend(config.from, config.to, applyEase(config.ease, t));

    engine::Transform& pose = transform();
    switch (config.kind) {
        case TweenKind::POSITION:
            if (config.space == TweenSpace::WORLD) {
                pose.setPosition(value);
            } else {
                pose.setLocalPosition(value);
            }
            break;
        case TweenKind::ROTATION:
            pose.setLocalEulerAngles(value);
            break;
        case TweenKind::SCALE:
            pose.setLocalScale(value);
            break;
    }
}

void Tween::fire(const std::vector<TweenListener>& listeners, TweenDirection direction) {
    // A copy: a listener may add or remove listeners while they are being called.
    const std::vector<TweenListener> calling = listeners;
    for (const TweenListener& listener : calling) {
        if (listener) {
            listener(direction);
        }
    }
}

}  // namespace platform
