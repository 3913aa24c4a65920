// platform/vehicle/VehicleTemplates.cpp
#include "platform/vehicle/VehicleTemplates.h"

#include <glm/glm.hpp>

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/WheelCollider.h"
#include "platform/vehicle/VehicleController.h"

namespace platform {

namespace {

engine::WheelCollider& addWheel(engine::SceneObject& parent, const char* name, const VehicleData& s,
                                float x, float z, float share) {
    engine::SceneObject& o = engine::World::current().createObject(name, &parent);
    // The wheel hangs below its object by the travel left uncompressed at rest. With 0.2 m of
    // travel and a target of 0.5 that is 0.1 m, so raising the object by radius plus 0.1 puts the
    // wheel's centre one radius above the ground.
    const float restDrop = s.suspension.distance * (1.0f - s.suspension.targetPosition);
    o.transform().setLocalPosition({x, s.wheels.radius + restDrop, z});
    return o.addComponent<engine::WheelCollider>([&s, share](engine::WheelCollider& w) {
        w.radius = s.wheels.radius;
        w.mass = s.wheels.mass;
        w.suspensionDistance = s.suspension.distance;
        w.spring = s.suspension.spring;
        w.damper = s.suspension.damper;
        w.targetPosition = s.suspension.targetPosition;
        w.forceAppPointDistance = s.wheels.radius;
        w.sprungMassShare = share;
        w.forwardFriction.stiffness = s.grip;
        // A starting value for the rear wheels: VehicleController::fixedUpdate rewrites theirs
        // from the grip and the handbrake, while the front pair keeps this one.
        w.sidewaysFriction.stiffness = s.grip;
    });
}

// Expects the root's origin on the ground midway between the wheels, as every offset below is
// measured from there. Wheels and colliders come before the controller, which refers to them.
void build(engine::SceneObject& root, const VehicleData& s) {
    engine::World& world = engine::World::current();
    auto& rb = root.addComponent<engine::RigidBody>([&s](engine::RigidBody& r) {
        r.mass = s.mass;
        r.angularDrag = 0.05f;
        r.maxAngularVelocity = 7.0f;
    });
    // Centred in X and Z, which is what the equal wheel shares of 0.25 below rest on; moving it
    // along Z means changing those too.
    rb.setCenterOfMass({0.0f, s.centreOfMassHeight, 0.0f});

    engine::SceneObject& bodyObject = world.createObject("Body", &root);
    auto& lower = bodyObject.addComponent<engine::BoxCollider>([&s](engine::BoxCollider& b) {
        b.size = {s.body.width, s.body.height, s.body.length};
        b.center = {0.0f, s.body.groundClearance + s.body.height * 0.5f, 0.0f};
        b.friction = 0.5f;
    });
    // A box cannot taper, so it takes the mean of the bottom and top lengths: 2 m with a taper of
    // 0.6 gives 1.6 m, the same side area as the trapezoid.
    const float cabinMeanLength = s.cabin.length * (1.0f + s.cabin.topTaper) * 0.5f;
    bodyObject.addComponent<engine::BoxCollider>([&s, cabinMeanLength](engine::BoxCollider& b) {
        b.size = {s.body.width * 0.9f, s.cabin.height, cabinMeanLength};
        b.center = {0.0f, s.body.groundClearance + s.body.height + s.cabin.height * 0.5f,
                    s.cabin.offset};
        b.friction = 0.5f;
    });

    engine::SceneObject& triggerObject = world.createObject("Trigger", &root);
    const float top = s.body.groundClearance + s.body.height + s.cabin.height;
    auto& trigger = triggerObject.addComponent<engine::BoxCollider>([&s,
                                                                     top](engine::BoxCollider& b) {
        b.isTrigger = true;
        // One box spans body and cabin height, 0.05 m beyond them on each side: from 0.2 m
        // clearance to a 1.4 m top it is 1.3 m tall, centred at 0.8 m.
        b.size = {s.body.width + 0.1f, top - s.body.groundClearance + 0.1f, s.body.length + 0.1f};
        b.center = {0.0f, (top + s.body.groundClearance) * 0.5f, 0.0f};
    });

    // Weight on each axle from where the centre of mass sits between them (here: midway).
    engine::SceneObject& wheels = world.createObject("Wheels", &root);
    const float x = s.wheels.track * 0.5f;
    const float z = s.wheels.wheelbase * 0.5f;
    auto& fl = addWheel(wheels, "FrontLeft", s, -x, z, 0.25f);
    auto& fr = addWheel(wheels, "FrontRight", s, x, z, 0.25f);
    auto& rl = addWheel(wheels, "RearLeft", s, -x, -z, 0.25f);
    auto& rr = addWheel(wheels, "RearRight", s, x, -z, 0.25f);

    // All four wheel references must be set, or fixedUpdate returns before doing anything.
    root.addComponent<VehicleController>([&](VehicleController& c) {
        c.vehicleData = s;
        c.frontLeft = fl;
        c.frontRight = fr;
        c.rearLeft = rl;
        c.rearRight = rr;
        c.bodyCollider = lower;
        c.triggerCollider = trigger;
        c.brakeTorque = s.brakes.torque;
        c.handbrakeTorque = s.brakes.handbrakeTorque;
    });
}

}  // namespace

engine::Template VehicleTemplates::fromData(const VehicleData& vehicleData) {
    // The lambda holds its own copy of the data, so the template stays usable after the caller's
    // VehicleData is gone.
    return engine::Template{vehicleData.id,
                            [vehicleData](engine::SceneObject& root) { build(root, vehicleData); }};
}

}  // namespace platform
