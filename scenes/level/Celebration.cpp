// scenes/level/Celebration.cpp
// The confetti stage: its camera and three cannons, each with a fixed seed.
#include "scenes/level/Celebration.h"

#include <cstdint>
#include <memory>

#include <glm/glm.hpp>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"

namespace scenes {

namespace {

using engine::SceneObject;
using glm::vec4;

// m: the confetti stage sits far below every level, beyond any gameplay camera's far plane.
constexpr glm::vec3 kCelebrationStage{0.0f, -2000.0f, 0.0f};

struct Cannon {
    const char* name;
    glm::vec3 at;   // m from the camera
    glm::vec3 aim;  // m from the camera
    vec4 a, b;      // colours blended per piece
    float start;    // s into the cycle of its first burst
};

const Cannon kCannons[] = {
    {"ConfettiLeft",
     {-2.6f, -5.0f, 9.0f},
     {-0.6f, 3.0f, 9.0f},
     {1.0f, 0.78f, 0.2f, 1.0f},
     {0.95f, 0.3f, 0.3f, 1.0f},
     0.0f},
    {"ConfettiRight",
     {2.6f, -5.0f, 9.0f},
     {0.6f, 3.0f, 9.0f},
     {0.25f, 0.6f, 1.0f, 1.0f},
     {0.35f, 0.9f, 0.45f, 1.0f},
     0.25f},
    {"ConfettiMiddle",
     {0.0f, -5.5f, 10.0f},
     {0.0f, 3.0f, 10.5f},
     {0.95f, 0.45f, 0.85f, 1.0f},
     {1.0f, 1.0f, 1.0f, 1.0f},
     0.55f},
};

void buildCelebrationCamera(SceneObject& root) {
    SceneObject& eye = SceneObject::create("CelebrationCamera", &root);
    eye.addComponent<engine::Camera>([](engine::Camera& c) {
        c.clearFlags = engine::CameraClearFlags::DEPTH;
        c.depth = 5.0f;  // over the chase camera and the corner view
        c.cullingMask = 1u << kCelebrationLayer;
        c.nearClipPlane = 0.5f;
        c.farClipPlane = 60.0f;
        c.fieldOfView = 60.0f;
    });
}

void buildCannon(const Cannon& c, SceneObject& root,
                 const std::shared_ptr<engine::Material>& pieces, std::uint64_t seed) {
    SceneObject& cannon = SceneObject::create(c.name, &root);
    cannon.setLayer(kCelebrationLayer);
    cannon.transform().setLocalPosition(c.at);
    cannon.transform().lookAt(kCelebrationStage + c.aim);
    cannon.addComponent<engine::ParticleSystem>([&](engine::ParticleSystem& ps) {
        ps.duration = 1.6f;
        ps.looping = true;
        ps.playOnAwake = true;
        ps.rateOverTime = 6.0f;
        ps.bursts = {{c.start, 45}};
        ps.shape = engine::ParticleShape::CONE;
        ps.shapeAngle = 22.0f;
        ps.shapeRadius = 0.2f;
        ps.startLifetime = {2.2f, 3.0f};
        ps.startSpeed = {8.0f, 12.0f};
        ps.startSize = {0.14f, 0.24f};
        ps.startSpin = {-400.0f, 400.0f};
        ps.startColorA = c.a;
        ps.startColorB = c.b;
        ps.gravityModifier = 0.55f;
        ps.drag = 0.9f;
        ps.colorOverLifetimeStart = vec4(1.0f);
        ps.colorOverLifetimeEnd = vec4(1.0f, 1.0f, 1.0f, 0.0f);
        ps.sizeOverLifetime = {1.0f, 0.7f};
        ps.maxParticles = 400;
        ps.seed = seed;
        ps.material = pieces;
    });
}

}  // namespace

SceneObject& buildCelebration(SceneObject& sceneRoot) {
    SceneObject& root = SceneObject::create("FireWorks", &sceneRoot);
    root.setActive(false);
    root.transform().setPosition(kCelebrationStage);
    buildCelebrationCamera(root);
    auto pieces = engine::Material::create("Confetti");
    pieces->lit = false;
    pieces->renderMode = engine::RenderMode::TRANSPARENT;
    pieces->vertexColors = true;
    std::uint64_t seed = 11;  // one fixed seed per cannon: the same confetti every time
    for (const Cannon& c : kCannons) {
        buildCannon(c, root, pieces, seed++);
    }
    return root;
}

}  // namespace scenes
