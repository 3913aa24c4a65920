// scenes/menu/Showroom.cpp
// [SECTION] Layout
// [SECTION] Hall
// [SECTION] Turntable
// [SECTION] Cars
// [SECTION] Camera and light
// [SECTION] The showroom
#include "scenes/menu/Showroom.h"

#include <algorithm>
#include <cmath>
#include <string>

#include <glm/glm.hpp>

#include "content/CarModel.h"
#include "content/FloorKinds.h"
#include "engine/anim/Animation.h"
#include "engine/audio/AudioListener.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/render/ProceduralTextures.h"
#include "engine/render/RenderSettings.h"
#include "engine/system/Application.h"
#include "engine/system/Screen.h"
#include "game/camera/CameraRotator.h"
#include "game/camera/GarageIgnoreCamera.h"
#include "platform/vehicle/VehicleCatalog.h"
#include "scenes/common/CatalogCarLook.h"
#include "scenes/level/LevelLook.h"

namespace scenes {

namespace {

using engine::Material;
using engine::SceneObject;
namespace primitives = engine::primitives;

// [SECTION] Layout
// The turntable stands at the origin; the camera looks at it from -Z, the backdrop wall closes
// the hall at +Z and the exit door is cut into that wall to the right of the car.

constexpr float kTurntableRadius = 3.2f;  // m
constexpr float kDeckTop = 0.16f;         // m: the cars stand on it
constexpr float kTurnSpeed = 9.0f;        // degrees/s: a full turn in 40 s
constexpr float kRollOnTime = 1.0f;       // s of the clip that brings a car onto the deck
constexpr float kHallHalfWidth = 15.0f;   // m
constexpr float kBackWallZ = 9.5f;        // m
constexpr float kFrontWallZ = -14.0f;     // m, behind the camera
constexpr float kWallHeight = 6.5f;       // m
constexpr glm::vec3 kDoorCentre{6.5f, 0.0f, kBackWallZ};
constexpr glm::vec2 kDoorSize{4.6f, 3.4f};  // m, width and height of the opening
/// Behind the door, on the line from the turntable through the door's middle.
constexpr glm::vec3 kExitTarget{6.5f * 14.5f / kBackWallZ, 0.0f, 14.5f};
/// Far behind the backdrop, where no camera angle reaches.
constexpr glm::vec3 kParkingPoint{-24.36f, 1.51f, 13.45f};

constexpr glm::vec3 kFocus{0.0f, 0.72f, 0.0f};  // the middle of a car on the deck
constexpr float kCameraDistance = 10.5f;        // m
constexpr float kCameraYaw = 24.0f;             // degrees: a three-quarter view from the front
constexpr float kCameraPitch = 13.0f;           // degrees down
constexpr float kLowestPitch = 4.0f;            // the floor stays in view...
constexpr float kHighestPitch = 38.0f;          // ...and the ceiling stays out of it
/// Pillars the ray from the camera meets go here; the menu camera does not draw it.
constexpr int kSeeThroughLayer = 9;
static_assert(kSeeThroughLayer != game::GarageIgnoreCamera::kNeverMovedLayer);

/// sRGB to the linear colours of emission.
glm::vec3 linear(const glm::vec3& srgb) {
    return glm::pow(srgb, glm::vec3(2.2f));
}

std::shared_ptr<Material> lightStrip(const glm::vec3& color, float strength) {
    auto m = look::paint(color, 0.9f, 0.6f);
    m->emissionColor = linear(color) * strength;
    m->enableKeyword("_EMISSION");
    return m;
}

void noShadows(SceneObject& object) {
    if (auto* r = object.getComponent<engine::MeshRenderer>()) {
        r->castShadows = false;
    }
}

// [SECTION] Hall

void buildFloor(SceneObject& hall) {
    // Large dark tiles, glossy enough to catch the strips' glow and the key light's sheen.
    auto tiles = look::textured(content::FloorKinds::texture(content::FloorKind::TILES),
                                glm::vec2(2.0f * kHallHalfWidth / 2.4f));
    tiles->color = glm::vec4(linear({0.2f, 0.21f, 0.24f}), 1.0f);
    tiles->smoothness = 0.85f;
    tiles->specular = 0.55f;
    const float depth = kBackWallZ - kFrontWallZ;
    noShadows(look::shape("Floor", primitives::plane({2.0f * kHallHalfWidth, depth}), tiles,
                          {0.0f, 0.0f, (kBackWallZ + kFrontWallZ) * 0.5f}, &hall));
    // A lighter ring of stone set round the turntable, with a glowing seam at its edge.
    auto stone = look::paint({0.34f, 0.35f, 0.38f}, 0.7f, 0.4f);
    noShadows(look::shape("Plinth", primitives::cylinder(kTurntableRadius + 0.9f, 0.04f, 64), stone,
                          {0.0f, 0.02f, 0.0f}, &hall));
    noShadows(look::shape("PlinthSeam", primitives::cylinder(kTurntableRadius + 0.96f, 0.02f, 64),
                          lightStrip({0.45f, 0.75f, 1.0f}, 0.6f), {0.0f, 0.01f, 0.0f}, &hall));
    // The pool of light the ceiling's halo throws round the turntable.
    auto pool = engine::Material::create("LightPool");
    pool->texture = engine::ProceduralTextures::softSpot();
    pool->color = glm::vec4(linear({1.0f, 0.95f, 0.86f}), 0.22f);
    pool->renderMode = engine::RenderMode::ADDITIVE;
    pool->lit = false;
    noShadows(look::shape("LightPool", primitives::plane(glm::vec2(6.0f * kTurntableRadius)), pool,
                          {0.0f, 0.045f, 0.0f}, &hall));
}

void buildBackdrop(SceneObject& hall) {
    auto panel = look::paint({0.46f, 0.47f, 0.52f}, 0.45f, 0.2f);
    auto trim = look::paint({0.07f, 0.07f, 0.08f}, 0.6f, 0.4f);
    auto cool = lightStrip({0.62f, 0.82f, 1.0f}, 0.55f);  // quiet behind the menu's titles
    auto warm = lightStrip({1.0f, 0.72f, 0.32f}, 1.0f);
    constexpr float kThick = 0.3f;
    const float doorLeft = kDoorCentre.x - kDoorSize.x * 0.5f;
    const float doorRight = kDoorCentre.x + kDoorSize.x * 0.5f;
    const float z = kBackWallZ + kThick * 0.5f;

    // The back wall in three pieces round the door: left of it, right of it, above it.
    SceneObject& back = SceneObject::create("Backdrop", &hall);
    const float leftWidth = doorLeft + kHallHalfWidth;
    look::shape("Wall", primitives::box({leftWidth, kWallHeight, kThick}), panel,
                {-kHallHalfWidth + leftWidth * 0.5f, kWallHeight * 0.5f, z}, &back);
    const float rightWidth = kHallHalfWidth - doorRight;
    look::shape("Wall", primitives::box({rightWidth, kWallHeight, kThick}), panel,
                {doorRight + rightWidth * 0.5f, kWallHeight * 0.5f, z}, &back);
    look::shape("Lintel", primitives::box({kDoorSize.x, kWallHeight - kDoorSize.y, kThick}), panel,
                {kDoorCentre.x, (kWallHeight + kDoorSize.y) * 0.5f, z}, &back);

    // Vertical strips between tall panels, and one long strip at shoulder height.
    for (float x = -12.0f; x < doorLeft - 0.5f; x += 3.0f) {
        noShadows(look::shape("Strip", primitives::box({0.08f, kWallHeight - 0.6f, 0.04f}), cool,
                              {x, kWallHeight * 0.5f, kBackWallZ - 0.02f}, &back));
    }
    noShadows(look::shape("Band", primitives::box({doorLeft + kHallHalfWidth, 0.1f, 0.05f}), cool,
                          {(doorLeft - kHallHalfWidth) * 0.5f, 3.6f, kBackWallZ - 0.03f}, &back));
    look::shape("Skirting", primitives::box({2.0f * kHallHalfWidth, 0.18f, 0.08f}), trim,
                {0.0f, 0.09f, kBackWallZ - 0.04f}, &back);

    // The exit door: a warm frame round a dark passage the leaving cars disappear into.
    SceneObject& door = SceneObject::create("ExitDoor", &hall);
    door.transform().setLocalPosition(kDoorCentre);
    const float halfW = kDoorSize.x * 0.5f;
    noShadows(look::shape("FrameTop", primitives::box({kDoorSize.x + 0.3f, 0.12f, 0.12f}), warm,
                          {0.0f, kDoorSize.y + 0.06f, -0.06f}, &door));
    for (float side : {-1.0f, 1.0f}) {
        noShadows(look::shape("FrameSide", primitives::box({0.12f, kDoorSize.y, 0.12f}), warm,
                              {side * (halfW + 0.09f), kDoorSize.y * 0.5f, -0.06f}, &door));
    }
    auto passage = look::paint({0.025f, 0.025f, 0.03f}, 0.1f, 0.05f);
    constexpr float kPassageDepth = 7.0f;
    look::shape("PassageFloor", primitives::box({kDoorSize.x, 0.02f, kPassageDepth}), passage,
                {0.0f, 0.0f, kThick + kPassageDepth * 0.5f}, &door);
    look::shape("PassageEnd", primitives::box({kDoorSize.x + 1.0f, kDoorSize.y + 1.0f, 0.1f}),
                passage, {0.0f, kDoorSize.y * 0.5f, kThick + kPassageDepth}, &door);
    for (float side : {-1.0f, 1.0f}) {
        look::shape(
            "PassageWall", primitives::box({0.1f, kDoorSize.y + 0.5f, kPassageDepth}), passage,
            {side * (halfW + 0.05f), kDoorSize.y * 0.5f, kThick + kPassageDepth * 0.5f}, &door);
    }
    look::shape("PassageRoof", primitives::box({kDoorSize.x + 0.2f, 0.1f, kPassageDepth}), passage,
                {0.0f, kDoorSize.y + 0.05f, kThick + kPassageDepth * 0.5f}, &door);
    // Chevrons on the floor pointing out through the door.
    auto arrowPaint = lightStrip({1.0f, 0.72f, 0.32f}, 0.8f);
    for (int i = 0; i < 3; ++i) {
        for (float side : {-1.0f, 1.0f}) {
            SceneObject& stroke =
                look::shape("Chevron", primitives::box({0.9f, 0.01f, 0.16f}), arrowPaint,
                            {side * 0.32f, 0.006f, -1.2f - 1.1f * static_cast<float>(i)}, &door);
            stroke.transform().setLocalEulerAngles({0.0f, side * 35.0f, 0.0f});
            noShadows(stroke);
        }
    }
}

void buildSideWalls(SceneObject& hall) {
    auto panel = look::paint({0.4f, 0.41f, 0.45f}, 0.4f, 0.2f);
    auto cool = lightStrip({0.62f, 0.82f, 1.0f}, 0.8f);
    const float depth = kBackWallZ - kFrontWallZ;
    const float midZ = (kBackWallZ + kFrontWallZ) * 0.5f;
    for (float side : {-1.0f, 1.0f}) {
        SceneObject& wall =
            look::shape("SideWall", primitives::box({0.3f, kWallHeight, depth}), panel,
                        {side * (kHallHalfWidth + 0.15f), kWallHeight * 0.5f, midZ}, &hall);
        noShadows(look::shape("Cove", primitives::box({0.05f, 0.08f, depth - 0.4f}), cool,
                              {-side * 0.17f, kWallHeight * 0.5f - 0.35f, 0.0f}, &wall));
    }
    look::shape("FrontWall", primitives::box({2.0f * kHallHalfWidth, kWallHeight, 0.3f}), panel,
                {0.0f, kWallHeight * 0.5f, kFrontWallZ - 0.15f}, &hall);
    // The ceiling with a ring of light over the turntable.
    auto ceiling = look::paint({0.06f, 0.06f, 0.07f}, 0.2f, 0.1f);
    SceneObject& roof =
        look::shape("Ceiling", primitives::box({2.0f * kHallHalfWidth, 0.2f, depth}), ceiling,
                    {0.0f, kWallHeight + 0.1f, midZ}, &hall);
    noShadows(roof);
    auto halo = lightStrip({1.0f, 0.97f, 0.92f}, 1.2f);
    constexpr int kHaloSegments = 28;
    for (int i = 0; i < kHaloSegments; ++i) {
        const float a = glm::two_pi<float>() * static_cast<float>(i) / kHaloSegments;
        SceneObject& piece =
            look::shape("Halo", primitives::box({0.9f, 0.06f, 0.14f}), halo,
                        {std::sin(a) * 4.2f, kWallHeight - 0.05f, std::cos(a) * 4.2f}, &hall);
        piece.transform().setLocalEulerAngles({0.0f, glm::degrees(a) + 90.0f, 0.0f});
        noShadows(piece);
    }
}

/// Pillars carry the colliders the garage camera's ray meets, on the objects they draw with,
/// so a pillar in the way vanishes whole.
void buildPillars(SceneObject& hall) {
    auto concrete = look::textured(content::FloorKinds::texture(content::FloorKind::CONCRETE),
                                   glm::vec2(1.0f, 4.0f));
    concrete->color = glm::vec4(linear({0.62f, 0.63f, 0.66f}), 1.0f);
    const glm::vec3 size(0.7f, kWallHeight, 0.7f);
    // Two behind the turntable frame the car; two in front stand out of the first view and get
    // in the way only once the player turns the camera round.
    const float angles[] = {-58.0f, 58.0f, 122.0f, -122.0f};  // degrees from +Z about the centre
    constexpr float kRing = 7.0f;                             // m from the centre
    for (float a : angles) {
        const float r = glm::radians(a);
        SceneObject& pillar =
            look::shape("Pillar", primitives::box(size, 1.0f), concrete,
                        {std::sin(r) * kRing, size.y * 0.5f, std::cos(r) * kRing}, &hall);
        pillar.addComponent<engine::BoxCollider>([&](engine::BoxCollider& b) { b.size = size; });
    }
}

void buildProps(SceneObject& hall) {
    // A stack of tyres and a tool chest by the left wall, a potted palm by the door.
    auto tyreMesh = primitives::wheel(0.34f, 0.24f, glm::vec4(0.05f, 0.05f, 0.06f, 1.0f),
                                      glm::vec4(0.7f, 0.72f, 0.75f, 1.0f), 28);
    auto tyreMat = look::paint(glm::vec3(1.0f), 0.35f, 0.2f);
    SceneObject& tyres = SceneObject::create("Tyres", &hall);
    tyres.transform().setLocalPosition({-11.5f, 0.0f, 6.6f});
    for (int i = 0; i < 4; ++i) {
        SceneObject& t = look::shape("Tyre", tyreMesh, tyreMat,
                                     {0.0f, 0.12f + 0.245f * static_cast<float>(i), 0.0f}, &tyres);
        t.transform().setLocalEulerAngles({0.0f, 15.0f * static_cast<float>(i), 90.0f});
    }
    SceneObject& chest = SceneObject::create("ToolChest", &hall);
    chest.transform().setLocalPosition({-9.6f, 0.0f, 8.7f});
    look::shape("Body", primitives::box({1.4f, 1.1f, 0.6f}),
                look::paint({0.78f, 0.12f, 0.1f}, 0.7f, 0.5f), {0.0f, 0.55f, 0.0f}, &chest);
    auto steel = look::paint({0.7f, 0.72f, 0.75f}, 0.8f, 0.7f);
    for (int i = 0; i < 4; ++i) {
        look::shape("Handle", primitives::box({1.0f, 0.03f, 0.03f}), steel,
                    {0.0f, 0.25f + 0.22f * static_cast<float>(i), -0.31f}, &chest);
    }
    SceneObject& plant = SceneObject::create("Plant", &hall);
    plant.transform().setLocalPosition({kDoorCentre.x + kDoorSize.x * 0.5f + 1.3f, 0.0f, 8.6f});
    look::shape("Pot", primitives::cone(0.38f, 0.46f, 0.8f, 24),
                look::paint({0.9f, 0.9f, 0.88f}, 0.6f, 0.3f), {0.0f, 0.4f, 0.0f}, &plant);
    auto leaves = look::paint({0.2f, 0.42f, 0.22f}, 0.2f, 0.1f);
    look::shape("Crown", primitives::sphere(0.7f, 16, 12), leaves, {0.0f, 1.45f, 0.0f}, &plant);
    look::shape("Crown", primitives::sphere(0.5f, 14, 10), leaves, {0.25f, 1.95f, 0.1f}, &plant);
}

// [SECTION] Turntable

SceneObject& buildTurntable(SceneObject& hall) {
    SceneObject& turntable = SceneObject::create("Turntable", &hall);
    turntable.addComponent<game::CameraRotator>(
        [](game::CameraRotator& r) { r.speed = kTurnSpeed; });
    // The skirt stays still under the deck; the deck and what stands on it turn.
    noShadows(look::shape("Skirt", primitives::cylinder(kTurntableRadius + 0.12f, 0.1f, 72),
                          look::paint({0.05f, 0.05f, 0.06f}, 0.6f, 0.4f), {0.0f, 0.05f, 0.0f},
                          &hall));
    noShadows(look::shape("GlowRing", primitives::cylinder(kTurntableRadius + 0.05f, 0.03f, 72),
                          lightStrip({0.55f, 0.8f, 1.0f}, 0.9f), {0.0f, 0.1f, 0.0f}, &hall));
    auto deckMetal = look::paint({0.5f, 0.51f, 0.55f}, 0.8f, 0.6f);
    noShadows(look::shape("Deck", primitives::cylinder(kTurntableRadius, 0.05f, 72), deckMetal,
                          {0.0f, kDeckTop - 0.025f, 0.0f}, &turntable));
    // Grooves across the deck, so its turning shows even without a car on it.
    auto groove = look::paint({0.22f, 0.23f, 0.25f}, 0.6f, 0.4f);
    for (int i = 0; i < 6; ++i) {
        SceneObject& g =
            look::shape("Groove", primitives::box({0.05f, 0.004f, 2.0f * kTurntableRadius - 0.3f}),
                        groove, {0.0f, kDeckTop + 0.002f, 0.0f}, &turntable);
        g.transform().setLocalEulerAngles({0.0f, 30.0f * static_cast<float>(i), 0.0f});
        noShadows(g);
    }
    noShadows(look::shape("Hub", primitives::cylinder(0.5f, 0.01f, 36),
                          look::paint({0.5f, 0.52f, 0.56f}, 0.9f, 0.8f),
                          {0.0f, kDeckTop + 0.005f, 0.0f}, &turntable));
    return turntable;
}

// [SECTION] Cars

/// Turns a showroom car's wheels by the ground it covers, forward or back, whoever moves it: the
/// roll onto the turntable and the drive out through the door both show rolling wheels.
class ShowroomWheels final : public engine::Component {
public:
    content::CarModel model;
    float wheelRadius = 0.31f;  ///< m

private:
    void onEnable() override { m_last = transform().position(); }
    void lateUpdate() override {
        const glm::vec3 now = transform().position();
        const float travelled = glm::dot(now - m_last, transform().forward());  // m, + forward
        m_last = now;
        const float degrees = glm::degrees(travelled / wheelRadius);
        for (SceneObject* wheel : model.wheels) {
            if (wheel) {
                wheel->transform().rotate({degrees, 0.0f, 0.0f}, engine::Space::SELF);
            }
        }
    }

