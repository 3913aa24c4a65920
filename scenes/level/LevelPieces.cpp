// scenes/level/LevelPieces.cpp
// [SECTION] Helpers
// [SECTION] Checkpoints
// [SECTION] Hurdles, bays and race lines
// [SECTION] Props and mechanisms
#include "scenes/level/LevelPieces.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "content/SoundClips.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Primitives.h"
#include "engine/render/ProceduralTextures.h"
#include "game/fx/RotateGO.h"
#include "game/fx/Rotator.h"
#include "game/level/CarLift.h"
#include "game/level/CheckPoint.h"
#include "game/level/CoinCollector.h"
#include "game/level/CrateController.h"
#include "game/level/ExplosionController.h"
#include "game/level/FinishLineController.h"
#include "game/level/FinishPointMechanism.h"
#include "game/level/HurdleCollider.h"
#include "game/level/LapHalfwayMark.h"
#include "game/level/ModernFinish.h"
#include "game/level/ModernHurdles.h"
#include "game/level/MoveRepeatedly.h"
#include "game/level/ParkingBlink.h"
#include "game/level/TriggerEvent.h"
#include "game/level/TriggerStayCallBack.h"
#include "game/vehicle/BrakeZone.h"
#include "game/vehicle/BrakeZonesContainer.h"
#include "platform/tween/Tween.h"
#include "scenes/level/LevelLook.h"

