// engine/physics/PhysicsSystem.cpp
// [SECTION] Filters and registry
// [SECTION] Construction
// [SECTION] Shapes
// [SECTION] Bodies and static colliders
// [SECTION] Membership
// [SECTION] Sync
// [SECTION] Step
// [SECTION] Events
// [SECTION] Casts
#include "engine/physics/PhysicsSystem.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>
#include <btBulletDynamicsCommon.h>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/PhysicsInternal.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/WheelCollider.h"

namespace engine {

using namespace physics_detail;

// [SECTION] Filters and registry

namespace {

// Runs a world's rigid body simulation over Bullet and carries poses, touches and cast results
// between it and the scene's components. Enabling a component only registers it and raises a dirty
// flag; sync later builds the shapes, static groups, bodies and wheel lists. physicsStep syncs,
// copies object poses in, lets wheels push, steps the simulation, writes poses back and then
// reports touches. Casts sync too, so they see colliders enabled since the last step, while a
// moved object counts from the next step on. The list here maps each world to its system.
std::vector<std::pair<const World*, PhysicsSystem*>>& registry() {
    static std::vector<std::pair<const World*, PhysicsSystem*>> systems;
    return systems;
}

const ObjectInfo* infoOf(const btCollisionObject* o) {
    return static_cast<const ObjectInfo*>(o->getUserPointer());
}

/// Whether two simulation objects should be paired at all.
bool wantPair(const btCollisionObject* a, const btCollisionObject* b) {
    // An object without a user pointer was not made by this system and pairs with nothing.
    const ObjectInfo* ia = infoOf(a);
    const ObjectInfo* ib = infoOf(b);
    if (!ia || !ib) {
        return false;
    }
    // The null test matters: two static objects both have no body and must not count as parts of
    // the same one.
    if (ia->body && ia->body == ib->body) {
        return false;  // parts of one body
    }
    if (ia->trigger && ib->trigger) {
        // Two volumes meet only when one moves with a body (a car's trigger through a gate's).
        return (ia->body || ib->body) && !Physics::getIgnoreLayerCollision(ia->layer, ib->layer);
    }
    // A trigger is not dynamic even when it rides on a moving body, so a car's trigger volume is
    // judged by the rule for things that do not push.
    const bool dynA = ia->body && !ia->body->kinematic && !ia->trigger;
    const bool dynB = ib->body && !ib->body->kinematic && !ib->trigger;
    if (!dynA && !dynB) {
        // Static and kinematic things meet only to report a trigger touched by a body.
        const bool trigWithBody = (ia->trigger && ib->body) || (ib->trigger && ia->body);
        // A static trigger and a kinematic body pass here. A body's trigger against a static wall
        // does not, since the wall is neither a trigger nor part of a body; nor do two kinematic
        // bodies.
        if (!trigWithBody) {
            return false;
        }
    }
    return !Physics::getIgnoreLayerCollision(ia->layer, ib->layer);
}

// Asked when two bounding boxes begin to overlap. Bullet uses this callback in place of its own
// group and mask test, so the filter groups given when objects are added do not decide what pairs;
// wantPair does.
struct PairFilter final : btOverlapFilterCallback {
    bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override {
        return wantPair(static_cast<const btCollisionObject*>(p0->m_clientObject),
                        static_cast<const btCollisionObject*>(p1->m_clientObject));
    }
};

struct Dispatcher final : btCollisionDispatcher {
    using btCollisionDispatcher::btCollisionDispatcher;
    bool needsCollision(const btCollisionObject* a, const btCollisionObject* b) override {
        return wantPair(a, b);  // again here: the layer matrix may change while paired
    }
};

// Finds which collider a hit or contact belongs to. An object made for one collider names it
// directly, which also settles triggers on a body; a static group and a body's compound are looked
// up by child index. An index outside a group gives nullptr, while for a body it falls back to the
// first child, or nullptr when there is none.
Collider* resolveCollider(const ObjectInfo* info, int childIndex) {
    if (!info) {
        return nullptr;
    }
    if (info->collider) {
        return info->collider;
    }
    if (info->group) {
        const auto& g = *info->group;
        return childIndex >= 0 && childIndex < static_cast<int>(g.size())
                   ? g[static_cast<std::size_t>(childIndex)]->collider
                   : nullptr;
    }
    if (info->body && childIndex >= 0 &&
        childIndex < static_cast<int>(info->body->children.size())) {
        return info->body->children[static_cast<std::size_t>(childIndex)]->collider;
    }
    if (info->body && !info->body->children.empty()) {
        return info->body->children.front()->collider;
    }
    return nullptr;
}

// Strips the scale by making the three axis columns unit length and keeps the translation: a
// column (0, 2, 0) becomes (0, 1, 0). An axis scaled to zero stays zero instead of dividing by
// zero. Scale is put into the shapes by makeShape, since Bullet's transforms carry rotation and
// position only.
glm::mat4 rigidPart(const glm::mat4& m) {
    glm::mat4 r(1.0f);
    for (int c = 0; c < 3; ++c) {
        const glm::vec3 axis(m[c]);
        const float len = glm::length(axis);
        r[c] = glm::vec4(len > 0.0f ? axis / len : glm::vec3(0.0f), 0.0f);
    }
    r[3] = m[3];
    return r;
}

btTransform toBtTransform(const glm::mat4& m) {
    const glm::mat4 r = rigidPart(m);
    // glm indexes a matrix by column first and btMatrix3x3 takes its elements row by row, so the
    // first row is element 0 of each of the three columns.
    btMatrix3x3 basis(r[0][0], r[1][0], r[2][0], r[0][1], r[1][1], r[2][1], r[0][2], r[1][2],
                      r[2][2]);
    return btTransform(basis, btVector3(r[3][0], r[3][1], r[3][2]));
}

btTransform toBtTransform(const glm::vec3& p, const glm::quat& q) {
    return btTransform(toBt(q), toBt(p));
}

/// The library's pools for contact manifolds and pair algorithms, sized for a level: a car with
/// its props touches a few dozen pairs at once; more come from the heap. The default 4096 of each
/// is 4 MB, zeroed by the library's allocator at every start of a world, and barely used.
btDefaultCollisionConstructionInfo poolSizes() {
    btDefaultCollisionConstructionInfo info;
    info.m_defaultMaxPersistentManifoldPoolSize = 256;
    info.m_defaultMaxCollisionAlgorithmPoolSize = 256;
    return info;
}

}  // namespace

// All simulation state of one world. The library objects are declared in the order they need each
// other, since the world takes pointers to the ones before it. The proxies come after the world
// and are therefore destroyed before it, which is why ~PhysicsSystem first takes their objects out
// of the world.
struct PhysicsSystem::Impl {
    btDefaultCollisionConfiguration config{poolSizes()};
    Dispatcher dispatcher{&config};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &config};
    PairFilter filter;

    // The maps own the proxies. Components, order lists, groups and user pointers hold raw
    // pointers to them, which stay valid when a map grows because each proxy has its own heap
    // allocation.
    std::unordered_map<Collider*, std::unique_ptr<ColliderProxy>> colliders;
    std::unordered_map<RigidBody*, std::unique_ptr<BodyProxy>> bodies;
    std::vector<ColliderProxy*> colliderOrder;  // registration order, for stable rebuilds
    std::vector<BodyProxy*> bodyOrder;
    std::vector<WheelCollider*> wheels;
    glm::vec3 gravity{0.0f, -9.81f, 0.0f};  // copy of the system's, for rebuilds
    // Static boxes, spheres and capsules of one layer are children of one compound object, so
    // the simulation's per-object passes see a handful of objects instead of a whole level.
    struct StaticGroup {
        // The compound refers to shapes owned by the children's proxies. children[i], its proxy's
        // childIndex and the compound's child i always mean the same collider, and each add or
        // remove has to keep the three in step.
        std::unique_ptr<btCompoundShape> compound;
        std::unique_ptr<btCollisionObject> object;
        std::vector<ColliderProxy*> children;
        ObjectInfo info;
        bool moved = false;
    };
    // One slot per layer, null while the layer has no grouped collider. Splitting by layer lets
    // one layer number in the group's info stand for its children in pair and cast filters.
    std::unique_ptr<StaticGroup> groups[Physics::kLayerCount];
    // Raised when colliders or bodies come, go or change shape; the next sync lowers it and works
    // out again which collider belongs to which body.
    bool topologyDirty = false;
    bool wheelsDirty = false;

    // Touching pairs as of the last step: (trigger, other) and (collider, collider) low first.
    std::set<std::pair<Collider*, Collider*>> triggerPairs;
    std::set<std::pair<Collider*, Collider*>> contactPairs;