    glm::vec3 m_last{0.0f};
};

engine::AnimationClip rollOnClip() {
    engine::AnimationClip clip;
    clip.name = "RollOn";
    // Nose first from the deck's far edge, slowing to a stop on its centre, where it shows its
    // front three-quarters to the camera (before the deck turns it on).
    const float heading = kCameraYaw + 180.0f + 35.0f;  // degrees
    const glm::vec3 forward(std::sin(glm::radians(heading)), 0.0f, std::cos(glm::radians(heading)));
    const glm::vec3 centre(0.0f, kDeckTop, 0.0f);
    const glm::vec3 edge = centre - forward * kTurntableRadius;
    clip.position = {
        {0.0f, edge}, {0.55f * kRollOnTime, glm::mix(edge, centre, 0.8f)}, {kRollOnTime, centre}};
    clip.rotation = {{0.0f, {0.0f, heading, 0.0f}}, {kRollOnTime, {0.0f, heading, 0.0f}}};
    return clip;
}

std::vector<engine::Ref<SceneObject>> buildCars(const platform::VehicleCatalog& catalog,
                                                SceneObject& turntable) {
    std::vector<engine::Ref<SceneObject>> cars;
    const engine::AnimationClip clip = rollOnClip();
    int number = 1;
    for (const platform::VehicleData& v : catalog.vehicles()) {
        SceneObject& car = SceneObject::create("GarageCar" + std::to_string(number++), &turntable);
        car.transform().setLocalPosition(clip.position.front().value);
        car.transform().setLocalEulerAngles(clip.rotation.front().value);
        const content::CarModel model = content::buildCarModel(car, catalogCarShape(v));
        car.addComponent<ShowroomWheels>([&](ShowroomWheels& w) {
            w.model = model;
            w.wheelRadius = v.wheels.radius;
        });
        car.addComponent<engine::Animation>([&](engine::Animation& a) {
            a.clips = {clip};
            a.defaultClip = clip.name;
            a.playAutomatically = true;  // each time the garage shows it
        });
        car.setActive(false);
        cars.emplace_back(&car);
    }
    return cars;
}

// [SECTION] Camera and light

void applyLighting() {
    engine::RenderSettings& rs = engine::RenderSettings::current();
    rs = engine::RenderSettings{};
    rs.skyTopColor = {0.03f, 0.035f, 0.045f};
    rs.skyHorizonColor = {0.06f, 0.065f, 0.08f};
    rs.skyGroundColor = {0.03f, 0.03f, 0.035f};
    rs.sunGlow = 0.0f;
    rs.ambientSkyColor = {0.42f, 0.46f, 0.56f};
    rs.ambientGroundColor = {0.14f, 0.13f, 0.13f};
    rs.fogColor = {0.05f, 0.055f, 0.07f};
    rs.fogStart = 30.0f;
    rs.fogEnd = 90.0f;

    // The key light: soft and high, from the front left, so the car's shadow falls behind it on
    // the deck; the cool strips and the halo give the rims.
    SceneObject& key = SceneObject::create("KeyLight");
    key.transform().lookAt(glm::vec3(0.45f, -0.8f, 0.4f));
    key.addComponent<engine::Light>([](engine::Light& light) {
        light.color = {1.0f, 0.97f, 0.92f};
        light.intensity = 1.05f;
        light.shadows = engine::LightShadows::SOFT;
        light.shadowStrength = 0.7f;
    });
}

// A narrower window than 16:9 (a portrait one) would crop the turntable at the sides: the view
// opens up vertically until the side-to-side field is a wide window's again, up to a limit.
class WidensForNarrowWindows final : public engine::Component {
public:
    float wideFieldOfView = 34.0f;  ///< degrees, vertical, in a 16:9 window or a wider one

private:
    static constexpr float kWideAspect = 16.0f / 9.0f;
    static constexpr float kWidestFieldOfView = 70.0f;  // degrees: wider would look distorted

