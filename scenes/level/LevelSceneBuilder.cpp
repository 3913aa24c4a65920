// scenes/level/LevelSceneBuilder.cpp
// [SECTION] Helpers
// [SECTION] Checkpoints
// [SECTION] Hurdles, bays and race lines
// [SECTION] Props and mechanisms
// [SECTION] One level
// [SECTION] Scene-wide objects
// [SECTION] The scene
#include "scenes/level/LevelSceneBuilder.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "content/FloorKinds.h"
#include "content/SoundClips.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Primitives.h"
#include "engine/render/ProceduralTextures.h"
#include "engine/render/RenderSettings.h"
#include "engine/scene/SceneManager.h"
#include "engine/system/Application.h"
#include "game/camera/OrbitCameraMenu.h"
#include "game/core/MConstants.h"
#include "game/fx/Spinner.h"
#include "game/level/ArrowMount.h"
#include "game/level/CarLift.h"
#include "game/level/CheckPoint.h"
#include "game/level/CheckPointController.h"
#include "game/level/CoinCollector.h"
#include "game/level/CrateController.h"
#include "game/level/ExplosionController.h"
#include "game/level/FinishLineController.h"
#include "game/level/FinishPointMechanism.h"
#include "game/level/Helper.h"
#include "game/level/HurdleCollider.h"
#include "game/level/Level.h"
#include "game/level/LevelsManager.h"
#include "game/level/ModernFinish.h"
#include "game/level/ModernHurdles.h"
#include "game/level/MoveRepeatedly.h"
#include "game/level/ParkingBlink.h"
#include "game/level/ResetbuttonOntriger.h"
#include "game/level/ReverseParkInfo.h"
#include "game/level/TriggerEvent.h"
#include "game/level/TriggerStayCallBack.h"
#include "game/level/VehicleSpawner.h"
#include "game/ui/StartHider.h"
#include "game/vehicle/LevelRoute.h"
#include "platform/tween/Tween.h"
#include "platform/vehicle/ChaseCamera.h"
#include "platform/vehicle/VehicleCatalog.h"
#include "platform/vehicle/VehicleController.h"
#include "scenes/level/LevelData.h"
#include "scenes/level/LevelHud.h"
#include "scenes/level/LevelLook.h"
#include "scenes/level/PlayerCars.h"