    Impl() {
        // Must be in place before the first object is added, as pairs are filtered when they form.
        world.getPairCache()->setOverlapFilterCallback(&filter);
        // Bounds are then refreshed each step for active objects only. Static objects are set
        // asleep, so code that moves or changes one has to call updateSingleAabb itself.
        world.setForceUpdateAllAabbs(false);
    }
};

// [SECTION] Construction

PhysicsSystem::PhysicsSystem(World& world) : m_world(world), m_impl(std::make_unique<Impl>()) {
    // From here on PhysicsSystem::of finds this system, so components enabled later join through
    // their own onEnable.
    registry().emplace_back(&world, this);
    world.addSystem(*this);
    // Components enabled before the system existed join now.
    for (Collider* c : world.findObjectsOfType<Collider>()) {
        if (c->isActiveAndEnabled()) {
            addCollider(*c);
        }
    }
    // As with the colliders above, joining only registers and marks. Nothing is bound until the
    // first sync, so it makes no difference that colliders join before the bodies they belong to.
    for (RigidBody* b : world.findObjectsOfType<RigidBody>()) {
        if (b->isActiveAndEnabled()) {
            addBody(*b);
        }
    }
    for (WheelCollider* w : world.findObjectsOfType<WheelCollider>()) {
        if (w->isActiveAndEnabled()) {
            addWheel(*w);
        }
    }
}

PhysicsSystem::~PhysicsSystem() {
    // One World exists at a time: if ours is no longer current, it is gone already.
    if (World::currentOrNull() == &m_world) {
        m_world.removeSystem(*this);
    }
    // Components disabled after this find no system for their world and leave the dying one alone.
    std::erase_if(registry(), [this](const auto& e) { return e.second == this; });
    Impl& im = *m_impl;
    // Covers ungrouped static colliders and triggers, those on bodies included. Grouped colliders
    // and compound children have no object of their own and leave with their group or body below.
    for (auto& [c, cp] : im.colliders) {
        if (cp->object) {
            im.world.removeCollisionObject(cp->object.get());
        }
        // The proxies die with m_impl while the components may live on, so their pointers are
        // cleared here; attachedRigidbody then answers nullptr.
        Access::proxy(*c) = nullptr;
    }
    for (auto& g : im.groups) {
        if (g) {
            im.world.removeCollisionObject(g->object.get());
        }
    }
    for (auto& [b, bp] : im.bodies) {
        if (bp->rb) {
            im.world.removeRigidBody(bp->rb.get());
        }
        Access::proxy(*b) = nullptr;
    }
    // Clearing the flag lets a wheel register again with a later system, since addWheel ignores
    // wheels already marked as registered.
    for (WheelCollider* w : im.wheels) {
        Access::wheelRegistered(*w) = false;
        Access::wheelBody(*w).reset();
    }
}

// A linear search over the living systems. A null world finds nothing, because each entry is made
// from a world reference.
PhysicsSystem* PhysicsSystem::of(const World* world) {
    for (const auto& [w, s] : registry()) {
        if (w == world) {
            return s;
        }
    }
    return nullptr;
}

// [SECTION] Shapes

namespace {

// Turns a shape description into a Bullet shape with the collider's world scale baked in. Sizes
// use the scale without its sign; mesh vertices keep it. Returns nullptr for a mesh without a
// triangle. For a mesh the proxy also receives the arrays that the shape goes on reading, so it
// has to outlive the shape.
std::unique_ptr<btCollisionShape> makeShape(ColliderProxy& cp, const ColliderShape& s,
                                            const glm::vec3& scale) {
    const glm::vec3 a = glm::abs(scale);
    const float maxScale = std::max({a.x, a.y, a.z});
    switch (s.kind) {
        case ColliderShape::Kind::BOX: {
            // Each half extent is at least 5 mm, so a flat box still has a thickness: size (2, 1,
            // 0) at scale 1 gives half extents (1, 0.5, 0.005).
            const glm::vec3 half = glm::max(glm::abs(s.size * a) * 0.5f, glm::vec3(0.005f));
            auto box = std::make_unique<btBoxShape>(toBt(half));
            // The collision margin lies inside the box, so it must stay below the smallest half
            // extent. Half of that extent, at most 0.04 m, leaves a solid core: 0.005 gives
            // 0.0025, while 0.25 gives 0.04.
            box->setMargin(std::min(0.04f, std::min({half.x, half.y, half.z}) * 0.5f));
            return box;
        }
        case ColliderShape::Kind::SPHERE:
            // A sphere cannot be stretched, so the largest axis decides: radius 0.5 at scale (1,
            // 2, 1) becomes 1.
            return std::make_unique<btSphereShape>(std::max(0.001f, s.radius * maxScale));
        case ColliderShape::Kind::CAPSULE: {
            const float axisScale = a[std::clamp(s.direction, 0, 2)];
            const float radius = std::max(0.001f, s.radius * maxScale);
            // Bullet wants the length between the cap centres, not the length end to end: height 2
            // and radius 0.5 give a cylinder of 1. A height below two radii is held at 0, which
            // leaves a sphere.
            const float cyl = std::max(0.0f, s.height * axisScale - 2.0f * radius);
            if (s.direction == 0) {
                return std::make_unique<btCapsuleShapeX>(radius, cyl);
            }
            if (s.direction == 2) {
                return std::make_unique<btCapsuleShapeZ>(radius, cyl);
            }
            return std::make_unique<btCapsuleShape>(radius, cyl);
        }
        case ColliderShape::Kind::MESH: {
            if (!s.vertices || !s.indices || s.indices->size() < 3) {
                return nullptr;
            }
            // btTriangleIndexVertexArray only points at the memory it is given, so the scaled
            // vertices and the indices are copied into the proxy and stay there for as long as the
            // shape does.
            cp.meshVertices.clear();
            for (const glm::vec3& v : *s.vertices) {
                cp.meshVertices.push_back(v.x * scale.x);
                cp.meshVertices.push_back(v.y * scale.y);
                cp.meshVertices.push_back(v.z * scale.z);
            }
            // Indices beyond the last full triangle are dropped: of 8 indices, 6 are kept.
            cp.meshIndices.assign(s.indices->begin(),
                                  s.indices->begin() + (s.indices->size() / 3) * 3);
            // Bullet does not check indices while reading triangles, so one outside the vertex
            // list is turned into 0: with 4 vertices both 7 and -1 become 0.
            for (int& i : cp.meshIndices) {
                if (i < 0 || i >= static_cast<int>(s.vertices->size())) {
                    i = 0;
                }
            }
            btIndexedMesh mesh;
            mesh.m_numTriangles = static_cast<int>(cp.meshIndices.size() / 3);
            mesh.m_triangleIndexBase =
                reinterpret_cast<const unsigned char*>(cp.meshIndices.data());
            // The strides are the bytes from one triangle or vertex to the next. They have to
            // match the element types of the two copied arrays and the PHY_INTEGER given below.
            mesh.m_triangleIndexStride = 3 * sizeof(int);
            mesh.m_numVertices = static_cast<int>(s.vertices->size());
            mesh.m_vertexBase = reinterpret_cast<const unsigned char*>(cp.meshVertices.data());
            mesh.m_vertexStride = 3 * sizeof(btScalar);
            cp.meshArray = std::make_unique<btTriangleIndexVertexArray>();
            cp.meshArray->addIndexedMesh(mesh, PHY_INTEGER);
            // The flag asks for compressed bounds in the tree that finds nearby triangles. The
            // tree is built here, so changed vertices need a new shape.
            return std::make_unique<btBvhTriangleMeshShape>(cp.meshArray.get(), true);
        }
    }
    return nullptr;
}

/// The collider's frame in the world, its shape's centre included, without scale.
glm::mat4 colliderWorld(const Collider& c, const ColliderShape& s) {
    const glm::mat4& m = c.transform().localToWorldMatrix();
    // The rigid frame has lost the scale, so the centre offset is scaled by hand: a centre of (0,
    // 1, 0) at scale 2 lies 2 m along the object's own Y axis.
    return rigidPart(m) * glm::translate(glm::mat4(1.0f), s.center * c.transform().lossyScale());
}

}  // namespace

// [SECTION] Bodies and static colliders