    void lateUpdate() override {
        auto* camera = getComponent<engine::Camera>();
        const float aspect = static_cast<float>(engine::Screen::width()) /
                             static_cast<float>(engine::Screen::height());
        if (!camera || aspect >= kWideAspect) {
            if (camera) {
                camera->fieldOfView = wideFieldOfView;
            }
            return;
        }
        const float halfTan = std::tan(glm::radians(wideFieldOfView * 0.5f)) * kWideAspect / aspect;
        camera->fieldOfView = std::min(kWidestFieldOfView, glm::degrees(2.0f * std::atan(halfTan)));
    }
};

engine::Ref<game::OrbitCameraMenu> buildCamera(SceneObject& focus) {
    SceneObject& cameraObject = SceneObject::create("Main Camera");
    cameraObject.setTag("MainCamera");
    // Placed where the orbit starts, which reads its yaw and pitch from here.
    const glm::quat rotation = engine::quatFromEuler({kCameraPitch, kCameraYaw, 0.0f});
    cameraObject.transform().setPositionAndRotation(
        kFocus + rotation * glm::vec3(0.0f, 0.0f, -kCameraDistance), rotation);
    constexpr float kFieldOfView = 34.0f;  // degrees, vertical
    cameraObject.addComponent<engine::Camera>([](engine::Camera& c) {
        c.fieldOfView = kFieldOfView;
        c.farClipPlane = 120.0f;
        c.clearFlags = engine::CameraClearFlags::SOLID_COLOR;
        c.backgroundColor = glm::vec4(0.03f, 0.035f, 0.045f, 1.0f);
        c.cullingMask &= ~(1u << kSeeThroughLayer);
    });
    cameraObject.addComponent<WidensForNarrowWindows>(
        [](WidensForNarrowWindows& w) { w.wideFieldOfView = kFieldOfView; });
    cameraObject.addComponent<engine::AudioListener>();
    auto& orbit = cameraObject.addComponent<game::OrbitCameraMenu>([&](game::OrbitCameraMenu& o) {
        o.target = focus;
        o.autoRotateOn = false;  // the turntable turns instead
        o.distance = kCameraDistance;
        o.yMinLimit = kLowestPitch;
        o.yMaxLimit = kHighestPitch;
    });
    cameraObject.addComponent<game::GarageIgnoreCamera>([&](game::GarageIgnoreCamera& g) {
        g.from = cameraObject;
        g.distance = kCameraDistance - kTurntableRadius;  // up to the deck's near edge
        g.IgnoreLayerIndex = kSeeThroughLayer;
    });
    return orbit;
}

}  // namespace

// [SECTION] The showroom

ShowroomParts buildShowroom(engine::Scene& scene) {
    applyLighting();
    SceneObject& hall = SceneObject::create("Showroom");
    buildFloor(hall);
    buildBackdrop(hall);
    buildSideWalls(hall);
    buildPillars(hall);
    buildProps(hall);

    ShowroomParts parts;
    SceneObject& turntable = buildTurntable(hall);
    parts.turntable = turntable;
    const platform::VehicleCatalogLoad load =
        platform::VehicleCatalog::load(engine::Application::gameDataPath() / "vehicles.json");
    if (load.catalog) {
        parts.garageCars = buildCars(*load.catalog, turntable);
        parts.deckCentre = {0.0f, kDeckTop, 0.0f};
        for (const platform::VehicleData& v : load.catalog->vehicles()) {
            const float width = std::max(v.body.width, v.wheels.track + v.wheels.width);
            parts.largestCarRadius =
                std::max(parts.largestCarRadius, 0.5f * std::hypot(v.body.length, width));
            parts.largestCarHeight = std::max(
                parts.largestCarHeight, v.body.groundClearance + v.body.height + v.cabin.height);
        }
    } else {
        engine::Log::error("Showroom of " + scene.name() + ": no cars to show: " + load.error);
    }

    SceneObject& target = SceneObject::create("ExitTarget", &hall);
    target.transform().setLocalPosition(kExitTarget);
    parts.target = target;
    parts.parkingPoint = kParkingPoint;

    SceneObject& focus = SceneObject::create("CarFocus", &hall);
    focus.transform().setLocalPosition(kFocus);
    parts.orbit = buildCamera(focus);
    return parts;
}

}  // namespace scenes
