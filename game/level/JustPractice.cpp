// game/level/JustPractice.cpp
#include "game/level/JustPractice.h"

#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"

namespace game {

namespace {
// Turns contacts into debris: each one moves the marker object to where the other object stands
// and raises the count, and while the limit lasts it also shrinks the prop and throws a cube from
// that same point. Without the marker object a contact does nothing and is not counted.
constexpr float kShrunkScale = 0.1f;    // of the prop and of each cube, every axis
constexpr float kDebrisMass = 2.0f;     // kg
constexpr float kDebrisForce = 20.0f;   // N at the centre, spread over one step
constexpr float kDebrisRadius = 8.0f;   // m
constexpr float kDebrisUpwards = 2.9f;  // m the centre is lowered
}  // namespace

void JustPractice::onCollisionEnter(const engine::Collision& contact) {
    if (!positions || !contact.gameObject) {
        return;
    }
    const glm::vec3 at = contact.gameObject->transform().position();
    positions->transform().setPosition(at);
    ++i;
    // The count is already raised here, so contact 100 still throws a cube and contact 101 only
    // moves the marker.
    if (i > kMaxDebris) {
        return;
    }
    // A fixed scale, not a factor: later contacts leave the prop at 0.1.
    transform().setLocalScale(glm::vec3(kShrunkScale));
    engine::SceneObject& cube = engine::World::current().createObject("Cube");
    cube.transform().setPosition(at);
    cube.transform().setLocalScale(glm::vec3(kShrunkScale));
    auto& look = cube.addComponent<engine::MeshRenderer>();
    look.mesh = engine::primitives::box();
    look.setMaterial(engine::Material::create("Debris"));
    cube.addComponent<engine::BoxCollider>();
    auto& body =
        cube.addComponent<engine::RigidBody>([](engine::RigidBody& b) { b.mass = kDebrisMass; });
    // The cube sits at the blast's centre; lowering that by 2.9 m puts it straight below, within
    // the 8 m radius, so the cube flies upwards.
    body.addExplosionForce(kDebrisForce, at, kDebrisRadius, kDebrisUpwards,
                           engine::ForceMode::FORCE);
}

}  // namespace game