namespace {

void removeFromGroup(PhysicsSystem::Impl& im, ColliderProxy& cp) {
    auto& g = *im.groups[cp.staticGroup];
    const int i = cp.childIndex;
    g.compound->removeChildShapeByIndex(i);  // the last child takes index i
    // Repeats the library's swap in our list so that the indices agree: removing child 1 of A, B,
    // C, D leaves A, D, C, and D's childIndex becomes 1. When the last child is removed it is
    // swapped with itself.
    g.children[static_cast<std::size_t>(i)] = g.children.back();
    g.children[static_cast<std::size_t>(i)]->childIndex = i;
    g.children.pop_back();
    // The slot number is saved first, because clearing staticGroup would lose it before the empty
    // slot is freed.
    const int layer = cp.staticGroup;
    cp.staticGroup = -1;
    // An empty group is taken out of the world and freed; the next collider on this layer opens a
    // new one.
    if (g.children.empty()) {
        im.world.removeCollisionObject(g.object.get());
        im.groups[layer].reset();
    } else {
        im.world.updateSingleAabb(g.object.get());
    }
}

// Adds a static collider to its layer's group, opening the group when it is the first. The layer
// must lie within 0 to 31, which buildStatic checks before calling, and the proxy's shape must
// exist already.
void addToGroup(PhysicsSystem::Impl& im, ColliderProxy& cp, const btTransform& pose) {
    const int layer = cp.collider->owner().layer();
    auto& slot = im.groups[layer];
    if (!slot) {
        slot = std::make_unique<PhysicsSystem::Impl::StaticGroup>();
        // The compound keeps a bounds tree over its children, with room for 64 at first. FastRay
        // uses that tree to test only the children near a ray.
        slot->compound = std::make_unique<btCompoundShape>(true, 64);
        // With no single collider named, resolveCollider goes through the children list. The
        // pointer to it stays valid because the group lives on the heap and its slot is only reset
        // once empty.
        slot->info = ObjectInfo{nullptr, nullptr, layer, false, &slot->children};
        slot->object = std::make_unique<btCollisionObject>();
        slot->object->setCollisionShape(slot->compound.get());
        slot->object->setUserPointer(&slot->info);
        slot->object->setCollisionFlags(btCollisionObject::CF_STATIC_OBJECT);
        slot->object->setActivationState(ISLAND_SLEEPING);
        slot->object->setFriction(cp.collider->friction);
        slot->object->setRestitution(cp.collider->bounciness);
        im.world.addCollisionObject(slot->object.get(), btBroadphaseProxy::StaticFilter,
                                    btBroadphaseProxy::AllFilter);
    }
    // Taken before the push, this is the index the compound will also give the child added below.
    cp.childIndex = static_cast<int>(slot->children.size());
    cp.staticGroup = layer;
    slot->children.push_back(&cp);
    // The group's object stays at the world origin, so a child's pose inside the compound is its
    // pose in the world.
    slot->compound->addChildShape(pose, cp.shape.get());
    im.world.updateSingleAabb(slot->object.get());
}

// Takes a static collider or a trigger out of the simulation and frees its shape last, after the
// group or object using it has let go. A body's compound is not touched here; whoever calls this
// for a compound child must rebuild that body before the next step.
void removeFromWorld(PhysicsSystem::Impl& im, ColliderProxy& cp) {
    if (cp.staticGroup >= 0) {
        removeFromGroup(im, cp);
    }
    if (cp.object) {
        im.world.removeCollisionObject(cp.object.get());
        cp.object.reset();
    }
    // The shape goes before the vertex array it reads from.
    cp.shape.reset();
    cp.meshArray.reset();
    cp.bound = false;
    cp.childIndex = -1;
}

void buildStatic(PhysicsSystem::Impl& im, ColliderProxy& cp) {
    Collider& c = *cp.collider;
    const ColliderShape s = c.shape();
    cp.shape = makeShape(cp, s, c.transform().lossyScale());
    // Without a shape the collider stays unbound, so each later topology pass tries it, and warns,
    // again.
    if (!cp.shape) {
        Log::warn("Collider on \"" + c.owner().path() + "\" has no usable shape");
        return;
    }
    cp.info = ObjectInfo{&c, nullptr, c.owner().layer(), c.isTrigger};
    // Notes the transform's change count, so that physicsStep moves the collider only after a
    // later change.
    cp.lastPoseChanges = c.transform().poseChanges();
    cp.body = nullptr;
    cp.bound = true;
    // Triggers need a flag and an info of their own, meshes get their own object, and a layer
    // outside 0 to 31 has no group slot. The remaining static colliders share one object per
    // layer.
    if (!c.isTrigger && s.kind != ColliderShape::Kind::MESH && c.owner().layer() >= 0 &&
        c.owner().layer() < Physics::kLayerCount) {
        addToGroup(im, cp, toBtTransform(colliderWorld(c, s)));
        return;
    }
    cp.object = std::make_unique<btCollisionObject>();
    cp.object->setCollisionShape(cp.shape.get());
    cp.object->setUserPointer(&cp.info);
    cp.object->setFriction(c.friction);
    cp.object->setRestitution(c.bounciness);
    int flags = btCollisionObject::CF_STATIC_OBJECT;
    if (c.isTrigger) {
        // The overlap still produces contact points for collectEvents to read, but nothing is
        // pushed apart.
        flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    }
    cp.object->setCollisionFlags(flags);
    cp.lastPoseChanges = c.transform().poseChanges();
    cp.object->setWorldTransform(toBtTransform(colliderWorld(c, s)));
    cp.object->setActivationState(ISLAND_SLEEPING);
    im.world.addCollisionObject(cp.object.get(), btBroadphaseProxy::StaticFilter,
                                btBroadphaseProxy::AllFilter);
    cp.body = nullptr;
    cp.bound = true;
}

// Makes a body anew from the colliders bound to it: the old simulation body and shapes go, the
// compound is filled in registration order, then centre of mass, inertia, flags and pose are set
// and the body rejoins the world. Velocities carry over. It serves as the one path for changes of
// colliders, mass, kinematic state or centre of mass.
void rebuildBody(PhysicsSystem::Impl& im, BodyProxy& bp) {
    RigidBody& body = *bp.body;
    btVector3 linear(0, 0, 0);
    btVector3 angular(0, 0, 0);
    if (bp.rb) {
        // Saved so that a car losing a part at speed keeps moving; a body built for the first time
        // starts from zero.
        linear = bp.rb->getLinearVelocity();
        angular = bp.rb->getAngularVelocity();
        // The body leaves the world before its shapes are freed, as the world still reads them
        // while it is a member.
        im.world.removeRigidBody(bp.rb.get());
        bp.rb.reset();
    }
    for (ColliderProxy* t : bp.triggers) {
        removeFromWorld(im, *t);
    }
    for (ColliderProxy* ch : bp.children) {
        // The old compound still points at these shapes, but its body is gone and it is replaced
        // below before anything reads it.
        ch->shape.reset();
        ch->meshArray.reset();
        ch->bound = false;
        ch->childIndex = -1;
    }
    bp.children.clear();
    bp.triggers.clear();
    bp.compound = std::make_unique<btCompoundShape>();

    const Transform& bt = body.transform();
    // The frame has no scale, so child poses are in metres along the body's axes, and each
    // collider's own world scale goes into its shape.
    const glm::mat4 bodyFrame = rigidPart(bt.localToWorldMatrix());
    const glm::mat4 worldToBody = glm::inverse(bodyFrame);
    std::vector<btTransform> childPoses;
    for (ColliderProxy* each : im.colliderOrder) {
        ColliderProxy& cp = *each;
        Collider* c = cp.collider;
        if (cp.body != &bp) {
            continue;
        }
        const ColliderShape s = c->shape();
        const glm::mat4 local = worldToBody * colliderWorld(*c, s);
        if (c->isTrigger) {
            cp.shape = makeShape(cp, s, c->transform().lossyScale());
            if (!cp.shape) {
                // Skipped colliders stay unbound. Sync sees that at the next topology change and
                // marks this body for another try.
                continue;
            }
            // Both links are set: the collider so that hits resolve to the trigger itself, the
            // body so that wantPair keeps it from meeting the body's own parts.
            cp.info = ObjectInfo{c, &bp, c->owner().layer(), true};
            // A trigger is a separate object and not a compound child, so syncBodyIn uses this
            // pose to carry it along before each step.
            cp.localToBody = local;
            cp.object = std::make_unique<btCollisionObject>();
            cp.object->setCollisionShape(cp.shape.get());
            cp.object->setUserPointer(&cp.info);
            cp.object->setCollisionFlags(btCollisionObject::CF_NO_CONTACT_RESPONSE |
                                         btCollisionObject::CF_KINEMATIC_OBJECT);
            // An object that stays active has its bounds refreshed each step, which a moving
            // trigger needs.
            cp.object->setActivationState(DISABLE_DEACTIVATION);
            cp.object->setWorldTransform(toBtTransform(bodyFrame * local));
            im.world.addCollisionObject(cp.object.get(), btBroadphaseProxy::SensorTrigger,
                                        btBroadphaseProxy::AllFilter);
            cp.bound = true;
            bp.triggers.push_back(&cp);
            continue;
        }
        if (s.kind == ColliderShape::Kind::MESH && !body.isKinematic) {
            Log::warn("MeshCollider on \"" + c->owner().path() +
                      "\" ignored: a moving body needs box, sphere or capsule colliders");
            continue;
        }
        cp.shape = makeShape(cp, s, c->transform().lossyScale());
        if (!cp.shape) {
            continue;
        }
        cp.childIndex = static_cast<int>(bp.children.size());
        cp.bound = true;
        bp.children.push_back(&cp);
        // Runs parallel to bp.children, one pose per child; the poses are shifted only once the
        // centre of mass is known.
        childPoses.push_back(toBtTransform(local));
    }

    // Centre of mass: as set, else the middle of the colliders' bounds.
    glm::vec3 com = Access::centerOfMass(body);
    if (!Access::centerOfMassSet(body)) {
        com = glm::vec3(0.0f);
        if (!bp.children.empty()) {
            btVector3 lo(BT_LARGE_FLOAT, BT_LARGE_FLOAT, BT_LARGE_FLOAT);
            // The range starts inside out, so the first child's bounds replace both ends. Children
            // reaching from -1 to 1 and from 0 to 3 along x give -1 to 3, and so a centre of 1.
            btVector3 hi = -lo;
            for (std::size_t i = 0; i < bp.children.size(); ++i) {
                btVector3 a, b;
                bp.children[i]->shape->getAabb(childPoses[i], a, b);
                lo.setMin(a);
                hi.setMax(b);
            }
            com = toGlm((lo + hi) * 0.5f);
        }
        // Stored back because syncBodyIn compares this value with bp.com and would otherwise
        // rebuild the body each step. The set flag stays off, so the next rebuild computes it
        // afresh.
        Access::centerOfMass(body) = com;
    }
    bp.com = com;
    // A Bullet body's origin is its centre of mass, so the children move by the opposite amount:
    // with a centre at (0, 0.5, 0), a child at that height ends up at the origin. The world pose
    // set below adds the offset back.
    const btTransform shift(btQuaternion::getIdentity(), toBt(-com));
    for (std::size_t i = 0; i < bp.children.size(); ++i) {
        bp.compound->addChildShape(shift * childPoses[i], bp.children[i]->shape.get());
    }

    bp.kinematic = body.isKinematic;
    bp.mass = body.mass;
    // Bullet takes mass 0 as immovable. Kinematic bodies want that; a dynamic one is kept at
    // 0.0001 kg or more so that it stays movable.
    const float mass = bp.kinematic ? 0.0f : std::max(body.mass, 1e-4f);
    btVector3 inertia(0, 0, 0);
    if (!bp.kinematic) {
        if (bp.children.empty()) {
            // An empty compound has no extents to work an inertia out from, so a tenth of the mass
            // is used about each axis: 10 kg gives 1 kg m².
            inertia = btVector3(1, 1, 1) * (0.1f * mass);
        } else {
            bp.compound->calculateLocalInertia(mass, inertia);
        }
    }
    // No motion state is given; physicsStep copies the poses in and out itself.
    btRigidBody::btRigidBodyConstructionInfo ci(mass, nullptr, bp.compound.get(), inertia);
    // A rigid body has one friction and one bounciness: those of its first child in registration
    // order, or 0.6 and 0 without children.
    ci.m_friction = bp.children.empty() ? 0.6f : bp.children.front()->collider->friction;
    ci.m_restitution = bp.children.empty() ? 0.0f : bp.children.front()->collider->bounciness;
    bp.rb = std::make_unique<btRigidBody>(ci);
    bp.info = ObjectInfo{nullptr, &bp, body.owner().layer(), false};
    bp.rb->setUserPointer(&bp.info);
    // The body never falls asleep, so forces and moves made by components act without waking it
    // first.
    bp.rb->setActivationState(DISABLE_DEACTIVATION);
    bp.rb->setFlags(bp.rb->getFlags() | BT_DISABLE_WORLD_GRAVITY);  // each body says its own
    bp.rb->setGravity(body.useGravity && !bp.kinematic ? toBt(im.gravity) : btVector3(0, 0, 0));
    if (bp.kinematic) {
        bp.rb->setCollisionFlags(bp.rb->getCollisionFlags() |
                                 btCollisionObject::CF_KINEMATIC_OBJECT);
    }
    // Recorded so that the next step does not take the object's current pose for a teleport.
    bp.lastPosition = bt.position();
    bp.lastRotation = bt.rotation();
    bp.rb->setWorldTransform(toBtTransform(bp.lastPosition, bp.lastRotation) *
                             btTransform(btQuaternion::getIdentity(), toBt(com)));
    if (!bp.kinematic) {
        bp.rb->setLinearVelocity(linear);
        bp.rb->setAngularVelocity(angular);
    }
    // Added once mass, flags, gravity and pose are set, because the world sorts the body and
    // computes its first bounds from them.
    im.world.addRigidBody(bp.rb.get(), btBroadphaseProxy::DefaultFilter,
                          btBroadphaseProxy::AllFilter);
    bp.needsRebuild = false;
}

}  // namespace

