// engine/core/HeadlessRunner.h
// Drives a World without a window: the game's own frame loop with a fixed frame delta, so a run
// is repeatable. Tests, the level verifier and the benchmarks run the game through it.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>

namespace engine {

class World;

class HeadlessRunner {
public:
    static constexpr double kDefaultFrameDelta = 1.0 / 60.0;  ///< s of real time per frame

    /// With a seed, every random draw of the run repeats from one run to the next.
    explicit HeadlessRunner(World& world, double frameDelta = kDefaultFrameDelta,
                            std::optional<std::uint64_t> seed = std::nullopt);

    double frameDelta() const { return m_frameDelta; }
    void setFrameDelta(double seconds) { m_frameDelta = seconds; }

    void runFrames(int count);
    /// Runs frames until `done` holds (checked after each frame), at most `maxFrames`; whether
    /// it came to hold.
    bool runUntil(const std::function<bool()>& done, int maxFrames);
    /// Runs as many frames as cover `seconds` of real time.
    void advance(double seconds);

private:
    World& m_world;
    double m_frameDelta;
};

}  // namespace engine
