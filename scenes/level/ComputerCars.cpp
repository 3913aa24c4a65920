// scenes/level/ComputerCars.cpp
#include "scenes/level/ComputerCars.h"

#include <array>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "content/CarModel.h"
#include "content/SoundClips.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Template.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/WheelCollider.h"
#include "engine/render/ParticleSystem.h"
#include "game/vehicle/ComputerCarController.h"
#include "game/vehicle/SkidWheel.h"
#include "game/vehicle/WaypointsContainer.h"

namespace scenes {

namespace {

using engine::SceneObject;

constexpr float kMass = 1350.0f;          // kg
constexpr float kCentreOfMassY = 0.4f;    // m above the ground: low, so it seldom tips
constexpr float kSuspension = 0.2f;       // m of travel
// At half of the 0.2 m travel a spring of this rate pushes with 35000 × 0.1 = 3500 N, so four give
// 14000 N against a weight of about 13240 N (1350 kg × 9.81). Change mass, spring and travel
// together, or the car will ride higher or lower than the height its wheels are placed for.
constexpr float kSpring = 35000.0f;       // N/m
constexpr float kDamper = 4000.0f;        // N·s/m
constexpr float kRestCompression = 0.5f;  // of the travel
constexpr float kWheelMass = 16.0f;       // kg

// Six gears: each is left upwards at its speed (speed unit), and gives a share of the full torque
// that falls gear by gear as a real box's ratios do, strongest mid-band and still strong at its
// change up, then fading past it. The top gear fades out near speed 200 (240 km/h), far above any
// race's pace.
constexpr std::array<float, 6> kGearSpeeds{25.0f, 45.0f, 65.0f, 85.0f, 110.0f, 140.0f};
// Entry g belongs to the gear of entry g in kGearSpeeds. torqueCurves reads both arrays with one
// index, so a gear added to one needs its entry in the other.
constexpr std::array<float, 6> kGearPull{1.0f, 0.8f, 0.66f, 0.56f, 0.48f, 0.42f};

std::vector<game::TorqueCurve> torqueCurves() {
    std::vector<game::TorqueCurve> curves;
    for (std::size_t g = 0; g < kGearSpeeds.size(); ++g) {
        const float top = kGearSpeeds[g];
        curves.push_back(game::TorqueCurve{{{0.0f, kGearPull[g] * 0.8f},
                                            {top * 0.5f, kGearPull[g]},
                                            {top * 1.1f, kGearPull[g] * 0.9f},
                                            {top * 1.45f, 0.0f}}});
    }
    return curves;
}

/// Grey tyre smoke puffing up from a sliding wheel.
engine::Template wheelSmoke() {
    // The builder captures nothing, as the template is returned and kept in the car's controller:
    // a reference to a local here would dangle once this function has ended.
    return engine::Template{
        "WheelSmoke", [](SceneObject& root) {
            root.addComponent<engine::ParticleSystem>([](engine::ParticleSystem& p) {
                p.startLifetime = {0.6f, 1.2f};
                p.startSpeed = {0.4f, 1.2f};
                p.startSize = {0.35f, 0.7f};
                p.startColorA = {0.75f, 0.75f, 0.75f, 0.45f};
                p.startColorB = {0.55f, 0.55f, 0.55f, 0.35f};
                p.sizeOverLifetime = {1.0f, 3.0f};
                p.gravityModifier = -0.03f;
                p.drag = 1.0f;
                // At 35 a second and at most 1.2 s of life, about 42 puffs are alive at once, well
                // under the cap of 120.
                p.rateOverTime = 35.0f;
                p.maxParticles = 120;
                p.shapeAngle = 35.0f;
            });
            // Its cone points up.
            root.transform().setLocalEulerAngles({-90.0f, 0.0f, 0.0f});
        }};
}

// Adds one wheel collider under `parent`, x to the right and z ahead of the car's middle. It
// carries the physics; the wheel that is seen is a pivot of the car model, paired with it in
// build.
engine::WheelCollider& addWheel(SceneObject& parent, const char* name,
                                const content::CarShape& shape, float x, float z,
                                const ComputerCarSettings& settings) {
    SceneObject& o = SceneObject::create(name, &parent);
    // The mount stands above the hub by the travel left at rest, 0.2 × (1 − 0.5) = 0.1 m. With the
    // wheel's radius added, the tyre just meets the ground when the car's root is at ground
    // height.
    const float restDrop = kSuspension * (1.0f - kRestCompression);
    o.transform().setLocalPosition({x, shape.wheelRadius + restDrop, z});
    return o.addComponent<engine::WheelCollider>([&](engine::WheelCollider& w) {
        w.radius = shape.wheelRadius;
        w.mass = kWheelMass;
        w.suspensionDistance = kSuspension;
        w.spring = kSpring;
        w.damper = kDamper;
        w.targetPosition = kRestCompression;
        w.forceAppPointDistance = shape.wheelRadius;
        // One grip serves both directions, so the setting changes pulling, braking and cornering
        // alike.
        w.forwardFriction.stiffness = settings.grip;
        w.sidewaysFriction.stiffness = settings.grip;
    });
}

// Gives the car its collision shape, two boxes stacked from the ground clearance up. They hang
// from the root and not from the model, so the chassis can lean without moving them.
void addBody(SceneObject& root, const content::CarShape& shape) {
    SceneObject& body = SceneObject::create("Body", &root);
    body.setTag("AICarCollider");  // the race line counts its laps by this one box
    body.addComponent<engine::BoxCollider>([&](engine::BoxCollider& b) {
        b.size = {shape.width, shape.height, shape.length};
        // `center` is the middle of the box, so half the height is added to bring its underside to
        // the ground clearance.
        b.center = {0.0f, shape.groundClearance + shape.height * 0.5f, 0.0f};
        b.friction = 0.5f;
    });
    SceneObject& cabin = SceneObject::create("Cabin", &root);
    // The cabin's roof differs in length from its base and a box can't follow that, so it takes
    // the mean of the two. A 2 m base with a taper of 0.5 has a 1 m roof, and the box is 1.5 m
    // long.
    const float meanLength = shape.cabinLength * (1.0f + shape.cabinTopTaper) * 0.5f;
    cabin.addComponent<engine::BoxCollider>([&](engine::BoxCollider& b) {
        b.size = {shape.width * 0.9f, shape.cabinHeight, meanLength};
        b.center = {0.0f, shape.groundClearance + shape.height + shape.cabinHeight * 0.5f,
                    shape.cabinOffset};
        b.friction = 0.5f;
    });
}

// Fills in the tuning, from the settings where the race may vary it and from fixed values
// elsewhere. The scales multiply base torques: a torqueScale of 1.2 gives 900 N·m.
void fillDriving(game::ComputerCarController& c, const ComputerCarSettings& settings) {
    c.nextWaypointPassRadius = settings.passRadius;
    c._wheelTypeChoise = game::WheelType::FWD;
    c.engineTorqueCurve = torqueCurves();
    c.engineTorque = 750.0f * settings.torqueScale;
    c.brakeTorque = 1000.0f * settings.brakeScale;
    c.steerAngle = settings.steerAngle;
    // The count, the speeds and the curves are all taken from kGearSpeeds, so their lengths agree.
    c.totalGears = static_cast<std::int32_t>(kGearSpeeds.size());
    c.gearSpeed.assign(kGearSpeeds.begin(), kGearSpeeds.end());
    c.topSpeed = settings.topSpeed;
    c.cornerPlan.cornerSpeed = settings.cornerSpeed;
    c.engineClip = content::SoundClips::get(content::Sound::RIVAL_ENGINE_LOOP);
    c.skidClip = content::SoundClips::get(content::Sound::RIVAL_TYRE_SKID);
    c.crashClips = {content::SoundClips::get(content::Sound::CRASH),
                    content::SoundClips::get(content::Sound::SCRAPE)};
    c.wheelSmoke = wheelSmoke();
}

// Assembles the car on `root`, whose origin is at ground height midway between the axles. The
// order matters: the controller needs the colliders, the marker and the model's wheel pivots, and
// the skid wheels need the controller.
void build(SceneObject& root, const glm::vec3& bodyColor, const ComputerCarSettings& settings,
           game::WaypointsContainer* route) {
    // Colliders, wheels and model are measured from this one shape, so they fit each other; the
    // colour is the one thing that differs between cars.
    content::CarShape shape;
    shape.bodyColor = bodyColor;
    auto& rb = root.addComponent<engine::RigidBody>([](engine::RigidBody& r) { r.mass = kMass; });
    addBody(root, shape);
    SceneObject& com = SceneObject::create("COM", &root);
    com.transform().setLocalPosition({0.0f, kCentreOfMassY, 0.0f});

    SceneObject& wheels = SceneObject::create("Wheels", &root);
    const float x = shape.track * 0.5f;
    const float z = shape.wheelbase * 0.5f;
    auto& fl = addWheel(wheels, "FrontLeft", shape, -x, z, settings);
    auto& fr = addWheel(wheels, "FrontRight", shape, x, z, settings);
    auto& rl = addWheel(wheels, "RearLeft", shape, -x, -z, settings);
    auto& rr = addWheel(wheels, "RearRight", shape, x, -z, settings);

    SceneObject& model = SceneObject::create("Model", &root);
    const content::CarModel parts = content::buildCarModel(model, shape);
    auto& car = root.addComponent<game::ComputerCarController>([&](auto& c) {
        c.rigid = rb;
        c.FrontLeftWheelCollider = fl;
        c.FrontRightWheelCollider = fr;
        c.RearLeftWheelCollider = rl;
        c.RearRightWheelCollider = rr;
        // Pivots and colliders must be matched corner by corner, or one wheel's motion would show
        // on another.
        c.FrontLeftWheelTransform = parts.wheelPivots[content::FRONT_LEFT];
        c.FrontRightWheelTransform = parts.wheelPivots[content::FRONT_RIGHT];
        c.RearLeftWheelTransform = parts.wheelPivots[content::REAR_LEFT];
        c.RearRightWheelTransform = parts.wheelPivots[content::REAR_RIGHT];
        c.COM = com;
        c.chassis = model;
        c.waypointsContainer = route;
        fillDriving(c, settings);
    });
    for (engine::WheelCollider* w : {&fl, &fr, &rl, &rr}) {
        w->owner().addComponent<game::SkidWheel>(
            [&](game::SkidWheel& s) { s.carController = car; });
    }
}

}  // namespace

game::ComputerCarController& buildComputerCar(const Pose& start, const glm::vec3& bodyColor,
                                              const ComputerCarSettings& settings,
                                              game::WaypointsContainer* route,
                                              engine::SceneObject* parent) {
    // The builder captures by reference, which works because the template is used at once, below,
    // and ends with this call. Don't keep a copy of it.
    const engine::Template car{"ComputerCar",
                               [&](SceneObject& root) { build(root, bodyColor, settings, route); }};
    // The heading is in degrees about the upward axis: 0 faces along z, 90 along x.
    const glm::quat facing = glm::angleAxis(glm::radians(start.heading), glm::vec3(0, 1, 0));
    SceneObject& root = engine::instantiate(car, start.position, facing, parent);
    return *root.getComponent<game::ComputerCarController>();
}

}  // namespace scenes