// [SECTION] Membership

void PhysicsSystem::addCollider(Collider& c) {
    Impl& im = *m_impl;
    if (im.colliders.count(&c)) {
        return;
    }
    auto cp = std::make_unique<ColliderProxy>();
    cp->collider = &c;
    cp->transform = &c.transform();
    // The component gets its pointer before the proxy moves into the map; moving the unique_ptr
    // does not move the proxy.
    Access::proxy(c) = cp.get();
    im.colliderOrder.push_back(cp.get());
    im.colliders.emplace(&c, std::move(cp));
    im.topologyDirty = true;
}

void PhysicsSystem::removeCollider(Collider& c) {
    Impl& im = *m_impl;
    const auto it = im.colliders.find(&c);
    if (it == im.colliders.end()) {
        return;
    }
    // Exits owed to whatever this collider was touching, then forget the pairs.
    std::vector<std::pair<Collider*, Collider*>> owed;
    // Collected before the pairs are erased, because the receivers are known only from them.
    for (const auto& p : im.triggerPairs) {
        if (p.first == &c || p.second == &c) {
            owed.push_back(p);
        }
    }
    std::erase_if(im.triggerPairs, [&c](const auto& p) { return p.first == &c || p.second == &c; });
    // Touches between solid colliders are only forgotten, as they report a beginning and no end.
    std::erase_if(im.contactPairs, [&c](const auto& p) { return p.first == &c || p.second == &c; });

    ColliderProxy& cp = *it->second;
    // Read before the proxy is released, to know afterwards whether a compound has to be rebuilt.
    BodyProxy* body = cp.body;
    removeFromWorld(im, cp);
    Access::proxy(c) = nullptr;
    // Keeps the proxy alive past the erase, so that its address can still be taken out of
    // colliderOrder.
    std::unique_ptr<ColliderProxy> keep = std::move(it->second);
    im.colliders.erase(it);
    std::erase(im.colliderOrder, keep.get());
    if (body) {
        rebuildBody(im, *body);  // at once: the compound still points at the old shape
    }
    // Hooks run last, when lists, body and simulation agree again, since a hook may itself enable
    // or disable components.
    for (const auto& [trigger, other] : owed) {
        deliverTrigger(2, *trigger, *other);
    }
}

void PhysicsSystem::refreshCollider(Collider& c) {
    Impl& im = *m_impl;
    const auto it = im.colliders.find(&c);
    if (it == im.colliders.end()) {
        return;
    }
    ColliderProxy& cp = *it->second;
    // Either way the new shape comes with the next sync: a body is rebuilt as a whole, while a
    // static collider is dropped now and built again because it is unbound. Until that sync it
    // cannot be hit.
    if (cp.body) {
        cp.body->needsRebuild = true;
    } else {
        removeFromWorld(im, cp);
    }
    im.topologyDirty = true;
}

void PhysicsSystem::addBody(RigidBody& b) {
    Impl& im = *m_impl;
    if (im.bodies.count(&b)) {
        return;
    }
    auto bp = std::make_unique<BodyProxy>();
    bp->body = &b;
    Access::proxy(b) = bp.get();
    im.bodyOrder.push_back(bp.get());
    im.bodies.emplace(&b, std::move(bp));
    im.topologyDirty = true;
    // A new body may lie above wheels that had none or belonged to another, so the wheel lists are
    // redone too.
    im.wheelsDirty = true;
}

void PhysicsSystem::removeBody(RigidBody& b) {
    Impl& im = *m_impl;
    const auto it = im.bodies.find(&b);
    if (it == im.bodies.end()) {
        return;
    }
    BodyProxy& bp = *it->second;
    // The simulation body goes first, while the shapes in its compound still exist.
    if (bp.rb) {
        im.world.removeRigidBody(bp.rb.get());
        bp.rb.reset();
    }
    // Its colliders fall back to static until rebound (or disabled along with it).
    for (auto& [c, cp] : im.colliders) {
        // Goes through all colliders and not just bp.children, because skipped ones such as a mesh
        // on a moving body also point at this proxy.
        if (cp->body == &bp) {
            removeFromWorld(im, *cp);
            cp->body = nullptr;
        }
    }
    for (WheelCollider* w : bp.wheels) {
        Access::wheelBody(*w).reset();
    }
    Access::proxy(b) = nullptr;
    // The proxy's address is needed here, so this comes before the erase that frees it.
    std::erase(im.bodyOrder, &bp);
    im.bodies.erase(it);
    // The next sync binds the orphaned colliders to another registered body or builds them as
    // static.
    im.topologyDirty = true;
    im.wheelsDirty = true;
}

