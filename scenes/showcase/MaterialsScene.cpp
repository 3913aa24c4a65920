// scenes/showcase/MaterialsScene.cpp
#include "scenes/showcase/MaterialsScene.h"

#include <string>

#include "content/FloorKinds.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Primitives.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Texture.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace scenes {

namespace {

using engine::Material;
using engine::MeshRenderer;
using engine::ParticleSystem;
using engine::SceneObject;
namespace primitives = engine::primitives;

// Builds a display board in code: a row of floor swatches, a row of primitive shapes behind it,
// particle effects in front and overhead, and a title. buildMaterialsScene resets the shared
// render settings, adds the sun and the camera and then runs the four builders;
// registerMaterialsScene gives it to the scene manager as a callback. The rows are tied together
// only by the columns of swatchX, which depend on the number of floor kinds. Particle systems are
// configured first and then run ahead by prewarm, so they are in full flow when the scene appears.
constexpr int kFloorCount = static_cast<int>(content::FloorKind::COUNT);
constexpr float kSwatch = 3.0f;  // m per floor swatch
constexpr float kGap = 0.3f;     // m between swatches

SceneObject& shape(const std::string& name, std::shared_ptr<engine::Mesh> mesh,
                   std::shared_ptr<Material> material, const glm::vec3& position) {
    SceneObject& object = SceneObject::create(name);
    object.transform().setLocalPosition(position);
    // The callback holds the parameters by reference and moves out of them, so it has to run once
    // and before shape returns.
    object.addComponent<MeshRenderer>([&](MeshRenderer& r) {
        r.mesh = std::move(mesh);
        r.setMaterial(std::move(material));
    });
    return object;
}

// Makes a new material on each call, so a caller can change the result without touching another
// shape. Alpha is fixed at 1; see-through paint lowers it afterwards.
std::shared_ptr<Material> paint(const glm::vec3& color, float smoothness, float specular) {
    auto m = Material::create();
    m->color = glm::vec4(color, 1.0f);
    m->smoothness = smoothness;
    m->specular = specular;
    return m;
}

// Centres the row on x = 0 with 3.3 m from one column to the next. With seven floor kinds, column
// 0 would be at (0 - 3) * 3.3 = -9.9 and column 6 at 9.9. Another kind shifts the shapes and
// effects placed by column as well.
float swatchX(int i) {
    return (static_cast<float>(i) - (kFloorCount - 1) * 0.5f) * (kSwatch + kGap);
}

void buildFloors() {
    // The base lies 1 cm below zero, so it does not share a plane with the undersides of the
    // swatches.
    shape("Base", primitives::plane({200, 200}, 1, 4.0f), paint({0.24f, 0.27f, 0.3f}, 0.1f, 0.05f),
          {0, -0.01f, 0});
    // The casts rely on the floor kinds running from 0 to COUNT - 1 without gaps.
    for (int i = 0; i < kFloorCount; ++i) {
        // White paint leaves the texture's own colours untinted.
        auto m = paint(glm::vec3(1.0f), 0.15f, 0.1f);
        m->texture = content::FloorKinds::texture(static_cast<content::FloorKind>(i));
        m->textureScale = glm::vec2(2.0f);
        shape(std::string(content::FloorKinds::name(static_cast<content::FloorKind>(i))),
              primitives::box({kSwatch, 0.1f, kSwatch}), m, {swatchX(i), 0.05f, 0});
    }
}

void buildShapes() {
    // Behind the swatches, which end at z = 1.5. Each shape is lifted by half its height so that
    // it stands on y = 0: the capsule is 2 m tall and sits at 1.
    const float z = 4.0f;
    shape("Sphere", primitives::sphere(0.8f, 32, 20), paint({0.85f, 0.2f, 0.2f}, 0.85f, 0.8f),
          {swatchX(0), 0.8f, z});
    shape("Capsule", primitives::capsule(0.5f, 2.0f, 28), paint({0.2f, 0.45f, 0.85f}, 0.6f, 0.5f),
          {swatchX(1), 1.0f, z});
    shape("Box", primitives::box({1.4f, 1.4f, 1.4f}), paint({0.95f, 0.75f, 0.2f}, 0.3f, 0.2f),
          {swatchX(2), 0.7f, z});
    shape("Wedge", primitives::wedge({1.6f, 1.0f, 2.0f}), paint({0.3f, 0.7f, 0.35f}, 0.2f, 0.1f),
          {swatchX(3), 0.5f, z})
        .transform()
        .setLocalEulerAngles({0, -60, 0});
    shape("Cone", primitives::cone(0.7f, 0.0f, 1.6f, 32), paint({0.95f, 0.45f, 0.1f}, 0.5f, 0.4f),
          {swatchX(4), 0.8f, z});
    auto glow = paint({0.2f, 0.9f, 1.0f}, 0.9f, 0.6f);
    glow->emissionColor = glm::vec3(0.2f, 0.9f, 1.1f);
    glow->enableKeyword("_EMISSION");
    shape("Glow", primitives::sphere(0.7f, 28, 18), glow, {swatchX(5), 0.7f, z});
    auto glass = paint({0.6f, 0.85f, 1.0f}, 0.95f, 1.0f);
    // paint sets alpha to 1, so the glass gets its 0.45 here, together with the render mode that
    // blends it.
    glass->color.a = 0.45f;
    glass->renderMode = engine::RenderMode::TRANSPARENT;
    shape("Glass", primitives::cylinder(0.7f, 1.6f, 32), glass, {swatchX(6), 0.8f, z});
}

ParticleSystem& effect(const char* name, const glm::vec3& position, const glm::vec3& euler) {
    SceneObject& object = SceneObject::create(name);
    object.transform().setLocalPosition(position);
    object.transform().setLocalEulerAngles(euler);
    return object.addComponent<ParticleSystem>();
}

// Plays the system and steps it through the given time in slices of 0.05 s, about 60 of them for 3
// s. Call it after the settings are made, or the particles born during the run start with other
// values.
void prewarm(ParticleSystem& ps, float seconds) {
    ps.play();
    for (float t = 0.0f; t < seconds; t += 0.05f) {
        ps.simulate(0.05f);
    }
}

void buildEffects() {
    const float z = -3.2f;
    ParticleSystem& smoke = effect("Smoke", {swatchX(1), 0.2f, z}, {-90, 0, 0});
    smoke.rateOverTime = 18.0f;
    smoke.startLifetime = {2.0f, 3.0f};
    smoke.startSpeed = {0.6f, 1.0f};
    smoke.startSize = {0.3f, 0.5f};
    smoke.sizeOverLifetime = {1.0f, 4.0f};
    smoke.startColorA = glm::vec4(0.35f, 0.35f, 0.38f, 0.55f);
    smoke.startColorB = glm::vec4(0.6f, 0.6f, 0.62f, 0.45f);
    smoke.shapeAngle = 12.0f;
    smoke.drag = 0.3f;
    // Three seconds match the longest smoke life, so births and deaths are already balanced, at
    // about 18 * 2.5 = 45 puffs.
    prewarm(smoke, 3.0f);

    ParticleSystem& sparks = effect("Sparks", {swatchX(3), 0.3f, z}, {-70, 0, 0});
    sparks.rateOverTime = 120.0f;
    sparks.startLifetime = {0.4f, 0.9f};
    sparks.startSpeed = {3.0f, 6.0f};
    sparks.startSize = {0.1f, 0.18f};
    sparks.startColorA = glm::vec4(1.0f, 0.85f, 0.3f, 1.0f);
    sparks.startColorB = glm::vec4(1.0f, 0.45f, 0.1f, 1.0f);
    sparks.gravityModifier = 1.0f;
    sparks.shapeAngle = 30.0f;
    sparks.sizeOverLifetime = {1.0f, 0.3f};
    sparks.material = Material::create("Sparks");
    sparks.material->renderMode = engine::RenderMode::ADDITIVE;
    prewarm(sparks, 1.0f);

    ParticleSystem& confetti = effect("Confetti", {swatchX(5), 4.0f, z}, {-90, 0, 0});
    confetti.rateOverTime = 60.0f;
    confetti.startLifetime = {2.5f, 3.5f};
    confetti.startSpeed = {1.0f, 3.0f};
    confetti.startSize = {0.12f, 0.2f};
    confetti.startSpin = {-360.0f, 360.0f};
    confetti.startColorA = glm::vec4(1.0f, 0.2f, 0.4f, 1.0f);
    confetti.startColorB = glm::vec4(0.2f, 0.6f, 1.0f, 1.0f);
    confetti.colorOverLifetimeEnd = glm::vec4(1.0f, 1.0f, 0.4f, 1.0f);
    confetti.gravityModifier = 0.25f;
    confetti.drag = 0.8f;
    confetti.shapeAngle = 50.0f;
    confetti.material = Material::create("Confetti");
    confetti.material->texture = engine::Texture::solid(glm::vec4(1.0f));
    prewarm(confetti, 3.0f);

    // Pitched by 90 where the smoke has -90, so the flakes head down from 9 m instead of up.
    ParticleSystem& snow = effect("Snow", {0.0f, 9.0f, -1.0f}, {90, 0, 0});
    snow.shape = engine::ParticleShape::BOX;
    // The box is thin along its local z. After the pitch its 16 m side lies along world z, giving
    // a level sheet of 34 by 16 m.
    snow.boxSize = glm::vec3(34.0f, 16.0f, 0.1f);
    snow.rateOverTime = 160.0f;
    snow.startLifetime = {5.0f, 6.0f};
    snow.startSpeed = {1.4f, 2.0f};
    snow.startSize = {0.06f, 0.1f};
    snow.startColorA = glm::vec4(1.0f, 1.0f, 1.0f, 0.85f);
    snow.startColorB = glm::vec4(0.85f, 0.9f, 1.0f, 0.7f);
    snow.drag = 0.1f;
    // Leaves headroom: 160 flakes a second living at most 6 s make 960 at once.
    snow.maxParticles = 2000;
    prewarm(snow, 5.0f);
}

void buildLabels() {
    SceneObject& canvas = SceneObject::create("Canvas");
    canvas.addComponent<engine::Canvas>();
    auto& title = engine::RectTransform::create("Title", canvas);
    title.place({0.5f, 1.0f}, {0, -14}, {900, 56});
    title.owner().addComponent<engine::Text>([](engine::Text& text) {
        text.text = "Floors, shapes, materials and effects";
        text.style.fontSize = 34.0f;
        text.style.font = engine::FontStyle::BOLD;
        text.style.horizontal = engine::HorizontalAlign::CENTER;
        text.color = glm::vec4(1.0f);
    });
}

}  // namespace

