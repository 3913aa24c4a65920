// engine/render/ParticleSystem.h
// Smoke, sparks, confetti and weather: particles simulated on the CPU in scaled time and drawn as
// camera-facing quads. Emission runs while playing and enabled: a steady rate plus bursts at set
// times of each cycle; stopping ends emission while live particles fade out (or clears them).
// Each system draws from its own seeded sequence, so effects never disturb the game's random
// draws and a seeded run looks the same every time.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Component.h"

namespace engine {

class Material;

enum class ParticleShape {
    POINT,   ///< from the origin, along +Z spread by shapeAngle
    CONE,    ///< from a disc of shapeRadius, along +Z spread by shapeAngle
    SPHERE,  ///< from inside a ball of shapeRadius, outwards
    BOX,     ///< from inside boxSize, along +Z (rain, snow: point it down)
};

struct ParticleBurst {
    float time = 0.0f;  ///< s into the cycle
    int count = 10;
};

class ParticleSystem final : public Component {
public:
    struct Particle {
        glm::vec3 position{0.0f};  ///< world space (or local, see worldSpace)
        glm::vec3 velocity{0.0f};  ///< m/s
        glm::vec4 color{1.0f};     ///< at birth, sRGB
        float size = 1.0f;         ///< m at birth
        float rotation = 0.0f;     ///< degrees
        float spin = 0.0f;         ///< degrees/s
        float age = 0.0f;          ///< s
        float lifetime = 1.0f;     ///< s
    };

    // Main
    float duration = 5.0f;  ///< s of one cycle
    bool looping = true;
    bool playOnAwake = true;
    glm::vec2 startLifetime{1.0f, 2.0f};    ///< s, random between
    glm::vec2 startSpeed{1.0f, 2.0f};       ///< m/s
    glm::vec2 startSize{0.2f, 0.4f};        ///< m
    glm::vec2 startRotation{0.0f, 360.0f};  ///< degrees
    glm::vec2 startSpin{0.0f, 0.0f};        ///< degrees/s
    glm::vec4 startColorA{1.0f};            ///< each particle takes a random blend of A and B
    glm::vec4 startColorB{1.0f};
    float gravityModifier = 0.0f;  ///< multiples of 9.81 m/s^2 downwards
    float drag = 0.0f;             ///< per s, slows every particle
    int maxParticles = 1000;
    bool worldSpace = true;  ///< false: particles move with the object
    std::uint64_t seed = 1;  ///< of this system's own sequence, restarted by restart()

    // Emission
    bool emissionEnabled = true;
    float rateOverTime = 10.0f;  ///< particles/s
    std::vector<ParticleBurst> bursts;

    // Shape
    ParticleShape shape = ParticleShape::CONE;
    float shapeAngle = 25.0f;  ///< degrees of spread from +Z
    float shapeRadius = 0.1f;  ///< m
    glm::vec3 boxSize{1.0f};   ///< m

    // Over the lifetime: a factor at birth and at death, blended linearly in between.
    glm::vec2 sizeOverLifetime{1.0f, 1.0f};
    glm::vec4 colorOverLifetimeStart{1.0f};
    glm::vec4 colorOverLifetimeEnd{1.0f, 1.0f, 1.0f, 0.0f};

    /// Optional; without one particles are soft round blobs, alpha-blended.
    std::shared_ptr<Material> material;

    void play();
    /// Ends emission; live particles finish their lives unless `clearParticles`.
    void stop(bool clearParticles = false);
    void clear();
    /// Clears, rewinds the cycle and the random sequence, and plays.
    void restart();
    /// Emits `count` particles now, playing or not.
    void emit(int count);

    bool isPlaying() const { return m_playing; }
    /// Playing, emission on, and (if not looping) the cycle not over.
    bool isEmitting() const;
    bool isAlive() const { return m_playing || !m_particles.empty(); }
    int particleCount() const { return static_cast<int>(m_particles.size()); }
    const std::vector<Particle>& particles() const { return m_particles; }
    float time() const { return m_time; }  ///< s into the cycle

    /// A particle's colour and size now, with the over-lifetime factors applied.
    glm::vec4 colorOf(const Particle& p) const;
    float sizeOf(const Particle& p) const;
    /// Where a particle is in the world (applies the object's transform when not worldSpace).
    glm::vec3 worldPositionOf(const Particle& p) const;

    /// Steps the simulation by `seconds` of scaled time (update does this every frame).
    void simulate(float seconds);

private:
    void awake() override;
    void onEnable() override;
    void onDisable() override;
    void update() override;

    float random01();
    float randomRange(const glm::vec2& range) { return range.x + (range.y - range.x) * random01(); }
    void spawnOne();

    std::vector<Particle> m_particles;
    bool m_playing = false;
    float m_time = 0.0f;       // s into the cycle
    float m_emitCarry = 0.0f;  // fraction of a particle owed by the rate
    std::size_t m_nextBurst = 0;
    std::uint64_t m_state = 0;
    bool m_seeded = false;
};

}  // namespace engine