void PhysicsSystem::addWheel(WheelCollider& w) {
    Impl& im = *m_impl;
    // The flag in the wheel serves as the test for duplicates, so the list holds each wheel once.
    if (!Access::wheelRegistered(w)) {
        Access::wheelRegistered(w) = true;
        im.wheels.push_back(&w);
        im.wheelsDirty = true;
    }
}

void PhysicsSystem::removeWheel(WheelCollider& w) {
    Impl& im = *m_impl;
    if (Access::wheelRegistered(w)) {
        Access::wheelRegistered(w) = false;
        std::erase(im.wheels, &w);
        // Bodies hand their wheel lists straight to the wheel simulation, so a removed wheel must
        // leave them at once and not at the next sync.
        for (auto& [b, bp] : im.bodies) {
            std::erase(bp->wheels, &w);
        }
        Access::wheelBody(w).reset();
    }
}

// [SECTION] Sync

void PhysicsSystem::sync() {
    Impl& im = *m_impl;
    if (im.topologyDirty) {
        // Lowered before the work, so that a change marked while it runs is kept for the next
        // sync.
        im.topologyDirty = false;
        for (ColliderProxy* each : im.colliderOrder) {
            ColliderProxy& cp = *each;
            Collider* c = cp.collider;
            RigidBody* owner = c->getComponentInParent<RigidBody>();
            BodyProxy* want = nullptr;
            if (owner) {
                const auto b = im.bodies.find(owner);
                // A RigidBody that is not registered, for instance a disabled one, counts as none,
                // and the collider becomes static.
                want = b == im.bodies.end() ? nullptr : b->second.get();
            }
            // True for a collider that changed its body and for one not yet placed. Colliders that
            // are settled are left alone, so enabling one does not rebuild a whole level.
            if (want != cp.body || !cp.bound) {
                if (cp.body) {
                    // The old body has to lose the shape and the new one to gain it, so both are
                    // marked and rebuilt further down.
                    cp.body->needsRebuild = true;
                } else {
                    removeFromWorld(im, cp);
                }
                cp.body = want;
                if (want) {
                    want->needsRebuild = true;
                }
            }
        }
        for (ColliderProxy* each : im.colliderOrder) {
            ColliderProxy& cp = *each;
            // Runs after the bindings are settled: what has no body and is not in the simulation
            // yet becomes static.
            if (!cp.body && !cp.bound) {
                buildStatic(im, cp);
            }
        }
    }
    for (BodyProxy* each : im.bodyOrder) {
        BodyProxy& bp = *each;
        // The flag gathers changes: five colliders enabled on one car cost a single rebuild.
        if (bp.needsRebuild) {
            rebuildBody(im, bp);
        }
    }
    if (im.wheelsDirty) {
        im.wheelsDirty = false;
        // The lists are emptied and filled again in registration order, which keeps the order of
        // wheels stable across changes.
        for (auto& [b, bp] : im.bodies) {
            bp->wheels.clear();
        }
        for (WheelCollider* w : im.wheels) {
            RigidBody* owner = w->getComponentInParent<RigidBody>();
            const auto b = owner ? im.bodies.find(owner) : im.bodies.end();
            if (b == im.bodies.end()) {
                // A wheel without a registered body stays in im.wheels and is looked at again when
                // bodies change.
                Access::wheelBody(*w).reset();
                continue;
            }
            Access::wheelBody(*w) = owner;
            b->second->wheels.push_back(w);
        }
    }
}

// [SECTION] Step

namespace {

void syncBodyIn(PhysicsSystem::Impl& im, BodyProxy& bp, const glm::vec3& gravity, float dt) {
    RigidBody& body = *bp.body;
    // Compares the component's settings with those last given to the simulation, so a plain
    // assignment to mass or isKinematic takes effect at the next step.
    if (bp.needsRebuild || body.isKinematic != bp.kinematic || body.mass != bp.mass ||
        Access::centerOfMass(body) != bp.com) {
        rebuildBody(im, bp);
    }
    btRigidBody& rb = *bp.rb;
    const std::uint32_t k = body.constraints;
    // A factor of 0 cancels motion along or about that axis. Freezing rotation about X and Z gives
    // (0, 1, 0), a body that can only turn about Y.
    rb.setLinearFactor(btVector3((k & FREEZE_POSITION_X) ? 0 : 1, (k & FREEZE_POSITION_Y) ? 0 : 1,
                                 (k & FREEZE_POSITION_Z) ? 0 : 1));
    rb.setAngularFactor(btVector3((k & FREEZE_ROTATION_X) ? 0 : 1, (k & FREEZE_ROTATION_Y) ? 0 : 1,
                                  (k & FREEZE_ROTATION_Z) ? 0 : 1));
    const Transform& t = body.transform();
    const glm::vec3 p = t.position();
    const glm::quat q = t.rotation();
    const btTransform comShift(btQuaternion::getIdentity(), toBt(bp.com));
    if (bp.kinematic) {
        const btTransform next = toBtTransform(p, q) * comShift;
        // The previous pose has to be read before the new one replaces it; the velocity is the
        // move between them over dt, so 0.1 m in 0.02 s gives 5 m/s. pointVelocity uses it for the
        // speed of a touch.
        const btTransform prev = rb.getWorldTransform();
        btVector3 lin, ang;
        btTransformUtil::calculateVelocity(prev, next, dt, lin, ang);
        rb.setLinearVelocity(lin);
        rb.setAngularVelocity(ang);
        rb.setWorldTransform(next);
        rb.setInterpolationWorldTransform(next);
    } else {
        // Exact comparison works because the last pose is read back from the transform after each
        // write, so rounding inside the transform does not look like a move. A teleport keeps the
        // velocity.
        if (p != bp.lastPosition || q != bp.lastRotation) {  // moved from outside: teleport
            rb.setWorldTransform(toBtTransform(p, q) * comShift);
            rb.setInterpolationWorldTransform(rb.getWorldTransform());
        }
        rb.setGravity(body.useGravity ? toBt(gravity) : btVector3(0, 0, 0));
        // Drag takes a share of the speed per step: 0.5 over 0.02 s leaves 99 percent. The floor
        // of 0 keeps a drag times dt above 1 from reversing the motion.
        rb.setLinearVelocity(rb.getLinearVelocity() * std::max(0.0f, 1.0f - body.drag * dt));
        btVector3 w = rb.getAngularVelocity() * std::max(0.0f, 1.0f - body.angularDrag * dt);
        // Scales the spin down to the limit and keeps its axis: 14 rad/s under a limit of 7 is
        // halved. A negative limit switches this off.
        if (w.length() > body.maxAngularVelocity && body.maxAngularVelocity >= 0.0f) {
            w *= body.maxAngularVelocity / w.length();
        }
        rb.setAngularVelocity(w);
        rb.activate(true);
    }
    bp.lastPosition = p;
    bp.lastRotation = q;
    // Taken after drag and limit but before wheels and solver. By the time events are collected
    // the impact has already changed the velocities, so the speed at which things met has to come
    // from here.
    bp.preVelocity = toGlm(rb.getLinearVelocity());
    bp.preAngularVelocity = toGlm(rb.getAngularVelocity());
    bp.preCom = toGlm(rb.getWorldTransform().getOrigin());
    const glm::mat4 frame = rigidPart(t.localToWorldMatrix());
    for (ColliderProxy* tr : bp.triggers) {
        // Uses the same unscaled frame localToBody was made in, so each trigger keeps its place on
        // the body.
        tr->object->setWorldTransform(toBtTransform(frame * tr->localToBody));
    }
}

}  // namespace

