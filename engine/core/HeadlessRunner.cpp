// engine/core/HeadlessRunner.cpp
#include "engine/core/HeadlessRunner.h"

#include <cmath>

#include "engine/core/Random.h"
#include "engine/core/World.h"

namespace engine {

HeadlessRunner::HeadlessRunner(World& world, double frameDelta, std::optional<std::uint64_t> seed)
    : m_world(world), m_frameDelta(frameDelta) {
    // Seeding touches the Random generator itself, not a copy held here, and without a seed its
    // state is left alone.
    if (seed) {
        Random::seed(*seed);
    }
}

void HeadlessRunner::runFrames(int count) {
    for (int i = 0; i < count; ++i) {
        m_world.frame(m_frameDelta);
    }
}

bool HeadlessRunner::runUntil(const std::function<bool()>& done, int maxFrames) {
    for (int i = 0; i < maxFrames; ++i) {
        m_world.frame(m_frameDelta);
        if (done()) {
            return true;
        }
    }
    return false;
}

void HeadlessRunner::advance(double seconds) {
    // A part of a frame counts as a whole one: 0.11 s at 1/60 s is 6.6 and runs 7. The 1e-9 keeps
    // a quotient like 6.000000000000001 at 6.
    const int frames = static_cast<int>(std::ceil(seconds / m_frameDelta - 1e-9));
    runFrames(frames);
}

}  // namespace engine
