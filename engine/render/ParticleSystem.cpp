// engine/render/ParticleSystem.cpp
#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/Transform.h"
#include "engine/render/RenderRegistry.h"
#include "engine/time/Time.h"

namespace engine {

namespace {
// Runs the particles of one effect from birth to expiry. Each update hands the frame time to
// simulate, which ages and moves the live particles, drops the expired ones, and then emits new
// ones from the steady rate and the bursts by way of emit and spawnOne. The cycle's clock, the
// fraction owed by the rate and the next burst's index carry over from step to step. Random values
// all come from random01, so the order of the draws is part of what a seed reproduces.
constexpr float kGravity = 9.81f;  // m/s^2
}

void ParticleSystem::awake() {
    if (playOnAwake) {
        play();
    }
}

void ParticleSystem::onEnable() {
    RenderRegistry::add(RenderRegistry::particleSystems(), this);
}

void ParticleSystem::onDisable() {
    RenderRegistry::remove(RenderRegistry::particleSystems(), this);
}

void ParticleSystem::update() {
    simulate(Time::deltaTime());
}

// A call while already playing changes nothing, so it can't rewind the cycle by accident. Live
// particles and the random sequence carry on; restart is what resets those.
void ParticleSystem::play() {
    if (!m_playing) {
        m_playing = true;
        m_time = 0.0f;
        m_emitCarry = 0.0f;
        m_nextBurst = 0;
    }
}

void ParticleSystem::stop(bool clearParticles) {
    m_playing = false;
    if (clearParticles) {
        clear();
    }
}

void ParticleSystem::clear() {
    m_particles.clear();
}

void ParticleSystem::restart() {
    clear();
    // play ignores a system that is already playing, so the flag has to drop first for the cycle
    // to rewind.
    m_playing = false;
    m_seeded = false;
    play();
}

bool ParticleSystem::isEmitting() const {
    return m_playing && emissionEnabled && (looping || m_time < duration);
}

void ParticleSystem::emit(int count) {
    for (int i = 0; i < count; ++i) {
        spawnOne();
    }
}

float ParticleSystem::random01() {
    if (!m_seeded) {
        // Seeding waits for the first draw, so a seed set after construction still counts. Once
        // drawing has begun, a new seed takes effect only after restart.
        m_state = seed;
        m_seeded = true;
    }
    // splitmix64: small, fast, and enough for the look of an effect.
    std::uint64_t z = (m_state += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    z ^= z >> 31;
    // Keeps the top 24 bits, which a float holds exactly, so the result is at least 0 and stays
    // below 1.
    return static_cast<float>(z >> 40) / static_cast<float>(1ull << 24);
}

void ParticleSystem::spawnOne() {
    // At the limit the request is dropped before any random draw, so emit may add fewer particles
    // than asked.
    if (static_cast<int>(m_particles.size()) >= maxParticles) {
        return;
    }
    Particle p;
    constexpr float kDeg = std::numbers::pi_v<float> / 180.0f;
    // Direction within the spread cone around +Z, uniform over the cap's area.
    const auto coneDirection = [this](float spreadDegrees) {
        const float cosMax = std::cos(std::clamp(spreadDegrees, 0.0f, 180.0f) * kDeg);
        // Equal steps in the cosine cover equal areas of a sphere. A spread of 0 gives cosT = 1,
        // straight along +Z; 180 lets it range from 1 to -1, the whole sphere.
        const float cosT = 1.0f - random01() * (1.0f - cosMax);
        const float sinT = std::sqrt(std::max(0.0f, 1.0f - cosT * cosT));
        const float phi = random01() * 2.0f * std::numbers::pi_v<float>;
        return glm::vec3(sinT * std::cos(phi), sinT * std::sin(phi), cosT);
    };
    glm::vec3 local(0.0f), dir(0, 0, 1);
    switch (shape) {
        case ParticleShape::POINT:
            dir = coneDirection(shapeAngle);
            break;
        case ParticleShape::CONE: {
            // The square root spreads points evenly over the disc: half of them land within 0.707
            // of the radius, which encloses half the area. The cube root for the ball does the
            // same by volume.
            const float r = shapeRadius * std::sqrt(random01());
            const float a = random01() * 2.0f * std::numbers::pi_v<float>;
            local = glm::vec3(r * std::cos(a), r * std::sin(a), 0.0f);
            dir = coneDirection(shapeAngle);
            break;
        }
        case ParticleShape::SPHERE: {
            dir = coneDirection(180.0f);
            local = dir * shapeRadius * std::cbrt(random01());
            break;
        }
        case ParticleShape::BOX:
            local = (glm::vec3(random01(), random01(), random01()) - 0.5f) * boxSize;
            break;
    }
    const float speed = randomRange(startSpeed);
    if (worldSpace) {
        // The transform is applied once, at birth, so these particles stay behind when the object
        // moves on.
        const Transform& t = transform();
        p.position = t.transformPoint(local);
        p.velocity = t.transformDirection(dir) * speed;
    } else {
        p.position = local;
        p.velocity = dir * speed;
    }
    p.color = glm::mix(startColorA, startColorB, random01());
    p.size = randomRange(startSize);
    p.rotation = randomRange(startRotation);
    p.spin = randomRange(startSpin);
    // The floor keeps the age / lifetime divisions in colorOf and sizeOf away from zero.
    p.lifetime = std::max(0.01f, randomRange(startLifetime));
    m_particles.push_back(p);
}

void ParticleSystem::simulate(float dt) {
    if (dt <= 0.0f) {
        return;
    }
    // Age and move the live ones first, so particles born this step start where they are born.
    const glm::vec3 gravity(0.0f, -kGravity * gravityModifier, 0.0f);
    // With drag 2 and a step of 0.1 s, velocity keeps 0.8 of itself. The floor at 0 makes a long
    // step stop a particle instead of reversing it.
    const float dragFactor = std::max(0.0f, 1.0f - drag * dt);
    for (Particle& p : m_particles) {
        p.age += dt;
        p.velocity = (p.velocity + gravity * dt) * dragFactor;
        p.position += p.velocity * dt;
        p.rotation += p.spin * dt;
    }
    std::erase_if(m_particles, [](const Particle& p) { return p.age >= p.lifetime; });

    if (!m_playing) {
        return;
    }
    const float before = m_time;
    m_time += dt;
    if (emissionEnabled) {
        // A one-shot effect earns particles only up to its end: with duration 5, a step from 4.9
        // to 5.1 counts 0.1 s.
        const float emitEnd = looping ? m_time : std::min(m_time, duration);
        const float emitSeconds = std::max(0.0f, emitEnd - before);
        m_emitCarry += rateOverTime * emitSeconds;
        // At 10 particles/s and 60 steps/s each step owes about 0.17, so the carry releases one
        // roughly every sixth step; without it, truncation would emit none.
        const int whole = static_cast<int>(m_emitCarry);
        m_emitCarry -= static_cast<float>(whole);
        emit(whole);
        // One long step can fire several bursts. The index only moves forwards within a cycle, so
        // the list must be in ascending time: a late entry holds back those after it. Bursts that
        // come due while emission is off wait, and fire if it returns in the same cycle.
        while (m_nextBurst < bursts.size() && bursts[m_nextBurst].time <= m_time &&
               bursts[m_nextBurst].time <= duration) {
            emit(bursts[m_nextBurst].count);
            ++m_nextBurst;
        }
    }
    if (m_time >= duration) {
        if (looping) {
            // Keeps the overshoot, so 5.02 s of a 5 s cycle continues at 0.02 and the rhythm
            // doesn't drift. The minimum avoids a remainder by zero, which would be NaN.
            m_time = std::fmod(m_time, std::max(duration, 1e-3f));
            m_nextBurst = 0;
            // Bursts at the very start of the next cycle fire on its first step.
        } else {
            m_playing = false;
        }
    }
}

glm::vec4 ParticleSystem::colorOf(const Particle& p) const {
    const float t = std::clamp(p.age / p.lifetime, 0.0f, 1.0f);
    return p.color * glm::mix(colorOverLifetimeStart, colorOverLifetimeEnd, t);
}

float ParticleSystem::sizeOf(const Particle& p) const {
    const float t = std::clamp(p.age / p.lifetime, 0.0f, 1.0f);
    return p.size * glm::mix(sizeOverLifetime.x, sizeOverLifetime.y, t);
}

glm::vec3 ParticleSystem::worldPositionOf(const Particle& p) const {
    return worldSpace ? p.position : transform().transformPoint(p.position);
}

}  // namespace engine