void PhysicsSystem::physicsStep(float dt) {
    Impl& im = *m_impl;
    // The copy lets a rebuild started by a cast or a disable between steps use the gravity of the
    // latest step.
    im.gravity = gravity;
    sync();
    for (BodyProxy* each : im.bodyOrder) {
        BodyProxy& bp = *each;
        if (bp.rb) {
            syncBodyIn(im, bp, gravity, dt);
        }
    }
    for (ColliderProxy* each : im.colliderOrder) {
        ColliderProxy& cp = *each;
        // Colliders on a body follow it, and unbound ones have nothing to move.
        if (cp.body || !cp.bound) {
            continue;
        }
        // A comparison of counters is all that a collider at rest costs per step.
        if (cp.transform->poseChanges() == cp.lastPoseChanges) {
            continue;
        }
        Collider* c = cp.collider;
        // Only the pose is renewed here. The shape keeps the dimensions and scale it was built
        // with until refreshCollider.
        const btTransform pose = toBtTransform(colliderWorld(*c, c->shape()));
        cp.lastPoseChanges = cp.transform->poseChanges();
        if (cp.staticGroup >= 0) {
            auto& g = *im.groups[cp.staticGroup];
            g.compound->updateChildTransform(cp.childIndex, pose, true);
            // The group's bounds in the broadphase are brought up to date once after the loop,
            // however many of its children moved.
            g.moved = true;
        } else if (cp.object) {
            cp.object->setWorldTransform(pose);
            im.world.updateSingleAabb(cp.object.get());
        }
    }
    for (auto& g : im.groups) {
        if (g && g->moved) {
            g->moved = false;
            im.world.updateSingleAabb(g->object.get());
        }
    }
    // Wheels push their bodies before the bodies move.
    for (BodyProxy* each : im.bodyOrder) {
        BodyProxy& bp = *each;
        RigidBody* b = bp.body;
        if (bp.rb && !bp.kinematic && !bp.wheels.empty()) {
            Access::simulateWheels(bp.wheels.data(), static_cast<int>(bp.wheels.size()), *b, dt);
        }
    }
    // With 0 substeps allowed Bullet advances by exactly dt in one go, without saving up leftover
    // time or interpolating; keeping dt steady is up to the caller.
    im.world.stepSimulation(dt, 0, dt);
    ++m_stepCount;
    for (BodyProxy* each : im.bodyOrder) {
        BodyProxy& bp = *each;
        RigidBody* b = bp.body;
        if (!bp.rb || bp.kinematic) {
            continue;
        }
        // Contacts and wheels may have added spin during the step, so the limit is applied a
        // second time.
        btVector3 w = bp.rb->getAngularVelocity();
        if (w.length() > b->maxAngularVelocity && b->maxAngularVelocity >= 0.0f) {
            bp.rb->setAngularVelocity(w * (b->maxAngularVelocity / w.length()));
        }
        const btTransform& wt = bp.rb->getWorldTransform();
        const glm::quat q = glm::normalize(toGlm(wt.getRotation()));
        // Turns the centre of mass back into the object's origin: with an upright body, a centre
        // offset of (0, 0.5, 0) and a simulated position of (3, 1.5, 0), the object sits at (3, 1,
        // 0).
        const glm::vec3 origin = toGlm(wt.getOrigin()) - q * bp.com;
        Transform& t = b->transform();
        t.setPositionAndRotation(origin, q);
        // Read back from the transform and not copied from origin and q, so that the teleport test
        // of the next step compares like with like.
        bp.lastPosition = t.position();
        bp.lastRotation = t.rotation();
    }
    // Comes after all poses are written back, so a hook sees the whole scene as it stands after
    // the step.
    collectEvents();
}

// [SECTION] Events

namespace {

/// The objects whose components hear about a collider: its own and its body's, if another.
void hookTargets(Collider& c, std::vector<Component*>& out) {
    // Fills a list before any hook is called, as a hook may add or remove components while the
    // callers walk it. Disabled components and inactive objects are left out.
    out.clear();
    auto add = [&out](SceneObject& o) {
        if (!o.activeInHierarchy()) {
            return;
        }
        for (const auto& comp : o.components()) {
            if (comp->isActiveAndEnabled()) {
                out.push_back(comp.get());
            }
        }
    };
    add(c.owner());
    // When body and collider share an object it is added once, so that its components do not hear
    // the same event twice.
    if (RigidBody* b = c.attachedRigidbody(); b && &b->owner() != &c.owner()) {
        add(b->owner());
    }
}

glm::vec3 pointVelocity(const BodyProxy* bp, const glm::vec3& p) {
    if (!bp) {
        return glm::vec3(0.0f);
    }
    // Speed of a point on a turning body, from the state before the step. Moving at (10, 0, 0) and
    // turning at 1 rad/s about Y, a point 2 m along Z from the centre of mass moves at (12, 0, 0).
    return bp->preVelocity + glm::cross(bp->preAngularVelocity, p - bp->preCom);
}

}  // namespace

// Sends one trigger event to both sides: the trigger's targets hear about the other collider, then
// the other's targets hear about the trigger. Phase 0 is enter, 1 is stay and any other value
// exit.
void PhysicsSystem::deliverTrigger(int phase, Collider& trigger, Collider& other) {
    std::vector<Component*> targets;
    const auto send = [phase](Component& c, Collider& about) {
        if (phase == 0) {
            ComponentHooks::triggerEnter(c, about);
        } else if (phase == 1) {
            ComponentHooks::triggerStay(c, about);
        } else {
            ComponentHooks::triggerExit(c, about);
        }
    };
    // These references turn false when their collider is destroyed, which an earlier hook of this
    // same event may do; they are tested before each use of the plain references.
    const Ref<Collider> keepOther(other);
    const Ref<Collider> keepTrigger(trigger);
    hookTargets(trigger, targets);
    for (Component* c : targets) {
        if (keepOther && c->alive()) {
            send(*c, other);
        }
    }
    // With either side gone there is nobody left to ask for targets or nothing left to report.
    if (!keepTrigger || !keepOther) {
        return;
    }
    hookTargets(other, targets);
    for (Component* c : targets) {
        if (keepTrigger && c->alive()) {
            send(*c, trigger);
        }
    }
}

// Reads the contact points of the step just made, sorts them into trigger overlaps and solid
// touches, compares both with the sets of the last step and calls the hooks. Gathering is finished
// before the first hook runs, because hooks may change the simulation whose manifolds are being
// read.
void PhysicsSystem::collectEvents() {
    Impl& im = *m_impl;
    std::set<std::pair<Collider*, Collider*>> triggers;
    struct NewContact {
        Collider* a;
        Collider* b;
        Collision forA;
        Collision forB;
    };
    std::vector<NewContact> fresh;
    std::set<std::pair<Collider*, Collider*>> contacts;
    const int manifolds = im.dispatcher.getNumManifolds();
    for (int i = 0; i < manifolds; ++i) {
        btPersistentManifold* m = im.dispatcher.getManifoldByIndexInternal(i);
        const ObjectInfo* ia = infoOf(m->getBody0());
        const ObjectInfo* ib = infoOf(m->getBody1());
        if (!ia || !ib) {
            continue;
        }
        for (int k = 0; k < m->getNumContacts(); ++k) {
            const btManifoldPoint& pt = m->getContactPoint(k);
            // Bullet also keeps points of pairs that are merely close; only a distance of 0 or
            // less is a touch.
            if (pt.getDistance() > 0.0f) {
                continue;
            }
            // For a compound the point's index names the child, so a touch is credited to the one
            // collider that was hit and not to the whole body or group.
            Collider* ca = resolveCollider(ia, pt.m_index0);
            Collider* cb = resolveCollider(ib, pt.m_index1);
            if (!ca || !cb) {
                continue;
            }
            if (ia->trigger || ib->trigger) {
                // The trigger always stands first in its pair, whichever side of the manifold it
                // is on, and deliverTrigger relies on that.
                triggers.insert(ia->trigger ? std::make_pair(ca, cb) : std::make_pair(cb, ca));
                continue;
            }
            // The manifold's order of the two may change between steps, so the key is ordered by
            // address; otherwise a lasting touch would look new.
            const auto key = ca < cb ? std::make_pair(ca, cb) : std::make_pair(cb, ca);
            // New means absent in the last step and not yet seen in this one, as two colliders can
            // share several points and manifolds.
            if (im.contactPairs.count(key) == 0 && contacts.count(key) == 0) {
                NewContact nc{ca, cb, {}, {}};
                const glm::vec3 pa = toGlm(pt.getPositionWorldOnA());
                const glm::vec3 pb = toGlm(pt.getPositionWorldOnB());
                const glm::vec3 point = (pa + pb) * 0.5f;
                const glm::vec3 n = toGlm(pt.m_normalWorldOnB);  // from B towards A
                const glm::vec3 va = pointVelocity(ia->body, point);
                const glm::vec3 vb = pointVelocity(ib->body, point);
                // Each side is told the other's velocity relative to its own. If a drives at (10,
                // 0, 0) into a static wall, a hears (-10, 0, 0) and the wall's object hears (10,
                // 0, 0).
                nc.forA = Collision{cb, cb->attachedRigidbody(), &cb->owner(), vb - va, {}};
                nc.forB = Collision{ca, ca->attachedRigidbody(), &ca->owner(), va - vb, {}};
                // All points of this manifold are listed, those not quite touching included; their
                // separation tells them apart. The normal points from B towards A, so it is
                // reversed for b.
                for (int j = 0; j < m->getNumContacts(); ++j) {
                    const btManifoldPoint& q = m->getContactPoint(j);
                    const glm::vec3 qp =
                        (toGlm(q.getPositionWorldOnA()) + toGlm(q.getPositionWorldOnB())) * 0.5f;
                    const glm::vec3 qn = toGlm(q.m_normalWorldOnB);
                    nc.forA.contacts.push_back({qp, qn, q.getDistance(), ca, cb});
                    nc.forB.contacts.push_back({qp, -qn, q.getDistance(), cb, ca});
                }
                (void)n;
                fresh.push_back(std::move(nc));
            }
            // Known touches are entered as well, because this set is what the next step compares
            // with.
            contacts.insert(key);
        }
    }

    std::vector<std::pair<Collider*, Collider*>> entered, stayed, exited;
    // With P and Q overlapping in the last step and Q and R in this one, Q stays, R enters and P
    // exits.
    for (const auto& p : triggers) {
        (im.triggerPairs.count(p) ? stayed : entered).push_back(p);
    }
    for (const auto& p : im.triggerPairs) {
        if (!triggers.count(p)) {
            exited.push_back(p);
        }
    }
    // Stored before any hook runs, so a hook that disables a collider makes removeCollider work on
    // the current pairs and send the exits they are owed.
    im.triggerPairs = std::move(triggers);
    im.contactPairs = std::move(contacts);

    // Hooks may disable or destroy colliders: each event checks its pair is still known.
    const auto known = [&im](Collider* c) { return im.colliders.count(c) != 0; };
    for (const auto& [t, o] : exited) {
        // An exited pair is no longer in triggerPairs, so only its two colliders are checked.
        if (known(t) && known(o)) {
            deliverTrigger(2, *t, *o);
        }
    }
    for (const auto& [t, o] : entered) {
        // The pair is looked up as well: a hook may have disabled and enabled a collider again,
        // which leaves it known although its overlap has been forgotten and its exit sent.
        if (known(t) && known(o) && im.triggerPairs.count({t, o})) {
            deliverTrigger(0, *t, *o);
        }
    }
    for (const auto& [t, o] : stayed) {
        if (known(t) && known(o) && im.triggerPairs.count({t, o})) {
            deliverTrigger(1, *t, *o);
        }
    }
    std::vector<Component*> targets;
    for (NewContact& nc : fresh) {
        if (!known(nc.a) || !known(nc.b)) {
            continue;
        }
        hookTargets(*nc.a, targets);
        for (Component* c : targets) {
            // Asked again for each target, since the hook before it may have removed the other
            // collider that the event points to.
            if (c->alive() && known(nc.b)) {
                ComponentHooks::collisionEnter(*c, nc.forA);
            }
        }
        // The first side's hooks may have removed either collider; the second side is then not
        // told.
        if (!known(nc.a) || !known(nc.b)) {
            continue;
        }
        hookTargets(*nc.b, targets);
        for (Component* c : targets) {
            if (c->alive() && known(nc.a)) {
                ComponentHooks::collisionEnter(*c, nc.forB);
            }
        }
    }
}