namespace scenes::pieces {

// [SECTION] Helpers

namespace {

using engine::SceneObject;
namespace primitives = engine::primitives;

// Half of this lifts a checkpoint's object and is taken off again in its collider centres, so
// changing it alters the beacon's height while the trigger stays where it was over the ground.
constexpr float kTriggerHeight = 3.0f;  // m: volumes reach this high above the ground
constexpr float kCoinHeight = 0.8f;     // m: a coin floats this high
constexpr float kPickupTurn = 120.0f;   // degrees per s: coins and markers turn briskly

/// A trigger volume on `object`, kept out of the camera's wall test.
engine::BoxCollider& triggerBox(SceneObject& object, const glm::vec3& size,
                                const glm::vec3& centre) {
    // The layer belongs to the object, not to the collider: whatever else sits on the same object
    // shares it, such as the solid deck of a car lift.
    object.setLayer(engine::Physics::kIgnoreRaycastLayer);
    return object.addComponent<engine::BoxCollider>([&](engine::BoxCollider& b) {
        b.size = size;
        b.center = centre;
        b.isTrigger = true;
    });
}

// `centre` is in the object's own space. Objects whose origin is on the ground pass half their
// height, while crates and barrels, whose origin is the middle, pass zero.
engine::BoxCollider& solidBox(SceneObject& object, const glm::vec3& size, const glm::vec3& centre) {
    return object.addComponent<engine::BoxCollider>([&](engine::BoxCollider& b) {
        b.size = size;
        b.center = centre;
    });
}

// For solid things moved by their own component, the lift by its tween and the shuttle by
// MoveRepeatedly: a kinematic body is not pushed about by forces or by a car running into it.
engine::RigidBody& kinematicBody(SceneObject& object) {
    return object.addComponent<engine::RigidBody>([](engine::RigidBody& r) {
        r.isKinematic = true;
        r.useGravity = false;
    });
}

// Looks at the object's own renderer, not at its children, and does nothing when there is none.
void noShadows(SceneObject& object) {
    if (auto* renderer = object.getComponent<engine::MeshRenderer>()) {
        renderer->castShadows = false;
    }
}

}  // namespace

// The pose is local to `parent`. It is set before the caller adds components, so a builder that
// wants another height sets the local position again afterwards.
SceneObject& child(std::string name, SceneObject& parent, const Pose& pose) {
    SceneObject& object = SceneObject::create(std::move(name), &parent);
    look::place(object, pose);
    return object;
}

// `lift` is the height over the parent's origin. It must stay above zero on flat ground, or the
// plane and the ground share one depth and flicker.
SceneObject& decal(std::string name, const glm::vec2& size, std::shared_ptr<engine::Material> mat,
                   SceneObject& parent, float lift) {
    SceneObject& object = look::shape(std::move(name), primitives::plane(size), std::move(mat),
                                      {0, lift, 0}, &parent);
    noShadows(object);
    return object;
}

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

Looks::Looks()
    : waiting(look::glow({1.0f, 0.78f, 0.15f}, 0.3f)),
      next(look::glow({0.25f, 0.85f, 1.0f}, 0.38f)),
      finish(look::glow({0.3f, 1.0f, 0.45f}, 0.38f)),
      marker(look::paint({1.0f, 0.85f, 0.2f}, 0.6f, 0.5f)),
      bayLines([] {
          // Transparent, so that the ground shows between the painted lines of the texture.
          auto m = engine::Material::create("BayLines");
          m->texture = engine::ProceduralTextures::parkingBay();
          m->renderMode = engine::RenderMode::TRANSPARENT;
          m->smoothness = 0.1f;
          m->specular = 0.05f;
          // The emission colour is merely stored here: unlike bayGreen and gold, this material
          // does not enable "_EMISSION" when it is made.
          m->emissionColor = glm::vec3(0.9f, 0.9f, 0.6f);
          return m;
      }()),
      bayGreen([] {
          // Uses the same texture as bayLines, so swapping one for the other changes the colour of
          // a bay and leaves its outline in place.
          auto m = engine::Material::create("BayGreen");
          m->texture = engine::ProceduralTextures::parkingBay();
          m->renderMode = engine::RenderMode::TRANSPARENT;
          m->color = glm::vec4(0.3f, 1.0f, 0.4f, 1.0f);
          m->emissionColor = glm::vec3(0.2f, 0.9f, 0.3f);
          m->enableKeyword("_EMISSION");
          return m;
      }()),
      gold([] {
          auto m = look::paint({1.0f, 0.78f, 0.12f}, 0.85f, 0.9f);
          m->emissionColor = glm::vec3(0.35f, 0.25f, 0.02f);
          m->enableKeyword("_EMISSION");
          return m;
      }()),
      steel(look::paint({0.42f, 0.45f, 0.5f}, 0.6f, 0.5f)),
      crate(look::paint({0.62f, 0.43f, 0.22f}, 0.15f, 0.05f)),
      barrel(look::paint({0.85f, 0.16f, 0.1f}, 0.5f, 0.4f)),
      hint(look::glow({1.0f, 1.0f, 1.0f}, 0.22f)) {}

// Puts trigger, beacon and CheckPoint on one object, with the turning marker as its child. Just a
// start point begins with its collider and beacon enabled; the others are built complete but
// switched off, while their objects stay active.
SceneObject& buildCheckPoint(const CheckPointData& c, SceneObject& parent, const Looks& looks) {
    // The object sits at the beacon's middle: the chain and the arrow see its position.
    Pose raised = c.pose;
    // With a pose on the ground at y = 0 the object stands at 1.5, and the 3 m beacon, centred on
    // it, reaches from 0 to 3.
    raised.position.y += kTriggerHeight * 0.5f;
    SceneObject& object = child(c.id, parent, raised);
    object.setLayer(engine::Physics::kIgnoreRaycastLayer);
    const bool open = c.isStartPoint;
    std::shared_ptr<engine::Mesh> beacon;
    if (c.shape.kind == ShapeKind::SPHERE) {
        beacon = primitives::cylinder(c.shape.radius, kTriggerHeight, 32);
        auto& sphere = object.addComponent<engine::SphereCollider>([&](engine::SphereCollider& s) {
            s.radius = c.shape.radius;
            // Takes the lift of the object back out: 0.6 - 1.5 = -0.9, which is 0.6 m above the
            // pose.
            s.center = {0.0f, 0.6f - kTriggerHeight * 0.5f, 0.0f};  // around the car's body
            s.isTrigger = true;
        });
        sphere.setEnabled(open);
    } else {
        // The beacon has the trigger's width and depth but the common height, so its footprint
        // shows where the trigger is even when the trigger is lower.
        beacon = primitives::box({c.shape.size.x, kTriggerHeight, c.shape.size.z});
        auto& box = object.addComponent<engine::BoxCollider>([&](engine::BoxCollider& b) {
            b.size = c.shape.size;
            // Keeps the foot of the box at the pose's height. For a size.y of 2 the centre is (2 -
            // 3) / 2 = -0.5; from the object's 1.5 that is 1.0, so the box spans 0 to 2.
            b.center = {0.0f, (c.shape.size.y - kTriggerHeight) * 0.5f, 0.0f};
            b.isTrigger = true;
        });
        box.setEnabled(open);
    }
    auto& renderer = object.addComponent<engine::MeshRenderer>([&](engine::MeshRenderer& r) {
        r.mesh = beacon;
        // The finish look wins over the open one, so a checkpoint that is both start and finish
        // shows the finish colour.
        r.setMaterial(c.isFinishPoint ? looks.finish : (open ? looks.next : looks.waiting));
        r.castShadows = false;
        r.receiveShadows = false;
    });
    renderer.setEnabled(open);
    // A marker turning above the beacon, hidden while the car is inside.
    SceneObject& pick = look::shape("Marker", primitives::cone(0.45f, 0.0f, 0.7f, 4),
                                    c.isFinishPoint ? looks.finish : looks.marker,
                                    {0.0f, kTriggerHeight * 0.5f + 0.8f, 0.0f}, &object);
    // The half turn about X stands the cone on its head. Its origin is 2.3 m above the object, so
    // 3.8 m above the checkpoint's pose.
    pick.transform().setLocalEulerAngles({180.0f, 45.0f, 0.0f});
    pick.addComponent<game::RotateGO>([](game::RotateGO& r) { r.speed = kPickupTurn; });
    object.addComponent<game::CheckPoint>([&](game::CheckPoint& p) {
        p.isStartPoint = c.isStartPoint;
        p.isFinishPoint = c.isFinishPoint;
        // Has to follow the same rule as the renderer's first material, or a finish point would
        // lose its colour when this one is applied.
        p.nextMaterial = c.isFinishPoint ? looks.finish : looks.next;
        p.meshPick = pick;
    });
    return object;
}

// Builds the sparks and the jingle together on one object and leaves it inactive. The caller gets
// it back to activate when the finish is reached.
SceneObject& buildFinishEffect(SceneObject& parent, const Pose& at) {
    SceneObject& effect = child("FinishEffect", parent, at);
    // Replaces the position that child() has just set, 1.5 m higher, and leaves the heading as it
    // was.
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
    // The model comes first: its returned size shapes the collider, and the renderers it creates
    // are the ones ModernHurdles collects below. The model stands on y = 0, so the box is centred
    // at half its height.
    const glm::vec3 size = look::buildHurdleModel(h, object);
    solidBox(object, size, {0.0f, size.y * 0.5f, 0.0f});
    // The two flags are independent: a city hurdle flashes on contact and counts the hit.
    if (h.modern) {
        object.addComponent<game::ModernHurdles>([&](game::ModernHurdles& m) {
            // Searches the whole object because a model may be one renderer on the hurdle itself
            // or several on its children. Parts added after this point would not be in the list.
            for (engine::MeshRenderer* r : object.getComponentsInChildren<engine::MeshRenderer>()) {
                m.MeshRenderer.emplace_back(r);
            }
        });
    }
    if (h.counting) {
        object.addComponent<game::HurdleCollider>();
    }
    return object;
}

// The bay object carries the outline, ModernFinish and, when it blinks, a trigger over its whole
// area. Three child objects carry the sensors, each telling the same ModernFinish which side it
// stands for.
SceneObject& buildBay(const BayData& b, SceneObject& parent, const Looks& looks) {
    SceneObject& bay = child(b.id, parent, b.pose);
    // The outline is the bay's own renderer: ModernFinish glows it, ParkingBlink flashes it.
    auto& outline = bay.addComponent<engine::MeshRenderer>([&](engine::MeshRenderer& r) {
        // The plane is 6 cm wider than the bay on each side; the length is the bay's own.
        r.mesh = primitives::plane({b.size.x + 0.12f, b.size.y});
        r.setMaterial(looks.bayLines);
        r.castShadows = false;
    });
    // Lifts the outline 12 mm off the ground against flicker. The sensors and the blink trigger
    // hang on the same object and rise with it.
    bay.transform().setLocalPosition(b.pose.position + glm::vec3(0.0f, 0.012f, 0.0f));
    auto& finish = bay.addComponent<game::ModernFinish>(
        [&](game::ModernFinish& f) { f.MeshRenderer = outline; });
    if (b.blink) {
        // Covers the full bay up to 2 m, so it can be touched long before the three sensors are.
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
    // A bay 5.5 m long has halfL 2.75, and 2.75 - 1.0 = 1.75 is taken. At 6 m the inset would give
    // 2.0, so the reach of 1.8 holds. Without that limit a long bay would put the sensor beyond
    // the nose of a centred car.
    const float front = std::min(halfL - kFrontInset, kFrontReach);
    struct Sensor {
        const char* name;
        game::TriggerSide side;
        glm::vec3 centre;
        glm::vec3 size;
    };
    // A side sensor spans 0.55 to 0.95 m from the centre line. A car 1.8 m wide reaches 0.9, so it
    // may stand 0.9 - 0.55 = 0.35 m off centre before one side loses touch. With length halfL they
    // cover the middle half of the bay.
    const Sensor sensors[] = {
        {"RightSensor", game::TriggerSide::Right, {kSideOffset, 0.8f, 0.0f}, {0.4f, 1.2f, halfL}},
        {"LeftSensor", game::TriggerSide::Left, {-kSideOffset, 0.8f, 0.0f}, {0.4f, 1.2f, halfL}},
        {"FrontSensor", game::TriggerSide::Front, {0.0f, 0.8f, front}, {1.0f, 1.2f, 0.6f}},
    };
    for (const Sensor& s : sensors) {
        // One object per sensor, since each TriggerStayCallBack holds a single side and has to
        // have a collider of its own.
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

namespace {

// The route's point farthest from the line, as wide as the track: every lap passes it.
void buildLapHalfwayMark(const RaceLineData& r, const WaypointsData& route,
                         game::FinishLineController& line, SceneObject& parent) {
    // The route must have at least one point, as the result is dereferenced below; buildRaceLine
    // checks this before the call. Of equally far points the first is taken. Distances are
    // straight lines from the race line, not lengths along the route.
    const auto farthest = std::max_element(
        route.points.begin(), route.points.end(), [&](const glm::vec3& a, const glm::vec3& b) {
            return glm::distance(a, r.pose.position) < glm::distance(b, r.pose.position);
        });
    Pose at;
    at.position = *farthest;
    SceneObject& mark = child("LapHalfwayMark", parent, at);
    mark.setLayer(engine::Physics::kIgnoreRaycastLayer);
    mark.addComponent<engine::SphereCollider>([&](engine::SphereCollider& s) {
        // Half the track's width is the least radius, so that a car near the edge still touches
        // the mark: a width of 12 with a passRadius of 4 gives 6.
        s.radius = std::max(route.passRadius, r.width * 0.5f);
        s.isTrigger = true;
    });
    mark.addComponent<game::LapHalfwayMark>([&](game::LapHalfwayMark& m) { m.line = line; });
    // Tell the line about the mark only where a mark has been built. The mark holds a reference to
    // the line in return, so both halves of the link are made here.
    line.useHalfwayMark();
}

}  // namespace

// Everything visible hangs under the race object, whose X runs across the track and whose Z runs
// along it. The barrier is built before the two FinishPointMechanisms because both are given it;
// the halfway mark goes under `parent`, as route points are not relative to the line.
SceneObject& buildRaceLine(const RaceLineData& r, const WaypointsData& route, SceneObject& parent,
                           const Looks& looks) {
    SceneObject& race = child(r.id, parent, r.pose);
    // Painted chequers across the track and posts at both ends.
    auto white = look::paint({0.95f, 0.95f, 0.95f}, 0.2f, 0.1f);
    auto black = look::paint({0.08f, 0.08f, 0.09f}, 0.2f, 0.1f);
    // The count is rounded down and the side then worked out from it, so whole squares fill the
    // width exactly. A width of 10 gives 16 squares of 0.625 m; a width of 2 would give 3, so the
    // minimum makes it 4 of 0.5 m.
    const int squares = std::max(4, static_cast<int>(r.width / 0.6f));
    const float side = r.width / static_cast<float>(squares);
    for (int row = 0; row < 2; ++row) {
        for (int i = 0; i < squares; ++i) {
            // Centre of square i, counted from the left edge: for a width of 10 the first lies at
            // -5 + 0.3125 = -4.6875. The two rows meet at z = 0, on the line itself.
            const float x = -r.width * 0.5f + side * (static_cast<float>(i) + 0.5f);
            SceneObject& square = look::shape(
                "Chequer", primitives::plane({side, side}), (i + row) % 2 ? white : black,
                {x, 0.013f, (static_cast<float>(row) - 0.5f) * side}, &race);
            noShadows(square);
        }
    }
    // The banner hangs high, above the chase camera's line to the car, so driving under it
    // never blinds the view.
    constexpr float kBannerHeight = 6.2f;  // m, to its middle
    // The posts stand 0.3 m outside the track, and the banner, 0.6 m wider than the track, ends at
    // their middles. They are 6.4 m tall and centred at 3.2, so their feet are on the ground.
    for (float x : {-r.width * 0.5f - 0.3f, r.width * 0.5f + 0.3f}) {
        look::shape("Post", primitives::cylinder(0.12f, kBannerHeight + 0.2f, 12), looks.steel,
                    {x, (kBannerHeight + 0.2f) * 0.5f, 0.0f}, &race);
    }
    look::shape("Banner", primitives::box({r.width + 0.6f, 0.6f, 0.1f}), white,
                {0.0f, kBannerHeight, 0.0f}, &race);

    // Stays null when the line has no barrier, and both mechanisms below are then given null.
    SceneObject* barrier = nullptr;
    if (r.barrier) {
        HurdleData gate;
        gate.model = HurdleModel::BARRIER;
        gate.size = {r.width, 1.0f, 0.4f};
        // Touching the start barrier is not to be counted as a hit, so it gets no HurdleCollider.
        gate.counting = false;
        // Local to the race object: 0.6 m past the line, on the side away from the direction
        // checker when checkerDistance is positive.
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
    // Kept as a reference because the halfway mark has to be tied to this very controller.
    auto& lineController = line.addComponent<game::FinishLineController>(
        [&](game::FinishLineController& f) { f.cylinder = cylinder; });
    // Without route points there is no farthest point to mark, and the line is never told to use
    // one.
    if (!route.points.empty()) {
        buildLapHalfwayMark(r, route, lineController, parent);
    }
    line.addComponent<game::FinishPointMechanism>(
        [&](game::FinishPointMechanism& m) { m.hurdle = barrier; });
    SceneObject& checker = SceneObject::create("DirectionChecker", &race);
    // A positive distance puts the checker on the line's -Z side, so a car driving towards +Z
    // crosses it before the line.
    checker.transform().setLocalPosition({0.0f, 0.0f, -r.checkerDistance});
    triggerBox(checker, {r.width, 2.0f, 1.0f}, {0.0f, 1.0f, 0.0f});
    checker.addComponent<game::FinishPointMechanism>([&](game::FinishPointMechanism& m) {
        // This flag is what tells the checker from the line's own mechanism; the component and the
        // barrier are the same for both.
        m.isfinishLineCorectChecker = true;
        m.hurdle = barrier;
    });
    return race;
}

// [SECTION] Props and mechanisms

void buildCoin(const CoinData& c, SceneObject& parent, const Looks& looks) {
    // Raises a copy, so the level data stays as it is.
    Pose raised = c.pose;
    raised.position.y += kCoinHeight;
    SceneObject& coin = child("Coin", parent, raised);
    SceneObject& face = look::shape("Face", primitives::cylinder(0.42f, 0.08f, 28), looks.gold,
                                    glm::vec3(0.0f), &coin);
    // Stands the disc on its edge. The tilt is on the child, so the coin object that RotateGO
    // turns keeps its own axes upright.
    face.transform().setLocalEulerAngles({90.0f, 0.0f, 0.0f});
    coin.setLayer(engine::Physics::kIgnoreRaycastLayer);
    coin.addComponent<engine::SphereCollider>([](engine::SphereCollider& s) {
        // More than twice the face's 0.42, so a car need not hit the coin squarely. From 0.8 m up
        // the sphere reaches just below the ground.
        s.radius = 0.9f;
        s.isTrigger = true;
    });
    coin.addComponent<game::RotateGO>([](game::RotateGO& r) { r.speed = kPickupTurn; });
    coin.addComponent<game::CoinCollector>();
}

// The pose is the middle of the box, not its foot as with hurdles: a crate 1 m tall rests on
// ground at y = 0 when its pose has y = 0.5. Its body is not set kinematic, so a car can push it.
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
    // The rails are centred on the deck's side edges and have no collider, so a car is not held in
    // by them.
    for (float x : {-l.size.x * 0.5f, l.size.x * 0.5f}) {
        look::shape("Rail", primitives::box({0.12f, 0.12f, l.size.y}), stripes,
                    {x, deck.y + 0.06f, 0.0f}, &lift);
    }
    kinematicBody(lift);
    solidBox(lift, deck, {0.0f, deck.y * 0.5f, 0.0f});
    // Smaller than the deck by 0.3 m at each side and 1.2 m at each end: a deck of 3 by 6 gives
    // 2.4 by 3.6. The deck must therefore be wider than 0.6 and longer than 2.4, or no volume is
    // left.
    triggerBox(lift, {l.size.x - 0.6f, 1.5f, l.size.y - 2.4f}, {0.0f, deck.y + 0.75f, 0.0f});
    auto& carLift = lift.addComponent<game::CarLift>();
    engine::Ref<game::CarLift> liftRef(&carLift);
    lift.addComponent<platform::Tween>([&](platform::Tween& t) {
        t.config = l.tween;
        // The direction is ignored, so ResetVehicle runs on completion whichever way the tween
        // went. The callback holds its own Ref and tests it, as it runs long after this function
        // has returned.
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
    // The target is a sibling under `parent`, not a child of the shuttle: as a child it would move
    // along and could never be reached.
    SceneObject& target = child((s.id.empty() ? "Shuttle" : s.id) + "Target", parent);
    target.transform().setLocalPosition(s.target);
    if (s.hurdle) {
        // A hurdle shuttle looks like a block hurdle and counts contacts; a plain one is a
        // platform without HurdleCollider. Both have their origin at the foot, hence the boxes
        // centred at half the height.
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

// Gathers barrels, a swinging sign and a dormant blast under one object and hands them to the
// ExplosionController at the end, since it needs references to all of them.
SceneObject& buildExplosive(const ExplosiveData& e, SceneObject& parent, const Looks& looks) {
    SceneObject& pile = child(e.id, parent, e.pose);
    std::vector<engine::Ref<SceneObject>> parts;
    // Barrels are spread evenly on a ring of 0.7 m, at two heights in turn. With 4 parts they
    // stand at 0, 90, 180 and 270 degrees, with middles at 0.45, 1.35, 0.45 and 1.35 m. With 0
    // parts the loop does not run and the list stays empty.
    for (int i = 0; i < e.parts; ++i) {
        const float angle =
            glm::radians(360.0f * static_cast<float>(i) / static_cast<float>(e.parts));
        const glm::vec3 at(std::cos(angle) * 0.7f, 0.45f + 0.9f * static_cast<float>(i % 2),
                           std::sin(angle) * 0.7f);
        SceneObject& barrel =
            look::shape("Barrel", primitives::cylinder(0.3f, 0.88f, 16), looks.barrel, at, &pile);
        // A square box around the round barrel: 0.6 is twice its radius.
        solidBox(barrel, {0.6f, 0.88f, 0.6f}, glm::vec3(0.0f));
        barrel.addComponent<engine::RigidBody>([](engine::RigidBody& r) {
            r.mass = 25.0f;
            r.isKinematic = false;
        });
        parts.emplace_back(&barrel);
    }
    // A hazard sign swinging on a cord from a post's arm over the pile, all gone with the blast.
    const auto iron = look::paint({0.25f, 0.25f, 0.27f}, 0.4f, 0.3f);
    SceneObject& post = look::shape("SignPost", primitives::box({0.08f, 3.45f, 0.08f}), iron,
                                    {0.0f, 1.725f, 0.0f}, &pile);
    // A child of the post, whose origin is its middle: 1.725 + 1.695 puts the arm at 3.42 m, just
    // under the post's top.
    look::shape("Arm", primitives::box({0.9f, 0.06f, 0.06f}), iron, {0.42f, 1.695f, 0.0f}, &post);
    // Hangs from the pile rather than from the post, at the arm's outer end. Cord and sign are its
    // children, placed below its origin, so they swing about that point as one.
    SceneObject& hook = child("SignHook", pile, Pose{{0.8f, 3.4f, 0.0f}, 0.0f});
    hook.addComponent<game::Rotator>([](game::Rotator& r) {
        r._Angle = 12.0f;
        r._Period = 0.3f;  // a swing to and fro in about 1.9 s
    });
    look::shape("Cord", primitives::box({0.02f, 0.42f, 0.02f}), iron, {0.0f, -0.21f, 0.0f}, &hook);
    SceneObject& sign =
        look::shape("HazardSign", primitives::box({0.7f, 0.7f, 0.05f}),
                    look::paint({1.0f, 0.8f, 0.1f}, 0.3f, 0.2f), {0.0f, -0.9f, 0.0f}, &hook);
    // Stands the square on a corner. Half its diagonal is about 0.495, so the upper corner comes
    // to -0.9 + 0.495 = -0.405 and meets the cord, which ends at -0.42.
    sign.transform().setLocalEulerAngles({0.0f, 0.0f, 45.0f});
    SceneObject& blast = SceneObject::create("Blast", &pile);
    blast.transform().setLocalPosition({0.0f, 1.0f, 0.0f});
    sparks(blast, {1.0f, 0.55f, 0.1f, 1.0f}, {0.35f, 0.32f, 0.3f, 0.8f}, 120, 9.0f);
    blast.addComponent<engine::AudioSource>(
        [](engine::AudioSource& a) { a.clip = content::SoundClips::get(content::Sound::CRASH); });
    // Switched off once it is complete; the controller gets it as its particle.
    blast.setActive(false);
    pile.addComponent<game::ExplosionController>([&](game::ExplosionController& x) {
        x.partsToExplode = parts;
        // The arm goes with the post, and cord and sign with the hook, so these two entries cover
        // the whole sign.
        x.partsToDeactive = {&post, &hook};
        x.particle = blast;
    });
    return pile;
}

SceneObject& buildArea(const AreaData& a, const char* fallbackName, SceneObject& parent,
                       const std::shared_ptr<engine::Material>& mat) {
    // `fallbackName` is used when the id is empty and must not be null then, as a std::string is
    // made from it.
    SceneObject& area = child(a.id.empty() ? fallbackName : a.id, parent, a.pose);
    // A null material leaves the area unseen, with its trigger alone. The mark lies 15 mm up,
    // above the bay outlines at 12 and the chequers at 13, so they do not flicker where they
    // overlap.
    if (mat) {
        decal("Mark", {a.size.x, a.size.z}, mat, area, 0.015f);
    }
    triggerBox(area, a.size, {0.0f, a.size.y * 0.5f, 0.0f});
    return area;
}

// Makes just the volume, with its foot at the pose. It does nothing until wireTrigger is given the
// returned area.
SceneObject& buildTriggerArea(const TriggerData& t, SceneObject& parent) {
    SceneObject& area = child(t.id.empty() ? "Trigger" : t.id, parent, t.pose);
    triggerBox(area, t.size, {0.0f, t.size.y * 0.5f, 0.0f});
    return area;
}

// Zones are listed in the order of the data. With no zones the root and its container are still
// made, with an empty list, so the caller always has an object to refer to.
SceneObject& buildBrakeZones(const std::vector<BrakeZoneData>& zones, SceneObject& parent) {
    SceneObject& root = SceneObject::create("BrakeZones", &parent);
    std::vector<engine::Ref<SceneObject>> listed;
    for (const BrakeZoneData& z : zones) {
        SceneObject& zone = child("BrakeZone", root, z.pose);
        triggerBox(zone, z.size, {0.0f, z.size.y * 0.5f, 0.0f});
        zone.addComponent<game::BrakeZone>(
            [&](game::BrakeZone& b) { b.targetSpeed = z.targetSpeed; });
        listed.emplace_back(&zone);
    }
    // The list is moved out here, so it must not be read after this call.
    root.addComponent<game::BrakeZonesContainer>(
        [&](game::BrakeZonesContainer& c) { c.brakeZones = std::move(listed); });
    return root;
}

// The target is looked up once, now, not when the trigger fires. Call this after the objects of
// the level have been built and entered in `objects`; an id not found by then gives a trigger that
// does nothing.
void wireTrigger(const TriggerData& t, SceneObject& area, const ObjectsById& objects) {
    const auto found = objects.find(t.objectId);
    engine::Ref<SceneObject> target(found == objects.end() ? nullptr : found->second);
    const TriggerActionKind action = t.action;
    area.addComponent<game::TriggerEvent>([&](game::TriggerEvent& e) {
        e.Tag = t.tag;
        // Target and action are captured by value, because the listener outlives this call and
        // must not lean on `t` or on the locals.
        e.OnTriggerEvent.addListener([target, action] {
            if (!target) {
                return;
            }
            switch (action) {
                case TriggerActionKind::EXPLODE:
                    // A target without an ExplosionController is passed over in silence.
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

}  // namespace scenes::pieces