namespace scenes {

namespace {

using engine::SceneObject;
namespace primitives = engine::primitives;

// [SECTION] Helpers

constexpr float kTriggerHeight = 3.0f;      // m: volumes reach this high above the ground
constexpr float kArrowLean = 35.0f;         // degrees the arrow's face leans back
constexpr float kArrowHideDistance = 8.0f;  // m from its target
constexpr float kCoinHeight = 0.8f;         // m: a coin floats this high

/// Objects a level's triggers can act on, by their ids in the level file.
using ObjectsById = std::map<std::string, SceneObject*>;

/// A trigger volume on `object`, kept out of the camera's wall test.
engine::BoxCollider& triggerBox(SceneObject& object, const glm::vec3& size,
                                const glm::vec3& centre) {
    object.setLayer(engine::Physics::kIgnoreRaycastLayer);
    return object.addComponent<engine::BoxCollider>([&](engine::BoxCollider& b) {
        b.size = size;
        b.center = centre;
        b.isTrigger = true;
    });
}

engine::BoxCollider& solidBox(SceneObject& object, const glm::vec3& size, const glm::vec3& centre) {
    return object.addComponent<engine::BoxCollider>([&](engine::BoxCollider& b) {
        b.size = size;
        b.center = centre;
    });
}

engine::RigidBody& kinematicBody(SceneObject& object) {
    return object.addComponent<engine::RigidBody>([](engine::RigidBody& r) {
        r.isKinematic = true;
        r.useGravity = false;
    });
}

SceneObject& child(std::string name, SceneObject& parent, const Pose& pose = {}) {
    SceneObject& object = SceneObject::create(std::move(name), &parent);
    look::place(object, pose);
    return object;
}

void noShadows(SceneObject& object) {
    if (auto* renderer = object.getComponent<engine::MeshRenderer>()) {
        renderer->castShadows = false;
    }
}

/// A plane lying just above the ground, for painted outlines and markings.
SceneObject& decal(std::string name, const glm::vec2& size, std::shared_ptr<engine::Material> mat,
                   SceneObject& parent, float lift = 0.012f) {
    SceneObject& object = look::shape(std::move(name), primitives::plane(size), std::move(mat),
                                      {0, lift, 0}, &parent);
    noShadows(object);
    return object;
}

/// A burst of sparks, stopped until its object is switched on.
engine::ParticleSystem& sparks(SceneObject& object, const glm::vec4& a, const glm::vec4& b,
                               int count, float speed) {
    return object.addComponent<engine::ParticleSystem>([&](engine::ParticleSystem& ps) {
        ps.looping = false;
        ps.duration = 1.0f;
        ps.rateOverTime = 0.0f;
        ps.bursts = {{0.0f, count}};
        ps.startLifetime = {0.5f, 1.1f};
        ps.startSpeed = {speed * 0.5f, speed};
        ps.startSize = {0.08f, 0.2f};
        ps.startColorA = a;
        ps.startColorB = b;
        ps.gravityModifier = 0.5f;
        ps.shape = engine::ParticleShape::SPHERE;
        ps.shapeRadius = 0.3f;
    });
}

// [SECTION] Checkpoints

struct Looks {
    std::shared_ptr<engine::Material> waiting = look::glow({1.0f, 0.78f, 0.15f}, 0.3f);
    std::shared_ptr<engine::Material> next = look::glow({0.25f, 0.85f, 1.0f}, 0.38f);
    std::shared_ptr<engine::Material> finish = look::glow({0.3f, 1.0f, 0.45f}, 0.38f);
    std::shared_ptr<engine::Material> marker = look::paint({1.0f, 0.85f, 0.2f}, 0.6f, 0.5f);
    std::shared_ptr<engine::Material> bayLines = [] {
        auto m = engine::Material::create("BayLines");
        m->texture = engine::ProceduralTextures::parkingBay();
        m->renderMode = engine::RenderMode::TRANSPARENT;
        m->smoothness = 0.1f;
        m->specular = 0.05f;
        m->emissionColor = glm::vec3(0.9f, 0.9f, 0.6f);
        return m;
    }();
    std::shared_ptr<engine::Material> bayGreen = [] {
        auto m = engine::Material::create("BayGreen");
        m->texture = engine::ProceduralTextures::parkingBay();
        m->renderMode = engine::RenderMode::TRANSPARENT;
        m->color = glm::vec4(0.3f, 1.0f, 0.4f, 1.0f);
        m->emissionColor = glm::vec3(0.2f, 0.9f, 0.3f);
        m->enableKeyword("_EMISSION");
        return m;
    }();
    std::shared_ptr<engine::Material> gold = [] {
        auto m = look::paint({1.0f, 0.78f, 0.12f}, 0.85f, 0.9f);
        m->emissionColor = glm::vec3(0.35f, 0.25f, 0.02f);
        m->enableKeyword("_EMISSION");
        return m;
    }();
    std::shared_ptr<engine::Material> steel = look::paint({0.42f, 0.45f, 0.5f}, 0.6f, 0.5f);
    std::shared_ptr<engine::Material> crate = look::paint({0.62f, 0.43f, 0.22f}, 0.15f, 0.05f);
    std::shared_ptr<engine::Material> barrel = look::paint({0.85f, 0.16f, 0.1f}, 0.5f, 0.4f);
    std::shared_ptr<engine::Material> hint = look::glow({1.0f, 1.0f, 1.0f}, 0.22f);
};

/// A checkpoint: its beacon (the checkpoint's own renderer), its volume and a floating marker
/// (meshPick). Only the start of the chain is open and visible; the rest wait to be revealed.
SceneObject& buildCheckPoint(const CheckPointData& c, SceneObject& parent, const Looks& looks) {
    // The object sits at the beacon's middle: the chain and the arrow see its position.
    Pose raised = c.pose;
    raised.position.y += kTriggerHeight * 0.5f;
    SceneObject& object = child(c.id, parent, raised);
    object.setLayer(engine::Physics::kIgnoreRaycastLayer);
    const bool open = c.isStartPoint;
    std::shared_ptr<engine::Mesh> beacon;
    if (c.shape.kind == ShapeKind::SPHERE) {
        beacon = primitives::cylinder(c.shape.radius, kTriggerHeight, 32);
        auto& sphere = object.addComponent<engine::SphereCollider>([&](engine::SphereCollider& s) {
            s.radius = c.shape.radius;
            s.center = {0.0f, 0.6f - kTriggerHeight * 0.5f, 0.0f};  // around the car's body
            s.isTrigger = true;
        });
        sphere.setEnabled(open);
    } else {
        beacon = primitives::box({c.shape.size.x, kTriggerHeight, c.shape.size.z});
        auto& box = object.addComponent<engine::BoxCollider>([&](engine::BoxCollider& b) {
            b.size = c.shape.size;
            b.center = {0.0f, (c.shape.size.y - kTriggerHeight) * 0.5f, 0.0f};
            b.isTrigger = true;
        });
        box.setEnabled(open);
    }
    auto& renderer = object.addComponent<engine::MeshRenderer>([&](engine::MeshRenderer& r) {
        r.mesh = beacon;
        r.setMaterial(c.isFinishPoint ? looks.finish : (open ? looks.next : looks.waiting));
        r.castShadows = false;
        r.receiveShadows = false;
    });
    renderer.setEnabled(open);
    // A marker turning above the beacon, hidden while the car is inside.
    SceneObject& pick = look::shape("Marker", primitives::cone(0.45f, 0.0f, 0.7f, 4),
                                    c.isFinishPoint ? looks.finish : looks.marker,
                                    {0.0f, kTriggerHeight * 0.5f + 0.8f, 0.0f}, &object);
    pick.transform().setLocalEulerAngles({180.0f, 45.0f, 0.0f});
    pick.addComponent<game::Spinner>();
    object.addComponent<game::CheckPoint>([&](game::CheckPoint& p) {
        p.isStartPoint = c.isStartPoint;
        p.isFinishPoint = c.isFinishPoint;
        p.nextMaterial = c.isFinishPoint ? looks.finish : looks.next;
        p.meshPick = pick;
    });
    return object;
}

/// The finish effect the finish point activates: sparks and the success jingle.
SceneObject& buildFinishEffect(SceneObject& parent, const Pose& at) {
    SceneObject& effect = child("FinishEffect", parent, at);
    effect.transform().setLocalPosition(at.position + glm::vec3(0.0f, 1.5f, 0.0f));
    sparks(effect, {1.0f, 0.9f, 0.3f, 1.0f}, {0.3f, 1.0f, 0.5f, 1.0f}, 80, 7.0f);
    effect.addComponent<engine::AudioSource>([](engine::AudioSource& a) {
        a.clip = content::SoundClips::get(content::Sound::SUCCESS_JINGLE);
        a.volume = 0.8f;
    });
    effect.setActive(false);
    return effect;
}

// [SECTION] Hurdles, bays and race lines

SceneObject& buildHurdle(const HurdleData& h, SceneObject& parent) {
    SceneObject& object = child(h.id.empty() ? "Hurdle" : h.id, parent, h.pose);
    const glm::vec3 size = look::buildHurdleModel(h, object);
    solidBox(object, size, {0.0f, size.y * 0.5f, 0.0f});
    if (h.modern) {
        object.addComponent<game::ModernHurdles>([&](game::ModernHurdles& m) {
            for (engine::MeshRenderer* r : object.getComponentsInChildren<engine::MeshRenderer>()) {
                m.MeshRenderer.emplace_back(r);
            }
        });
    } else if (h.counting) {
        object.addComponent<game::HurdleCollider>();
    }
    return object;
}

SceneObject& buildBay(const BayData& b, SceneObject& parent, const Looks& looks) {
    SceneObject& bay = child(b.id, parent, b.pose);
    // The outline is the bay's own renderer: ModernFinish glows it, ParkingBlink flashes it.
    auto& outline = bay.addComponent<engine::MeshRenderer>([&](engine::MeshRenderer& r) {
        r.mesh = primitives::plane({b.size.x + 0.12f, b.size.y});
        r.setMaterial(looks.bayLines);
        r.castShadows = false;
    });
    bay.transform().setLocalPosition(b.pose.position + glm::vec3(0.0f, 0.012f, 0.0f));
    auto& finish = bay.addComponent<game::ModernFinish>(
        [&](game::ModernFinish& f) { f.MeshRenderer = outline; });
    if (b.blink) {
        triggerBox(bay, {b.size.x, 2.0f, b.size.y}, {0.0f, 1.0f, 0.0f});
        bay.addComponent<game::ParkingBlink>(
            [&](game::ParkingBlink& p) { p.greenMat = looks.bayGreen; });
    }
    // Three sensors inside the lines, placed for a car's body (about 1.8 m by 4.4 m) standing in
    // the middle of the bay, nose towards the far end: it touches all three only when it is
    // there, within about a third of a metre to either side.
    constexpr float kSideOffset = 0.75f;  // m from the bay's centre line
    constexpr float kFrontInset = 1.0f;   // m from the far end, at most
    constexpr float kFrontReach = 1.8f;   // m ahead of the centre, at most: a short car's nose
    const float halfL = b.size.y * 0.5f;
    const float front = std::min(halfL - kFrontInset, kFrontReach);
    struct Sensor {
        const char* name;
        game::TriggerSide side;
        glm::vec3 centre;
        glm::vec3 size;
    };
    const Sensor sensors[] = {
        {"RightSensor", game::TriggerSide::Right, {kSideOffset, 0.8f, 0.0f}, {0.4f, 1.2f, halfL}},
        {"LeftSensor", game::TriggerSide::Left, {-kSideOffset, 0.8f, 0.0f}, {0.4f, 1.2f, halfL}},
        {"FrontSensor", game::TriggerSide::Front, {0.0f, 0.8f, front}, {1.0f, 1.2f, 0.6f}},
    };
    for (const Sensor& s : sensors) {
        SceneObject& sensor = SceneObject::create(s.name, &bay);
        sensor.transform().setLocalPosition(s.centre);
        triggerBox(sensor, s.size, glm::vec3(0.0f));
        sensor.addComponent<game::TriggerStayCallBack>([&](game::TriggerStayCallBack& t) {
            t.triggerSide = s.side;
            t.ModernFinish = finish;
        });
    }
    return bay;
}

SceneObject& buildRaceLine(const RaceLineData& r, SceneObject& parent, const Looks& looks) {
    SceneObject& race = child(r.id, parent, r.pose);
    // Painted chequers across the track and posts at both ends.
    auto white = look::paint({0.95f, 0.95f, 0.95f}, 0.2f, 0.1f);
    auto black = look::paint({0.08f, 0.08f, 0.09f}, 0.2f, 0.1f);
    const int squares = std::max(4, static_cast<int>(r.width / 0.6f));
    const float side = r.width / static_cast<float>(squares);
    for (int row = 0; row < 2; ++row) {
        for (int i = 0; i < squares; ++i) {
            const float x = -r.width * 0.5f + side * (static_cast<float>(i) + 0.5f);
            SceneObject& square = look::shape(
                "Chequer", primitives::plane({side, side}), (i + row) % 2 ? white : black,
                {x, 0.013f, (static_cast<float>(row) - 0.5f) * side}, &race);
            noShadows(square);
        }
    }
    for (float x : {-r.width * 0.5f - 0.3f, r.width * 0.5f + 0.3f}) {
        look::shape("Post", primitives::cylinder(0.12f, 3.2f, 12), looks.steel, {x, 1.6f, 0.0f},
                    &race);
    }
    look::shape("Banner", primitives::box({r.width + 0.6f, 0.6f, 0.1f}), white, {0.0f, 3.0f, 0.0f},
                &race);

    SceneObject* barrier = nullptr;
    if (r.barrier) {
        HurdleData gate;
        gate.model = HurdleModel::BARRIER;
        gate.size = {r.width, 1.0f, 0.4f};
        gate.counting = false;
        gate.pose.position = {0.0f, 0.0f, 0.6f};
        barrier = &buildHurdle(gate, race);
        barrier->setName("StartBarrier");
    }
    SceneObject& line = SceneObject::create("FinishLine", &race);
    triggerBox(line, {r.width, 2.0f, 1.0f}, {0.0f, 1.0f, 0.0f});
    SceneObject& cylinder =
        look::shape("LineMarker", primitives::cylinder(r.width * 0.5f, 0.2f, 32),
                    look::glow({1.0f, 1.0f, 1.0f}, 0.2f), {0.0f, 0.1f, 0.0f}, &line);
    noShadows(cylinder);
    line.addComponent<game::FinishLineController>(
        [&](game::FinishLineController& f) { f.cylinder = cylinder; });
    line.addComponent<game::FinishPointMechanism>(
        [&](game::FinishPointMechanism& m) { m.hurdle = barrier; });
    SceneObject& checker = SceneObject::create("DirectionChecker", &race);
    checker.transform().setLocalPosition({0.0f, 0.0f, -r.checkerDistance});
    triggerBox(checker, {r.width, 2.0f, 1.0f}, {0.0f, 1.0f, 0.0f});
    checker.addComponent<game::FinishPointMechanism>([&](game::FinishPointMechanism& m) {
        m.isfinishLineCorectChecker = true;
        m.hurdle = barrier;
    });
    return race;
}

// [SECTION] Props and mechanisms

void buildCoin(const CoinData& c, SceneObject& parent, const Looks& looks) {
    Pose raised = c.pose;
    raised.position.y += kCoinHeight;
    SceneObject& coin = child("Coin", parent, raised);
    SceneObject& face = look::shape("Face", primitives::cylinder(0.42f, 0.08f, 28), looks.gold,
                                    glm::vec3(0.0f), &coin);
    face.transform().setLocalEulerAngles({90.0f, 0.0f, 0.0f});
    coin.setLayer(engine::Physics::kIgnoreRaycastLayer);
    coin.addComponent<engine::SphereCollider>([](engine::SphereCollider& s) {
        s.radius = 0.9f;
        s.isTrigger = true;
    });
    coin.addComponent<game::Spinner>();
    coin.addComponent<game::CoinCollector>();
}

void buildCrate(const CrateData& c, SceneObject& parent, const Looks& looks) {
    SceneObject& crate = child("Crate", parent, c.pose);
    look::shape("Box", primitives::box(c.size, 1.0f), looks.crate, glm::vec3(0.0f), &crate);
    solidBox(crate, c.size, glm::vec3(0.0f));
    crate.addComponent<engine::RigidBody>([&](engine::RigidBody& r) { r.mass = c.mass; });
    crate.addComponent<game::CrateController>();
}

SceneObject& buildCarLift(const CarLiftData& l, SceneObject& parent, const Looks& looks) {
    SceneObject& lift = child(l.id.empty() ? "CarLift" : l.id, parent, l.pose);
    // A thin deck the car rolls onto and off again from standstill; it takes the car only once
    // the body is well onto it.
    const glm::vec3 deck(l.size.x, 0.1f, l.size.y);
    look::shape("Deck", primitives::box(deck, 1.0f), looks.steel, {0.0f, deck.y * 0.5f, 0.0f},
                &lift);
    auto stripes = look::paint({0.95f, 0.75f, 0.1f}, 0.3f, 0.2f);
    for (float x : {-l.size.x * 0.5f, l.size.x * 0.5f}) {
        look::shape("Rail", primitives::box({0.12f, 0.12f, l.size.y}), stripes,
                    {x, deck.y + 0.06f, 0.0f}, &lift);
    }
    kinematicBody(lift);
    solidBox(lift, deck, {0.0f, deck.y * 0.5f, 0.0f});
    triggerBox(lift, {l.size.x - 0.6f, 1.5f, l.size.y - 2.4f}, {0.0f, deck.y + 0.75f, 0.0f});
    auto& carLift = lift.addComponent<game::CarLift>();
    engine::Ref<game::CarLift> liftRef(&carLift);
    lift.addComponent<platform::Tween>([&](platform::Tween& t) {
        t.config = l.tween;
        t.onComplete.push_back([liftRef](platform::TweenDirection) {
            if (liftRef) {
                liftRef->ResetVehicle();
            }
        });
    });
    return lift;
}

SceneObject& buildShuttle(const ShuttleData& s, SceneObject& parent) {
    SceneObject& shuttle = child(s.id.empty() ? "Shuttle" : s.id, parent, s.pose);
    SceneObject& target = child((s.id.empty() ? "Shuttle" : s.id) + "Target", parent);
    target.transform().setLocalPosition(s.target);
    if (s.hurdle) {
        HurdleData block;
        block.model = HurdleModel::BLOCK;
        block.size = s.size;
        block.color = s.color;
        look::buildHurdleModel(block, shuttle);
        solidBox(shuttle, s.size, {0.0f, s.size.y * 0.5f, 0.0f});
        shuttle.addComponent<game::HurdleCollider>();
    } else {
        look::shape("Platform", primitives::box(s.size, 1.0f), look::paint(s.color, 0.4f, 0.3f),
                    {0.0f, s.size.y * 0.5f, 0.0f}, &shuttle);
        solidBox(shuttle, s.size, {0.0f, s.size.y * 0.5f, 0.0f});
    }
    kinematicBody(shuttle);
    shuttle.addComponent<game::MoveRepeatedly>([&](game::MoveRepeatedly& m) {
        m.targetPoint = target;
        m.WaitTime = s.waitTime;
        m.MoveSpeed = s.moveSpeed;
    });
    return shuttle;
}

SceneObject& buildExplosive(const ExplosiveData& e, SceneObject& parent, const Looks& looks) {
    SceneObject& pile = child(e.id, parent, e.pose);
    std::vector<engine::Ref<SceneObject>> parts;
    for (int i = 0; i < e.parts; ++i) {
        const float angle =
            glm::radians(360.0f * static_cast<float>(i) / static_cast<float>(e.parts));
        const glm::vec3 at(std::cos(angle) * 0.7f, 0.45f + 0.9f * static_cast<float>(i % 2),
                           std::sin(angle) * 0.7f);
        SceneObject& barrel =
            look::shape("Barrel", primitives::cylinder(0.3f, 0.88f, 16), looks.barrel, at, &pile);
        solidBox(barrel, {0.6f, 0.88f, 0.6f}, glm::vec3(0.0f));
        barrel.addComponent<engine::RigidBody>([](engine::RigidBody& r) {
            r.mass = 25.0f;
            r.isKinematic = false;
        });
        parts.emplace_back(&barrel);
    }
    // A hazard sign on the pile, gone with the blast.
    SceneObject& sign =
        look::shape("HazardSign", primitives::box({0.7f, 0.7f, 0.05f}),
                    look::paint({1.0f, 0.8f, 0.1f}, 0.3f, 0.2f), {0.0f, 2.3f, 0.0f}, &pile);
    sign.transform().setLocalEulerAngles({0.0f, 0.0f, 45.0f});
    SceneObject& blast = SceneObject::create("Blast", &pile);
    blast.transform().setLocalPosition({0.0f, 1.0f, 0.0f});
    sparks(blast, {1.0f, 0.55f, 0.1f, 1.0f}, {0.35f, 0.32f, 0.3f, 0.8f}, 120, 9.0f);
    blast.addComponent<engine::AudioSource>(
        [](engine::AudioSource& a) { a.clip = content::SoundClips::get(content::Sound::CRASH); });
    blast.setActive(false);
    pile.addComponent<game::ExplosionController>([&](game::ExplosionController& x) {
        x.partsToExplode = parts;
        x.partsToDeactive = {&sign};
        x.particle = blast;
    });
    return pile;
}

/// A faint square on the ground marking an area that reacts to the car.
SceneObject& buildArea(const AreaData& a, const char* fallbackName, SceneObject& parent,
                       const std::shared_ptr<engine::Material>& mat) {
    SceneObject& area = child(a.id.empty() ? fallbackName : a.id, parent, a.pose);
    if (mat) {
        decal("Mark", {a.size.x, a.size.z}, mat, area, 0.015f);
    }
    triggerBox(area, a.size, {0.0f, a.size.y * 0.5f, 0.0f});
    return area;
}

SceneObject& buildTriggerArea(const TriggerData& t, SceneObject& parent) {
    SceneObject& area = child(t.id.empty() ? "Trigger" : t.id, parent, t.pose);
    triggerBox(area, t.size, {0.0f, t.size.y * 0.5f, 0.0f});
    return area;
}

/// Wires a trigger's area to the object its data names (built by then, whatever its kind).
void wireTrigger(const TriggerData& t, SceneObject& area, const ObjectsById& objects) {
    const auto found = objects.find(t.objectId);
    engine::Ref<SceneObject> target(found == objects.end() ? nullptr : found->second);
    const TriggerActionKind action = t.action;
    area.addComponent<game::TriggerEvent>([&](game::TriggerEvent& e) {
        e.Tag = t.tag;
        e.OnTriggerEvent.addListener([target, action] {
            if (!target) {
                return;
            }
            switch (action) {
                case TriggerActionKind::EXPLODE:
                    if (auto* x = target->getComponent<game::ExplosionController>()) {
                        x->Explode();
                    }
                    break;
                case TriggerActionKind::ACTIVATE:
                    target->setActive(true);
                    break;
                case TriggerActionKind::DEACTIVATE:
                    target->setActive(false);
                    break;
            }
        });
    });
}

// [SECTION] One level

/// Every object of a level with an id, for its triggers to act on.
class LevelObjects {
public:
    void add(const std::string& id, SceneObject& object) {
        if (!id.empty()) {
            m_byId[id] = &object;
        }
    }
    const ObjectsById& byId() const { return m_byId; }

private:
    ObjectsById m_byId;
};

/// The checkpoints and bays, then their chain: each points to the next (the finish to its
/// effect) and to the bay it targets, whatever order the file lists them in.
void buildCheckPointChain(const LevelData& data, SceneObject& root, const Looks& looks,
                          LevelObjects& objects) {
    SceneObject& checkpoints = SceneObject::create("CheckPoints", &root);
    std::map<std::string, SceneObject*> points;
    for (const CheckPointData& c : data.checkpoints) {
        points[c.id] = &buildCheckPoint(c, checkpoints, looks);
        objects.add(c.id, *points[c.id]);
    }
    SceneObject& bays = SceneObject::create("Bays", &root);
    for (const BayData& b : data.bays) {
        points[b.id] = &buildBay(b, bays, looks);
        objects.add(b.id, *points[b.id]);
    }
    for (const CheckPointData& c : data.checkpoints) {
        auto* point = points[c.id]->getComponent<game::CheckPoint>();
        if (c.isFinishPoint) {
            point->nextPoint = buildFinishEffect(checkpoints, c.pose);
        } else if (!c.nextPoint.empty()) {
            point->nextPoint = points[c.nextPoint];
        }
        if (!c.target.empty()) {
            point->target = points[c.target];
        }
    }
}

void buildProps(const LevelData& data, SceneObject& props, const Looks& looks,
                LevelObjects& objects) {
    for (const CoinData& c : data.coins) {
        buildCoin(c, props, looks);
    }
    for (const CrateData& c : data.crates) {
        buildCrate(c, props, looks);
    }
    for (const CarLiftData& l : data.carLifts) {
        objects.add(l.id, buildCarLift(l, props, looks));
    }
    for (const ShuttleData& s : data.shuttles) {
        objects.add(s.id, buildShuttle(s, props));
    }
    for (const ExplosiveData& e : data.explosives) {
        objects.add(e.id, buildExplosive(e, props, looks));
    }
}

/// The areas that react to the car: reset spots, start hints, reverse-parking hints.
void buildAreas(const LevelData& data, SceneObject& props, const Looks& looks,
                LevelObjects& objects) {
    for (const AreaData& a : data.resetTriggers) {
        SceneObject& spot = buildArea(a, "ResetSpot", props, nullptr);
        spot.addComponent<game::ResetbuttonOntriger>();
        objects.add(a.id, spot);
    }
    for (const AreaData& a : data.startHiders) {
        SceneObject& hider = buildArea(a, "StartHint", props, looks.hint);
        hider.addComponent<game::StartHider>();
        objects.add(a.id, hider);
    }
    for (const AreaData& a : data.reverseHints) {
        SceneObject& hint = buildArea(a, "ReverseHint", props, nullptr);
        hint.addComponent<game::ReverseParkInfo>();
        hint.setActive(false);  // a trigger switches it on
        objects.add(a.id, hint);
    }
}

/// Every trigger's area first, then their wiring: a trigger may act on one listed after it.
void buildTriggers(const LevelData& data, SceneObject& props, LevelObjects& objects) {
    std::vector<SceneObject*> areas;
    for (const TriggerData& t : data.triggers) {
        areas.push_back(&buildTriggerArea(t, props));
        objects.add(t.id, *areas.back());
    }
    for (std::size_t i = 0; i < data.triggers.size(); ++i) {
        wireTrigger(data.triggers[i], *areas[i], objects.byId());
    }
}

game::Level& buildLevel(const LevelData& data, int number, SceneObject& parent,
                        const Looks& looks) {
    SceneObject& root = SceneObject::create("Level" + std::to_string(number), &parent);
    root.setActive(false);  // the level holder wakes the one in play
    LevelObjects objects;

    SceneObject& start = child("StartPoint", root, data.start);
    // A painted start box where the car stands.
    decal("StartBox", {3.0f, 5.4f}, looks.hint, start);
    buildCheckPointChain(data, root, looks, objects);
    SceneObject& hurdles = SceneObject::create("Hurdles", &root);
    for (const HurdleData& h : data.hurdles) {
        objects.add(h.id, buildHurdle(h, hurdles));
    }
    for (const RaceLineData& r : data.raceLines) {
        objects.add(r.id, buildRaceLine(r, root, looks));
    }
    SceneObject& props = SceneObject::create("Props", &root);
    buildProps(data, props, looks, objects);
    buildAreas(data, props, looks, objects);
    buildTriggers(data, props, objects);

    root.addComponent<game::LevelRoute>([&](game::LevelRoute& r) {
        r.points = data.route;
        r.arriveRadius = data.routeArriveRadius;
    });
    return root.addComponent<game::Level>([&](game::Level& l) {
        l.LastKnownPosition = start;
        l.isTimedMission = data.isTimedMission;
        l.isSurvivalMission = data.isSurvivalMission;
        l.time = data.time;
        l.isReversLevel = data.isReversLevel;
        l.levelTutorialState = data.levelTutorialState;
    });
}

// [SECTION] Scene-wide objects

void applyLighting(const LightingData& l) {
    engine::RenderSettings& rs = engine::RenderSettings::current();
    rs = engine::RenderSettings{};
    rs.skyTopColor = l.skyTop;
    rs.skyHorizonColor = l.skyHorizon;
    rs.fogColor = l.fogColor;
    rs.fogStart = l.fogStart;
    rs.fogEnd = l.fogEnd;
    rs.ambientSkyColor = l.ambientSky;
    rs.ambientGroundColor = l.ambientGround;
    SceneObject& sun = SceneObject::create("Sun");
    sun.transform().lookAt(l.sunDirection);
    sun.addComponent<engine::Light>([&](engine::Light& light) {
        light.color = l.sunColor;
        light.intensity = l.sunIntensity;
    });
}

SceneObject& buildCameras() {
    SceneObject& main = SceneObject::create("Main Camera");
    main.setTag("MainCamera");
    main.addComponent<engine::Camera>([](engine::Camera& c) {
        c.fieldOfView = 55.0f;
        c.farClipPlane = 600.0f;
    });
    main.addComponent<platform::ChaseCamera>([](platform::ChaseCamera& c) {
        c.distance = 7.2f;
        c.height = 3.0f;
    });
    main.addComponent<engine::AudioListener>();
    return main;
}

/// The wreck camera: circles the hurdle that ended the run; inactive until then.
SceneObject& buildKilledCam() {
    SceneObject& cam = SceneObject::create("KilledCam");
    cam.addComponent<engine::Camera>([](engine::Camera& c) {
        c.fieldOfView = 50.0f;
        c.depth = 2.0f;
    });
    cam.addComponent<game::OrbitCameraMenu>([](game::OrbitCameraMenu& o) {
        o.distance = 9.0f;
        o.autoRotateOn = true;
        o.autoRotateSpeed = 0.4f;
        o.rotationXAxis = 25.0f;
        o.yMinLimit = 5.0f;
        o.yMaxLimit = 70.0f;
        o.collision = true;
    });
    cam.setActive(false);
    return cam;
}

SceneObject& buildArrow() {
    SceneObject& arrow = SceneObject::create("DirectionArrow");
    auto mat = look::paint({0.2f, 0.9f, 0.35f}, 0.6f, 0.4f);
    mat->emissionColor = glm::vec3(0.12f, 0.55f, 0.18f);
    mat->enableKeyword("_EMISSION");
    // A flat arrow pointing along +Z, leaning back so that the camera behind the car sees its
    // face; the arrow's own object keeps level, turned towards the target.
    SceneObject& model = SceneObject::create("Model", &arrow);
    model.transform().setLocalEulerAngles({-kArrowLean, 0.0f, 0.0f});
    look::shape("Shaft", primitives::box({0.3f, 0.06f, 0.7f}), mat, {0.0f, 0.0f, -0.35f}, &model);
    SceneObject& head = look::shape("Head", primitives::cone(0.55f, 0.0f, 0.75f, 4), mat,
                                    {0.0f, 0.0f, 0.0f}, &model);
    head.transform().setLocalEulerAngles({90.0f, 0.0f, 0.0f});
    head.transform().setLocalScale({1.0f, 1.0f, 0.12f});  // flattened to a triangle
    arrow.addComponent<game::ArrowMount>();
    arrow.addComponent<game::Helper>(
        [](game::Helper& h) { h.DistanceToHide = kArrowHideDistance; });
    return arrow;
}

void buildCheckPointController() {
    SceneObject& checkPoints = SceneObject::create("CheckPointController");
    auto& pickSound = checkPoints.addComponent<engine::AudioSource>([](engine::AudioSource& a) {
        a.clip = content::SoundClips::get(content::Sound::COIN);
        a.playOnAwake = false;
    });
    checkPoints.addComponent<game::CheckPointController>(
        [&](game::CheckPointController& c) { c.pickAudioSource = pickSound; });
}

/// What the interface tells of the level about to wake; nothing when none is in play.
LevelHudOptions hudOptionsFor(const LevelData* inPlay) {
    LevelHudOptions hud;
    if (inPlay) {
        hud.missionTitle = inPlay->title;
        hud.timeLimit = inPlay->isTimedMission ? inPlay->time : 0.0f;
        hud.survival = inPlay->isSurvivalMission;
    }
    return hud;
}

SceneObject& buildCoinsAnim() {
    SceneObject& effect = SceneObject::create("CoinsAnim");
    sparks(effect, {1.0f, 0.85f, 0.2f, 1.0f}, {1.0f, 1.0f, 0.7f, 1.0f}, 30, 3.5f);
    effect.addComponent<engine::AudioSource>(
        [](engine::AudioSource& a) { a.clip = content::SoundClips::get(content::Sound::COIN); });
    effect.setActive(false);
    return effect;
}

game::VehicleSpawner& buildSpawner(const LevelFile& file, SceneObject& killedCam,
                                   std::shared_ptr<engine::Material> floorMat) {
    SceneObject& spawnerObject = SceneObject::create("VehicleSpawner");
    SceneObject& propsRoot = SceneObject::create("DashboardProps");
    std::vector<engine::Ref<SceneObject>> props;
    for (const DashboardPropData& p : file.environment.dashboardProps) {
        SceneObject& prop = SceneObject::create("Prop", &propsRoot);
        look::buildDashboardProp(p, prop);
        prop.addComponent<DashboardMount>();
        prop.setActive(false);
        props.emplace_back(&prop);
    }
    std::vector<std::shared_ptr<engine::Texture>> floors;
    for (content::FloorKind kind : file.environment.floorTextures) {
        floors.push_back(content::FloorKinds::texture(kind));
    }
    std::vector<engine::Template> cars;
    const platform::VehicleCatalogLoad catalog =
        platform::VehicleCatalog::load(engine::Application::gameDataPath() / "vehicles.json");
    if (catalog.catalog) {
        cars = playerCarTemplates(*catalog.catalog);
    } else {
        engine::Log::error("Level scene " + file.scene + ": no cars to drive: " + catalog.error);
    }
    return spawnerObject.addComponent<game::VehicleSpawner>([&](game::VehicleSpawner& s) {
        s.selectableVehicles = std::move(cars);
        s.killedCam = killedCam;
        s.floorMat = floorMat;
        s.floorTextures = std::move(floors);
        s.dashboardProps = std::move(props);
    });
}

}  // namespace

// [SECTION] The scene

LevelScene buildLevelScene(const LevelFile& file) {
    applyLighting(file.environment.lighting);
    SceneObject& environment = SceneObject::create("Environment");
    // The ground's material: the spawner retextures it for each level.
    const std::shared_ptr<engine::Material> floorMat = look::floorMaterial(file.environment);
    look::buildEnvironment(file.environment, floorMat, environment);

    SceneObject& mainCamera = buildCameras();
    SceneObject& killedCam = buildKilledCam();
    buildCheckPointController();
    buildArrow();
    SceneObject& coinsAnim = buildCoinsAnim();

    // What the interface and the level holder tell of the level about to wake.
    const int number = game::MConstants::CurrentLevelNumber;
    const LevelData* inPlay = number >= 1 && static_cast<std::size_t>(number) <= file.levels.size()
                                  ? &file.levels[static_cast<std::size_t>(number) - 1]
                                  : nullptr;

    buildLevelHud(SceneObject::create("Interface"), hudOptionsFor(inPlay));

    // The levels, then their holder: it wakes the level in play as the scene wakes.
    const Looks looks;
    SceneObject& levelsObject = SceneObject::create("Levels");
    std::vector<engine::Ref<game::Level>> levels;
    for (std::size_t i = 0; i < file.levels.size(); ++i) {
        levels.emplace_back(
            &buildLevel(file.levels[i], static_cast<int>(i) + 1, levelsObject, looks));
    }
    const std::int32_t laps =
        inPlay && !inPlay->raceLines.empty() ? inPlay->raceLines.front().laps : 2;
    auto& holder = levelsObject.addComponent<game::LevelsManager>([&](game::LevelsManager& m) {
        m.Levels = std::move(levels);
        m.coinsAnim = coinsAnim;
        m.currentLevelsNumbersOfLaps = laps;
    });
    game::VehicleSpawner& spawner = buildSpawner(file, killedCam, floorMat);

    LevelScene scene;
    scene.levels = holder;
    scene.spawner = spawner;
    scene.mainCamera = mainCamera;
    return scene;
}

LevelScene buildLevelScene(std::string_view sceneName) {
    const LevelFileLoad load = loadLevelFile(levelFilePath(sceneName), sceneName);
    if (!load.file) {
        return {};  // logged by the loader
    }
    return buildLevelScene(*load.file);
}

void registerLevelScenes(engine::SceneManager& scenes) {
    scenes.registerScene(std::string(kCarParkingSceneName), kCarParkingBuildIndex,
                         [](engine::Scene&) { buildLevelScene(kCarParkingSceneName); });
    scenes.registerScene(std::string(kCityParkingSceneName), kCityParkingBuildIndex,
                         [](engine::Scene&) { buildLevelScene(kCityParkingSceneName); });
}

}  // namespace scenes