// [SECTION] Casts

namespace {

// Decides whether a cast may test a simulation object at all.
bool passes(const ObjectInfo* info, std::uint32_t mask, bool hitTriggers, const RigidBody* ignore) {
    if (!info) {
        return false;
    }
    // Leaves out all that belongs to the ignored body, its triggers included, so a car can cast
    // from inside itself.
    if (ignore && info->body && info->body->body == ignore) {
        return false;
    }
    if (info->trigger && !hitTriggers) {
        return false;
    }
    // A body's compound is let through whatever its layer, because its children may be on other
    // layers; childPasses checks each of them once it is hit.
    if ((info->collider || info->group) && !(mask & (1u << info->layer))) {
        return false;
    }
    return true;
}

bool childPasses(Collider* c, std::uint32_t mask) {
    return c && (mask & (1u << c->owner().layer()));
}

// Ray and sweep results name the hit object differently; the two overloads let one template serve
// both.
const btCollisionObject* hitObject(const btCollisionWorld::LocalRayResult& r) {
    return r.m_collisionObject;
}
const btCollisionObject* hitObject(const btCollisionWorld::LocalConvexResult& r) {
    return r.m_hitCollisionObject;
}

/// The library's closest-hit ray or sweep, narrowed to a layer mask, the trigger choice and one
/// body to ignore, remembering which of our colliders was hit.
template <class Base, class LocalResult>
struct FilteredClosestHit final : Base {
    std::uint32_t mask;
    bool hitTriggers;
    const RigidBody* ignore;
    // Follows the nearest hit accepted so far and stays nullptr while there is none.
    Collider* hit = nullptr;
    FilteredClosestHit(const btVector3& from, const btVector3& to, std::uint32_t m, bool t,
                       const RigidBody* i)
        : Base(from, to), mask(m), hitTriggers(t), ignore(i) {}
    // Replaces the library's group and mask test, so a cast follows our layers only.
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return passes(infoOf(static_cast<const btCollisionObject*>(proxy->m_clientObject)), mask,
                      hitTriggers, ignore);
    }
    btScalar addSingleResult(LocalResult& r, bool normalInWorld) override {
        const ObjectInfo* info = infoOf(hitObject(r));
        // For a compound Bullet passes the child's index in this field, despite its name. Objects
        // with a collider of their own need no index.
        const int child =
            (!info->collider && r.m_localShapeInfo) ? r.m_localShapeInfo->m_triangleIndex : -1;
        Collider* c = resolveCollider(info, child);
        // A body's child on an unwanted layer: returning the fraction unchanged drops the hit, and
        // the search goes on for something behind it.
        if (!info->collider && !info->group && !childPasses(c, mask)) {
            return this->m_closestHitFraction;
        }
        hit = c;
        return Base::addSingleResult(r, normalInWorld);
    }
};

using RayCallback = FilteredClosestHit<btCollisionWorld::ClosestRayResultCallback,
                                       btCollisionWorld::LocalRayResult>;
using SweepCallback = FilteredClosestHit<btCollisionWorld::ClosestConvexResultCallback,
                                         btCollisionWorld::LocalConvexResult>;

/// Entry of the segment o + d·t, t in [0, 1], into a box of half extents h about the origin;
/// a start inside the box is no hit, as for the other shapes.
bool rayBox(const btVector3& o, const btVector3& d, const btVector3& h, btScalar& t,
            btVector3& normal) {
    // The stretch of the segment still inside all slabs checked so far; each axis narrows it, and
    // an empty stretch is a miss.
    btScalar tmin = 0;
    btScalar tmax = 1;
    int axis = -1;
    btScalar sign = 0;
    for (int i = 0; i < 3; ++i) {
        // Parallel to this pair of faces the ray never crosses them, so it only has to start
        // between them; this also avoids dividing by almost zero.
        if (std::fabs(d[i]) < btScalar(1e-12)) {
            if (o[i] < -h[i] || o[i] > h[i]) {
                return false;
            }
            continue;
        }
        const btScalar inv = 1 / d[i];
        // Fractions at which the two faces are crossed. From (-5, 0, 0) along (10, 0, 0) into half
        // extents of 1 they are 0.4 and 0.6, so the hit is at 0.4 with normal (-1, 0, 0).
        btScalar t1 = (-h[i] - o[i]) * inv;
        btScalar t2 = (h[i] - o[i]) * inv;
        btScalar s = -1;
        // Travelling in the negative direction the ray meets the positive face first, so the
        // crossings swap and the normal points the other way.
        if (t1 > t2) {
            std::swap(t1, t2);
            s = 1;
        }
        if (t1 > tmin) {
            tmin = t1;
            axis = i;
            sign = s;
        }
        tmax = std::min(tmax, t2);
        if (tmin > tmax) {
            return false;
        }
    }
    // No face was entered after the start of the segment, so the ray began inside the box or on
    // its surface.
    if (axis < 0) {
        return false;
    }
    t = tmin;
    normal = btVector3(0, 0, 0);
    normal[axis] = sign;
    return true;
}

/// Walks the broadphase along a ray; boxes (alone or in compounds) are met exactly and cheaply,
/// anything else goes to the library's own ray test.
struct FastRay final : btBroadphaseRayCallback {
    // Borrowed for its filter and mask only; the nearest hit is kept in this struct.
    RayCallback& filter;
    btVector3 from, to;
    // Fraction of the segment up to the nearest hit. It starts at the far end, so an offer counts
    // only before that.
    btScalar best = 1;
    btVector3 normal{0, 0, 0};
    Collider* hit = nullptr;