void buildMaterialsScene() {
    engine::RenderSettings& rs = engine::RenderSettings::current();
    // Assigns through the reference, so what an earlier scene set in the shared settings is
    // cleared before the fog is chosen.
    rs = engine::RenderSettings{};
    rs.fogStart = 40.0f;
    rs.fogEnd = 160.0f;

    SceneObject& sun = SceneObject::create("Sun");
    // The sun has not been moved from the origin, so the point it looks at doubles as the
    // direction of its light.
    sun.transform().lookAt(glm::vec3(0.5f, -0.7f, 0.5f));
    sun.addComponent<engine::Light>([](engine::Light& light) { light.intensity = 1.2f; });

    SceneObject& camera = SceneObject::create("Main Camera");
    camera.setTag("MainCamera");
    camera.transform().setLocalPosition({0.0f, 7.5f, -12.5f});
    camera.transform().lookAt({0.0f, 0.4f, 1.6f});
    camera.addComponent<engine::Camera>([](engine::Camera& c) { c.fieldOfView = 55.0f; });

    buildFloors();
    buildShapes();
    buildEffects();
    buildLabels();
}

void registerMaterialsScene(engine::SceneManager& scenes) {
    scenes.registerScene(std::string(kMaterialsSceneName), -1,
                         [](engine::Scene&) { buildMaterialsScene(); });
}

}  // namespace scenes
