// engine/time/FrameClock.cpp
#include "engine/time/FrameClock.h"

#include <algorithm>

namespace engine {

namespace {
// Accumulated steps carry rounding error; a step this close to complete counts as complete.
constexpr double kStepTolerance = 1e-9;
}  // namespace

void FrameClock::beginFrame(double realDelta) {
    realDelta = std::max(realDelta, 0.0);
    m_unscaledDeltaTime = realDelta;
    m_realtime += realDelta;
    m_deltaTime = std::min(realDelta, kMaxDelta) * m_timeScale;
    m_time += m_deltaTime;
    m_accumulator += m_deltaTime;
    ++m_frameCount;
}

bool FrameClock::beginFixedStep() {
    if (m_accumulator + kStepTolerance < kFixedStep) {
        return false;
    }
    m_accumulator = std::max(m_accumulator - kFixedStep, 0.0);
    m_fixedTime += kFixedStep;
    ++m_fixedStepCount;
    m_inFixedStep = true;
    return true;
}

}  // namespace engine
