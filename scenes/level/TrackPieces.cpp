// scenes/level/TrackPieces.cpp
// [SECTION] Shared meshes and materials
// [SECTION] Road and barriers
// [SECTION] The five pieces
#include "scenes/level/TrackPieces.h"

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/constants.hpp>
#include <glm/gtc/quaternion.hpp>

#include "content/RoadKinds.h"
#include "engine/anim/Animation.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "game/level/BarrierSelector.h"
#include "game/level/CheckPoint.h"
#include "game/level/OverheadStartSelector.h"
#include "game/level/PlatformPiece.h"
#include "game/level/TrackPlan.h"
#include "scenes/level/LevelLook.h"

namespace scenes::track {

using engine::SceneObject;
namespace primitives = engine::primitives;

namespace {

constexpr float kCell = game::TrackPlan::kCellSize;
constexpr float kRadius = game::TrackPlan::kTurnRadius;
constexpr float kRoadWidth = 10.0f;  // m between the barriers
// m: the road's surface and its floor collider's top, the same on every piece, clear of the
// ground's own surface below.
constexpr float kFloorTop = 0.1f;
constexpr int kArcSteps = 12;           // road segments of a quarter turn
constexpr int kBarrierArcSteps = 6;     // barrier segments along each side of a turn
constexpr float kFinishCamTime = 4.0f;  // s the finish camera circles
// m to an overhead's beam: above the chase camera (5 m over the roof), so driving under one
// never blinds the view.
constexpr float kOverheadHeight = 8.0f;

// [SECTION] Shared meshes and materials

struct BarrierStyle {
    glm::vec2 size;  // m: width, height
    std::shared_ptr<engine::Material> body;
    std::shared_ptr<engine::Material> top;  // a stripe along the top; none for a plain one
};

/// The meshes and materials the pieces share, made once per scene.
struct TrackKit {
    std::shared_ptr<engine::Mesh> straightRoad;
    std::shared_ptr<engine::Mesh> rightTurnRoad;
    std::shared_ptr<engine::Mesh> leftTurnRoad;
    std::vector<BarrierStyle> barriers;
    std::shared_ptr<engine::Material> post = look::paint({0.85f, 0.85f, 0.88f}, 0.4f, 0.3f);
    std::shared_ptr<engine::Material> banner = look::paint({0.9f, 0.25f, 0.2f}, 0.3f, 0.2f);
    std::shared_ptr<engine::Material> arch = look::paint({0.2f, 0.55f, 0.95f}, 0.3f, 0.2f);
    std::shared_ptr<engine::Material> chequer = look::paint({0.95f, 0.95f, 0.95f});
    std::shared_ptr<engine::Material> dark = look::paint({0.08f, 0.08f, 0.1f});
};

/// A flat strip along a path of (left edge, right edge) pairs, u across, v along in road repeats.
std::shared_ptr<engine::Mesh> strip(const std::string& name,
                                    const std::vector<std::pair<glm::vec3, glm::vec3>>& edges,
                                    const std::vector<float>& along) {
    auto m = engine::Mesh::create(name);
    for (std::size_t i = 0; i < edges.size(); ++i) {
        const float v = along[i] / content::RoadKinds::kRepeatLength;
        m->vertices.push_back(edges[i].first);
        m->vertices.push_back(edges[i].second);
        m->normals.insert(m->normals.end(), 2, glm::vec3(0.0f, 1.0f, 0.0f));
        m->uvs.emplace_back(0.0f, v);
        m->uvs.emplace_back(1.0f, v);
    }
    for (std::uint32_t i = 0; i + 1 < edges.size(); ++i) {
        const std::uint32_t lb = 2 * i, rb = lb + 1, lf = lb + 2, rf = lb + 3;
        m->triangles.insert(m->triangles.end(), {lb, lf, rf, lb, rf, rb});
    }
    m->recalculateTangents();
    m->recalculateBounds();
    return m;
}

/// A point of a quarter turn entering at the origin along +Z: `side` +1 right, -1 left, at
/// `angle` radians into the turn, `offset` m to the right of the middle line.
glm::vec3 onTurn(float side, float angle, float offset) {
    const glm::vec3 centre(side * kRadius, 0.0f, 0.0f);
    const glm::vec3 out(-side * std::cos(angle), 0.0f, std::sin(angle));  // centre to middle
    // To the right of travel lies towards the centre on a right turn, away on a left one.
    return centre + out * (kRadius - side * offset);
}

std::shared_ptr<engine::Mesh> turnMesh(float side) {
    std::vector<std::pair<glm::vec3, glm::vec3>> edges;
    std::vector<float> along;
    const float half = kRoadWidth * 0.5f;
    for (int i = 0; i <= kArcSteps; ++i) {
        const float a = glm::half_pi<float>() * static_cast<float>(i) / kArcSteps;
        const glm::vec3 lift(0.0f, kFloorTop, 0.0f);
        edges.emplace_back(onTurn(side, a, -half) + lift, onTurn(side, a, half) + lift);
        along.push_back(a * kRadius);
    }
    return strip(side > 0.0f ? "TurnRightRoad" : "TurnLeftRoad", edges, along);
}

std::shared_ptr<const TrackKit> makeKit() {
    auto kit = std::make_shared<TrackKit>();
    const float half = kRoadWidth * 0.5f;
    const float y = kFloorTop;
    kit->straightRoad =
        strip("StraightRoad",
              {{{-half, y, 0.0f}, {half, y, 0.0f}}, {{-half, y, kCell}, {half, y, kCell}}},
              {0.0f, kCell});
    kit->rightTurnRoad = turnMesh(1.0f);
    kit->leftTurnRoad = turnMesh(-1.0f);
    kit->barriers = {
        {{0.6f, 0.9f}, look::paint({0.72f, 0.72f, 0.7f}, 0.1f, 0.1f), nullptr},
        {{0.35f, 1.0f},
         look::paint({0.85f, 0.12f, 0.12f}, 0.4f, 0.3f),
         look::paint({0.97f, 0.97f, 0.97f}, 0.4f, 0.3f)},
        {{1.1f, 1.4f}, look::paint({0.16f, 0.42f, 0.18f}, 0.05f, 0.05f), nullptr},
    };
    return kit;
}

// [SECTION] Road and barriers

/// One box for every barrier segment and finish square, scaled to size: they draw instanced.
const std::shared_ptr<engine::Mesh>& unitBox() {
    static const std::shared_ptr<engine::Mesh> box = primitives::box(glm::vec3(1.0f));
    return box;
}

/// One straight barrier segment from `a` to `b` (on the ground) with its collider.
void barrierSegment(SceneObject& variant, const BarrierStyle& style, const glm::vec3& a,
                    const glm::vec3& b) {
    const glm::vec3 along = b - a;
    const float length = glm::length(along);
    SceneObject& seg = SceneObject::create("Segment", &variant);
    seg.transform().setLocalPosition((a + b) * 0.5f);
    seg.transform().setLocalRotation(
        glm::angleAxis(std::atan2(along.x, along.z), glm::vec3(0.0f, 1.0f, 0.0f)));
    const glm::vec3 size(style.size.x, style.size.y, length);
    look::shape("Body", unitBox(), style.body, {0.0f, kFloorTop + size.y * 0.5f, 0.0f}, &seg)
        .transform()
        .setLocalScale(size);
    if (style.top) {
        look::shape("Top", unitBox(), style.top, {0.0f, kFloorTop + size.y, 0.0f}, &seg)
            .transform()
            .setLocalScale({size.x * 1.1f, 0.15f, length});
    }
    seg.addComponent<engine::BoxCollider>([&](engine::BoxCollider& c) {
        c.size = size;
        c.center = {0.0f, kFloorTop + size.y * 0.5f, 0.0f};
    });
}

/// A side's barrier selector: the three styles along a path of ground points.
void barrierSide(SceneObject& piece, const TrackKit& kit, const std::string& name,
                 const std::vector<glm::vec3>& path) {
    SceneObject& side = SceneObject::create(name, &piece);
    std::vector<engine::Ref<SceneObject>> variants;
    for (std::size_t s = 0; s < kit.barriers.size(); ++s) {
        SceneObject& variant = SceneObject::create(kBarrierStyles[s], &side);
        for (std::size_t i = 0; i + 1 < path.size(); ++i) {
            barrierSegment(variant, kit.barriers[s], path[i], path[i + 1]);
        }
        variants.emplace_back(&variant);
    }
    side.addComponent<game::BarrierSelector>(
        [&](game::BarrierSelector& b) { b.barriers = std::move(variants); });
}

/// What every piece has: the kinematic body it is built with, the floor collider over its cell,
/// its road and the point the next piece attaches to.
SceneObject& pieceBase(SceneObject& root, const std::shared_ptr<engine::Mesh>& road,
                       const glm::vec3& next, float nextHeading) {
    root.addComponent<engine::RigidBody>([](engine::RigidBody& r) {
        r.isKinematic = true;
        r.useGravity = false;
    });
    root.addComponent<engine::BoxCollider>([](engine::BoxCollider& c) {
        c.size = {kCell, 0.5f, kCell};
        c.center = {0.0f, kFloorTop - 0.25f, kCell * 0.5f};
    });
    auto roadMat = look::textured(content::RoadKinds::texture(content::RoadKind::ASPHALT));
    SceneObject& roadObject = look::shape("Road", road, roadMat, glm::vec3(0.0f), &root);
    SceneObject& nextPos = SceneObject::create("NextPiecePos", &root);
    nextPos.transform().setLocalPosition(next);
    nextPos.transform().setLocalEulerAngles({0.0f, nextHeading, 0.0f});
    root.addComponent<game::PlatformPiece>([&](game::PlatformPiece& p) {
        p.nextPiecePos = nextPos;
        p.road = roadObject.getComponent<engine::MeshRenderer>();
    });
    return root;
}

void straightBarriers(SceneObject& root, const TrackKit& kit) {
    const float x = kRoadWidth * 0.5f + 0.6f;
    barrierSide(root, kit, "BarriersLeft", {{-x, 0.0f, 0.0f}, {-x, 0.0f, kCell}});
    barrierSide(root, kit, "BarriersRight", {{x, 0.0f, 0.0f}, {x, 0.0f, kCell}});
}

void turnBarriers(SceneObject& root, const TrackKit& kit, float side) {
    const float offset = kRoadWidth * 0.5f + 0.6f;
    std::vector<glm::vec3> left, right;
    for (int i = 0; i <= kBarrierArcSteps; ++i) {
        const float a = glm::half_pi<float>() * static_cast<float>(i) / kBarrierArcSteps;
        left.push_back(onTurn(side, a, -offset));
        right.push_back(onTurn(side, a, offset));
    }
    barrierSide(root, kit, "BarriersLeft", left);
    barrierSide(root, kit, "BarriersRight", right);
}

/// A wall straight across the road at `z`, closing the start's back or the finish's end.
void endWall(SceneObject& root, const TrackKit& kit, float z) {
    SceneObject& wall = SceneObject::create("EndWall", &root);
    barrierSegment(wall, kit.barriers[0], {-kRoadWidth * 0.5f - 1.0f, 0.0f, z},
                   {kRoadWidth * 0.5f + 1.0f, 0.0f, z});
}

// [SECTION] The five pieces

/// A frame over the road at `z`: two posts and a beam.
void frameAt(SceneObject& parent, const std::shared_ptr<engine::Material>& mat, float z,
             float height) {
    const float x = kRoadWidth * 0.5f + 1.2f;
    for (float side : {-1.0f, 1.0f}) {
        look::shape("Post", primitives::box({0.5f, height, 0.5f}), mat,
                    {side * x, height * 0.5f, z}, &parent);
    }
    look::shape("Beam", primitives::box({2.0f * x + 0.5f, 0.8f, 0.6f}), mat, {0.0f, height, z},
                &parent);
}

void overheads(SceneObject& root, const TrackKit& kit) {
    SceneObject& holder = SceneObject::create("Overheads", &root);
    SceneObject& none = SceneObject::create(kOverheadStyles[0], &holder);
    SceneObject& gantry = SceneObject::create(kOverheadStyles[1], &holder);
    frameAt(gantry, kit.post, kCell * 0.6f, kOverheadHeight + 0.6f);
    look::shape("Banner", primitives::box({kRoadWidth, 1.4f, 0.3f}), kit.banner,
                {0.0f, kOverheadHeight - 0.4f, kCell * 0.6f - 0.2f}, &gantry);
    SceneObject& arches = SceneObject::create(kOverheadStyles[2], &holder);
    for (float z : {0.25f, 0.5f, 0.75f}) {
        frameAt(arches, kit.arch, kCell * z, kOverheadHeight);
    }
    holder.addComponent<game::OverheadStartSelector>([&](game::OverheadStartSelector& o) {
        o.overheads = {none, gantry, arches};
    });
    gantry.setActive(false);
    arches.setActive(false);
}

/// The finish's camera rig: turns about the finish line while its camera looks at it.
SceneObject& finishCamRig(SceneObject& root) {
    SceneObject& rig = SceneObject::create("FinishCam", &root);
    rig.transform().setLocalPosition({0.0f, 0.0f, kCell * 0.5f});
    SceneObject& eye = SceneObject::create("Eye", &rig);
    eye.transform().setLocalPosition({0.0f, 6.0f, -16.0f});
    eye.transform().lookAt(rig.transform().position() + glm::vec3(0.0f, 1.0f, 0.0f));
    eye.addComponent<engine::Camera>([](engine::Camera& c) {
        c.fieldOfView = 50.0f;
        c.farClipPlane = 600.0f;
        c.depth = 1.0f;
    });
    rig.addComponent<engine::Animation>([](engine::Animation& a) {
        engine::AnimationClip circle;
        circle.name = "Circle";
        circle.rotation = {{0.0f, {0.0f, 0.0f, 0.0f}}, {kFinishCamTime, {0.0f, 150.0f, 0.0f}}};
        a.clips.push_back(circle);
        a.defaultClip = "Circle";
    });
    rig.setActive(false);
    return rig;
}

void finishLine(SceneObject& root, const TrackKit& kit) {
    constexpr int kSquares = 10;
    const float square = kRoadWidth / kSquares;
    for (int row = 0; row < 2; ++row) {
        for (int i = 0; i < kSquares; ++i) {
            const bool white = (i + row) % 2 == 0;
            look::shape("Chequer", unitBox(), white ? kit.chequer : kit.dark,
                        {-kRoadWidth * 0.5f + square * (i + 0.5f), kFloorTop + 0.01f,
                         kCell * 0.5f + square * (row - 0.5f)},
                        &root)
                .transform()
                .setLocalScale({square, 0.02f, square});
        }
    }
    SceneObject& line = SceneObject::create("FinishPoint", &root);
    line.transform().setLocalPosition({0.0f, 1.5f, kCell * 0.5f});
    line.addComponent<engine::BoxCollider>([](engine::BoxCollider& c) {
        c.isTrigger = true;
        c.size = {kRoadWidth, 3.0f, 1.5f};
    });
    SceneObject& rig = finishCamRig(root);
    line.addComponent<game::CheckPoint>([&](game::CheckPoint& p) {
        p.isFinishPoint = true;
        p.finishCam = rig;
    });
    frameAt(root, kit.post, kCell * 0.5f, kOverheadHeight);
}

engine::Template templateOf(std::string name, std::function<void(SceneObject&)> build) {
    return {std::move(name), std::move(build)};
}

}  // namespace

PieceTemplates pieceTemplates() {
    const std::shared_ptr<const TrackKit> kit = makeKit();
    PieceTemplates t;
    t.start = templateOf("StartPiece", [kit](SceneObject& root) {
        pieceBase(root, kit->straightRoad, {0.0f, 0.0f, kCell}, 0.0f);
        straightBarriers(root, *kit);
        endWall(root, *kit, 0.0f);
        overheads(root, *kit);
        SceneObject& spawn = SceneObject::create("CarSpawnPoint", &root);
        spawn.transform().setLocalPosition({0.0f, 0.6f, kCell * 0.3f});
    });
    t.straight = templateOf("StraightPiece", [kit](SceneObject& root) {
        pieceBase(root, kit->straightRoad, {0.0f, 0.0f, kCell}, 0.0f);
        straightBarriers(root, *kit);
    });
    t.right = templateOf("RightPiece", [kit](SceneObject& root) {
        pieceBase(root, kit->rightTurnRoad, {kRadius, 0.0f, kRadius}, 90.0f);
        turnBarriers(root, *kit, 1.0f);
    });
    t.left = templateOf("LeftPiece", [kit](SceneObject& root) {
        pieceBase(root, kit->leftTurnRoad, {-kRadius, 0.0f, kRadius}, -90.0f);
        turnBarriers(root, *kit, -1.0f);
    });
    t.finish = templateOf("FinishPiece", [kit](SceneObject& root) {
        pieceBase(root, kit->straightRoad, {0.0f, 0.0f, kCell}, 0.0f);
        straightBarriers(root, *kit);
        endWall(root, *kit, kCell);
        finishLine(root, *kit);
    });
    return t;
}

}  // namespace scenes::track