    FastRay(RayCallback& f, const btVector3& a, const btVector3& b) : filter(f), from(a), to(b) {
        // Bullet's broadphase walk reads these inherited fields. The direction is made unit
        // length, so m_lambda_max is the segment's length; an axis without movement gets a huge
        // inverse instead of a division by zero.
        const btVector3 dir = (to - from).normalized();
        for (int i = 0; i < 3; ++i) {
            m_rayDirectionInverse[i] = dir[i] == btScalar(0.0) ? BT_LARGE_FLOAT : 1 / dir[i];
            m_signs[i] = m_rayDirectionInverse[i] < 0.0 ? 1u : 0u;
        }
        m_lambda_max = dir.dot(to - from);
    }

    void offer(btScalar t, const btVector3& n, Collider* c) {
        // Objects arrive in tree order and not by distance, so each hit is compared with the best
        // one. A hit that resolves to no collider is dropped.
        if (c && t < best) {
            best = t;
            normal = n;
            hit = c;
        }
    }

    void testBox(const btBoxShape& box, const btTransform& t, Collider* c) {
        // The segment is taken into the box's frame, where rayBox works; a rotation's transpose is
        // its inverse. The fraction is the same in both frames, so only the normal has to be
        // turned back.
        const btVector3 o = t.invXform(from);
        const btVector3 d = t.getBasis().transpose() * (to - from);
        btScalar f;
        btVector3 n;
        if (rayBox(o, d, box.getHalfExtentsWithMargin(), f, n)) {
            offer(f, t.getBasis() * n, c);
        }
    }

    void testOther(const btCollisionObject* obj, const btCollisionShape* shape,
                   const btTransform& t, Collider* c) {
        btCollisionWorld::ClosestRayResultCallback cb(from, to);
        // Chooses the GJK method for convex shapes such as spheres and capsules.
        cb.m_flags |= btTriangleRaycastCallback::kF_UseGjkConvexCastRaytest;
        btCollisionWorld::rayTestSingle(btTransform(btQuaternion::getIdentity(), from),
                                        btTransform(btQuaternion::getIdentity(), to),
                                        const_cast<btCollisionObject*>(obj), shape, t, cb);
        if (cb.hasHit()) {
            offer(cb.m_closestHitFraction, cb.m_hitNormalWorld, c);
        }
    }

    void testShape(const btCollisionObject* obj, const btCollisionShape* shape,
                   const btTransform& t, Collider* c) {
        if (shape->getShapeType() == BOX_SHAPE_PROXYTYPE) {
            testBox(*static_cast<const btBoxShape*>(shape), t, c);
        } else {
            testOther(obj, shape, t, c);
        }
    }

    bool process(const btBroadphaseProxy* proxy) override {
        auto* obj = static_cast<btCollisionObject*>(proxy->m_clientObject);
        // Layer, trigger choice and ignored body are settled here, before any shape is tested.
        if (!filter.needsCollision(const_cast<btBroadphaseProxy*>(proxy))) {
            return true;
        }
        const ObjectInfo* info = infoOf(obj);
        const btCollisionShape* shape = obj->getCollisionShape();
        const btTransform& t = obj->getWorldTransform();
        if (shape->getShapeType() != COMPOUND_SHAPE_PROXYTYPE) {
            // A shape that is no compound belongs to a static collider or a trigger, whose info
            // names the collider, so no child index is needed.
            testShape(obj, shape, t, resolveCollider(info, -1));
            return true;
        }
        const auto* compound = static_cast<const btCompoundShape*>(shape);
        const auto child = [&](int i) {
            Collider* c = resolveCollider(info, i);
            // A group's children share its layer, which the filter has checked already; a body's
            // children are checked one by one.
            if (!info->group && !childPasses(c, filter.mask)) {
                return;
            }
            testShape(obj, compound->getChildShape(i), t * compound->getChildTransform(i), c);
        };
        if (const btDbvt* tree = compound->getDynamicAabbTree(); tree && tree->m_root) {
            // Each leaf of the compound's tree holds a child index, which is handed on to the test
            // above.
            struct Leaves final : btDbvt::ICollide {
                const decltype(child)& visit;
                explicit Leaves(const decltype(child)& v) : visit(v) {}
                void Process(const btDbvtNode* leaf) override { visit(leaf->dataAsInt); }
            } leaves(child);
            // The tree is in the compound's own frame, so both ends of the ray are brought into
            // it. Only children whose bounds the ray crosses are tested.
            btDbvt::rayTest(tree->m_root, t.invXform(from), t.invXform(to), leaves);
        } else {
            for (int i = 0; i < compound->getNumChildShapes(); ++i) {
                child(i);
            }
        }
        return true;
    }
};

constexpr float kLongestCast = 10000.0f;  // m: longer rays lose precision

bool hitTriggersFor(QueryTriggerInteraction q) {
    return q == QueryTriggerInteraction::COLLIDE ||
           (q == QueryTriggerInteraction::USE_GLOBAL && Physics::queriesHitTriggers);
}

}  // namespace

std::optional<RaycastHit> PhysicsSystem::raycast(const glm::vec3& origin,
                                                 const glm::vec3& direction, float maxDistance,
                                                 std::uint32_t layerMask,
                                                 QueryTriggerInteraction triggers,
                                                 const RigidBody* ignore) {
    const float len = glm::length(direction);
    // A direction of length zero has no line to follow. Written with a negation, the second test
    // also turns away a distance that is not a number.
    if (len <= 0.0f || !(maxDistance > 0.0f)) {
        return std::nullopt;
    }
    // Places colliders and bodies enabled since the last step, so that a cast right after a spawn
    // can hit them.
    sync();
    // The default of infinity ends up here as 10 km, since the far end needs finite coordinates.
    const float distance = std::min(maxDistance, kLongestCast);
    const glm::vec3 dir = direction / len;
    const btVector3 from = toBt(origin);
    const btVector3 to = toBt(origin + dir * distance);
    RayCallback filter(from, to, layerMask, hitTriggersFor(triggers), ignore);
    FastRay ray(filter, from, to);
    m_impl->broadphase.rayTest(from, to, ray);
    if (!ray.hit) {
        return std::nullopt;
    }
    // The fraction turns back into metres: 0.25 of an 80 m cast is a hit at 20 m.
    return RaycastHit{toGlm(from.lerp(to, ray.best)), glm::normalize(toGlm(ray.normal)),
                      ray.best * distance, ray.hit, ray.hit->attachedRigidbody()};
}

// Works like raycast, but sweeps a sphere through the library's own convex test and keeps what the
// filtered callback accepted. A radius of 0 or less finds nothing.
std::optional<RaycastHit> PhysicsSystem::sphereCast(const glm::vec3& origin, float radius,
                                                    const glm::vec3& direction, float maxDistance,
                                                    std::uint32_t layerMask,
                                                    QueryTriggerInteraction triggers,
                                                    const RigidBody* ignore) {
    const float len = glm::length(direction);
    if (len <= 0.0f || !(maxDistance > 0.0f) || !(radius > 0.0f)) {
        return std::nullopt;
    }
    sync();
    const float distance = std::min(maxDistance, kLongestCast);
    const glm::vec3 dir = direction / len;
    const btVector3 from = toBt(origin);
    const btVector3 to = toBt(origin + dir * distance);
    btSphereShape sphere(radius);
    SweepCallback cb(from, to, layerMask, hitTriggersFor(triggers), ignore);
    m_impl->world.convexSweepTest(&sphere, btTransform(btQuaternion::getIdentity(), from),
                                  btTransform(btQuaternion::getIdentity(), to), cb);
    if (!cb.hasHit() || !cb.hit) {
        return std::nullopt;
    }
    // The distance is how far the sphere's centre travelled and the point is where the surfaces
    // meet: a sphere of radius 1 heading straight for a wall 10 m away reports 9 m and a point on
    // the wall.
    return RaycastHit{toGlm(cb.m_hitPointWorld), glm::normalize(toGlm(cb.m_hitNormalWorld)),
                      cb.m_closestHitFraction * distance, cb.hit, cb.hit->attachedRigidbody()};
}

}  // namespace engine

namespace engine::physics_detail {

// Access is the one door to the components' private simulation state. The accessors return
// references, so the system can set and clear these fields as well as read them.
BodyProxy*& Access::proxy(RigidBody& b) {
    return b.m_proxy;
}
ColliderProxy*& Access::proxy(Collider& c) {
    return c.m_proxy;
}
glm::vec3& Access::centerOfMass(RigidBody& b) {
    return b.m_centerOfMass;
}
bool& Access::centerOfMassSet(RigidBody& b) {
    return b.m_centerOfMassSet;
}
Ref<RigidBody>& Access::wheelBody(WheelCollider& w) {
    return w.m_body;
}
bool& Access::wheelRegistered(WheelCollider& w) {
    return w.m_registered;
}
void Access::simulateWheels(WheelCollider* const* wheels, int count, RigidBody& body, float dt) {
    // Passes one body's wheels together in a single call, in the order in which sync listed them.
    WheelCollider::simulate(wheels, count, body, dt);
}

}  // namespace engine::physics_detail
