// scenes/level/DrawPlaySceneBuilder.cpp
// [SECTION] Scenery
// [SECTION] Weather
// [SECTION] Cameras
// [SECTION] The scene
#include "scenes/level/DrawPlaySceneBuilder.h"

#include <cstdint>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "content/RoadKinds.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Primitives.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/RectTransform.h"
#include "game/camera/ChangeCameraTargetSmoothly.h"
#include "game/core/MConstants.h"
#include "game/fx/ScreenShotTaker.h"
#include "game/fx/SnowController.h"
#include "game/level/DrawPlayController.h"
#include "game/level/PropesActivator.h"
#include "game/level/TrackPlan.h"
#include "game/level/VehicleSpawner.h"
#include "platform/camera/FramingCamera.h"
#include "scenes/common/NoticeBanner.h"
#include "scenes/level/DrawPlayPanels.h"
#include "scenes/level/LevelData.h"
#include "scenes/level/LevelHud.h"
#include "scenes/level/LevelLook.h"
#include "scenes/level/LevelSceneParts.h"
#include "scenes/level/TrackPieces.h"

namespace scenes {

namespace {

using engine::SceneObject;
namespace primitives = engine::primitives;

constexpr float kCell = game::TrackPlan::kCellSize;
constexpr game::TrackCell kLowest{-5, -3};
constexpr game::TrackCell kHighest{5, 7};
constexpr int kMaxPieces = 8;
constexpr float kPropSpacing = 9.0f;     // m between the places a prop may stand
constexpr float kDrawCamHeight = 62.0f;  // m the building camera stands above its target
constexpr float kDrawCamBack = 46.0f;    // m behind it

/// Where the start piece stands: the ground's middle under the middle of the track's cells.
glm::vec3 startPosition() {
    const float middleZ = (static_cast<float>(kLowest.z + kHighest.z) + 1.0f) * 0.5f * kCell;
    const float middleX = static_cast<float>(kLowest.x + kHighest.x) * 0.5f * kCell;
    return {-middleX, 0.0f, -middleZ};
}

EnvironmentData meadow() {
    EnvironmentData e;
    const float side = static_cast<float>(kHighest.x - kLowest.x + 1) * kCell + 60.0f;
    e.groundSize = {side, static_cast<float>(kHighest.z - kLowest.z + 1) * kCell + 60.0f};
    e.grassSize = 600.0f;
    e.floorTextures.assign(6, content::FloorKind::GRASS);
    e.floorTile = 8.0f;
    // The building camera looks over the whole ground from far above: the haze starts beyond it.
    e.lighting.fogStart = 180.0f;
    e.lighting.fogEnd = 700.0f;
    for (PropKind kind : {PropKind::DICE, PropKind::AIR_FRESHENER, PropKind::BOBBLE_HEAD,
                          PropKind::FLOWER, PropKind::CUBE, PropKind::COMPASS}) {
        e.dashboardProps.push_back({kind, glm::vec3(0.9f, 0.4f, 0.2f)});
    }
    return e;
}

// [SECTION] Scenery

struct PropLooks {
    std::shared_ptr<engine::Mesh> trunk = primitives::cylinder(0.3f, 2.0f, 8);
    std::shared_ptr<engine::Mesh> crown = primitives::cone(2.0f, 0.0f, 5.0f, 10);
    std::shared_ptr<engine::Mesh> cone = primitives::cone(0.3f, 0.05f, 0.8f, 10);
    std::shared_ptr<engine::Mesh> house = primitives::box(glm::vec3(1.0f));
    std::shared_ptr<engine::Material> bark = look::paint({0.4f, 0.27f, 0.15f});
    std::shared_ptr<engine::Material> leaves = look::paint({0.18f, 0.5f, 0.2f});
    std::shared_ptr<engine::Material> orange = look::paint({1.0f, 0.45f, 0.08f}, 0.4f, 0.2f);
    std::vector<std::shared_ptr<engine::Material>> walls{look::paint({0.86f, 0.8f, 0.7f}),
                                                         look::paint({0.72f, 0.78f, 0.86f})};
};

/// A prop's root: its volume (the collider the pieces touch) and its tag.
SceneObject& propRoot(const char* name, const char* tag, SceneObject& parent, const glm::vec3& at,
                      const glm::vec3& volume) {
    SceneObject& prop = SceneObject::create(name, &parent);
    prop.setTag(tag);
    prop.transform().setLocalPosition(at);
    prop.addComponent<engine::BoxCollider>([&](engine::BoxCollider& c) {
        c.isTrigger = true;
        c.size = volume;
        c.center = {0.0f, volume.y * 0.5f, 0.0f};
    });
    return prop;
}

void buildProp(std::uint32_t pick, SceneObject& parent, const glm::vec3& at,
               const PropLooks& looks) {
    if (pick < 5) {
        SceneObject& tree = propRoot("Tree", "Props", parent, at, {3.0f, 6.0f, 3.0f});
        look::shape("Trunk", looks.trunk, looks.bark, {0.0f, 1.0f, 0.0f}, &tree);
        look::shape("Crown", looks.crown, looks.leaves, {0.0f, 2.0f, 0.0f}, &tree);
    } else if (pick < 7) {
        SceneObject& cones = propRoot("Cones", "barrier", parent, at, {3.0f, 1.0f, 3.0f});
        for (float x : {-1.0f, 0.0f, 1.0f}) {
            look::shape("Cone", looks.cone, looks.orange, {x, 0.0f, x * 0.5f}, &cones);
        }
    } else if (pick == 7) {
        const glm::vec3 size(7.0f, 5.0f + static_cast<float>(at.x > 0.0f ? 3 : 0), 7.0f);
        SceneObject& house = propRoot("Building", "Props", parent, at, size);
        look::shape("Block", looks.house, looks.walls[at.z > 0.0f ? 1 : 0],
                    {0.0f, size.y * 0.5f, 0.0f}, &house)
            .transform()
            .setLocalScale(size);
    }
}

/// The scenery, a fixed scatter over the ground (the same every time), under its activator.
void buildScenery(const EnvironmentData& ground) {
    SceneObject& root = SceneObject::create("Scenery");
    const PropLooks looks;
    const glm::vec2 half = ground.groundSize * 0.5f - 4.0f;
    std::uint32_t hash = 2166136261u;
    for (float z = -half.y; z <= half.y; z += kPropSpacing) {
        for (float x = -half.x; x <= half.x; x += kPropSpacing) {
            // Through a signed whole number: the mix is negative on the far side of the ground.
            const auto cell = static_cast<std::int32_t>((x + 500.0f) * 7.0f + z * 131.0f);
            hash = (hash ^ static_cast<std::uint32_t>(cell)) * 16777619u;
            const std::uint32_t pick = (hash >> 8) % 32;
            const float jitter = static_cast<float>((hash >> 16) % 5) - 2.0f;
            buildProp(pick, root, {x + jitter, 0.0f, z - jitter}, looks);
        }
    }
    root.addComponent<game::PropesActivator>();
}

// [SECTION] Weather

SceneObject& weather(const char* name, SceneObject& camera, bool snow) {
    SceneObject& effect = SceneObject::create(name);
    SceneObject& fall = SceneObject::create("Fall", &effect);
    fall.addComponent<engine::ParticleSystem>([&](engine::ParticleSystem& p) {
        p.shape = engine::ParticleShape::BOX;
        p.boxSize = {26.0f, 26.0f, 1.0f};
        p.rateOverTime = snow ? 500.0f : 5000.0f;
        p.maxParticles = snow ? 4000 : 8000;
        p.startLifetime = snow ? glm::vec2(5.0f, 7.0f) : glm::vec2(1.2f, 1.6f);
        p.startSpeed = snow ? glm::vec2(2.0f, 3.5f) : glm::vec2(16.0f, 22.0f);
        p.startSize = snow ? glm::vec2(0.22f, 0.36f) : glm::vec2(0.08f, 0.12f);
        p.startColorA = snow ? glm::vec4(1.0f) : glm::vec4(0.72f, 0.8f, 0.95f, 0.9f);
        p.startColorB = snow ? glm::vec4(0.9f, 0.95f, 1.0f, 1.0f) : p.startColorA;
        p.colorOverLifetimeEnd = glm::vec4(1.0f, 1.0f, 1.0f, 0.6f);
        // The drops move with the camera: in the world a car at speed would outrun the snow.
        p.worldSpace = false;
    });
    // The box emits along its +Z: turned to fall down.
    fall.transform().setLocalEulerAngles({90.0f, 0.0f, 0.0f});
    effect.addComponent<game::SnowController>([&](game::SnowController& s) {
        s.Camera = camera;
        s.RainFallParticleSystem = effect;
        // Over the ground the building camera looks at, low enough to fall through its view.
        s.RainHeight = -kDrawCamHeight + 28.0f;
        s.RainForwardOffset = kDrawCamBack - kCell * 0.5f;
    });
    effect.setActive(false);
    return effect;
}

// [SECTION] Cameras

/// The building camera: high behind the start, looking down the way the track grows; the
/// follow camera glides it along the newest piece, the framing camera shows the whole track.
SceneObject& buildDrawCam(const glm::vec3& firstTarget) {
    SceneObject& aim = SceneObject::create("DrawCamAim");
    aim.transform().setPosition(firstTarget);
    SceneObject& cam = SceneObject::create("DrawCam");
    cam.transform().setPosition(firstTarget + glm::vec3(0.0f, kDrawCamHeight, -kDrawCamBack));
    // Looking at the start piece's middle: the pieces laid after it come above the panels.
    cam.transform().lookAt(firstTarget - glm::vec3(0.0f, 0.0f, kCell * 0.5f));
    cam.addComponent<engine::Camera>([](engine::Camera& c) {
        c.fieldOfView = 50.0f;
        c.farClipPlane = 800.0f;
    });
    cam.addComponent<game::ChangeCameraTargetSmoothly>(
        [&](game::ChangeCameraTargetSmoothly& f) { f.target = aim; });
    cam.addComponent<platform::FramingCamera>().setEnabled(false);
    return cam;
}

/// The controller with its pieces, styles, weathers and the driving parts it hides while
/// building; the panels wire themselves into it after.
game::DrawPlayController& buildController(SceneObject& drawCam, SceneObject& mainCamera,
                                          const LevelHud& hud) {
    const glm::vec3 start = startPosition();
    const track::PieceTemplates pieces = track::pieceTemplates();
    SceneObject& object = SceneObject::create("DrawPlayController");
    return object.addComponent<game::DrawPlayController>([&](game::DrawPlayController& c) {
        c.maxPieces = kMaxPieces;
        c.groundLowest = kLowest;
        c.groundHighest = kHighest;
        c.drawCam = drawCam;
        c.startPiece = pieces.start;
        c.startPiece.build = [build = pieces.start.build, start](SceneObject& root) {
            build(root);
            root.transform().setPosition(start);
        };
        c.straightPiece = pieces.straight;
        c.rightPiece = pieces.right;
        c.leftPiece = pieces.left;
        c.finishPiece = pieces.finish;
        for (content::RoadKind kind : {content::RoadKind::ASPHALT, content::RoadKind::RED_CONCRETE,
                                       content::RoadKind::COBBLES}) {
            c.roadVariationTextures.push_back(content::RoadKinds::texture(kind));
        }
        c.weatherEffects = {SceneObject::create("ClearSky"), weather("Rain", drawCam, false),
                            weather("Snow", drawCam, true)};
        c.drivingCamera = mainCamera;
        for (const char* driving : {"Hud", "Mission"}) {
            if (engine::Transform* part = hud.canvas->transform().find(driving)) {
                c.gameplayButtons.emplace_back(part->owner());
            }
        }
        c.rcMobileButton = hud.driveControls->owner();
    });
}

}  // namespace

// [SECTION] The scene

DrawPlayScene buildDrawPlayScene() {
    const EnvironmentData ground = meadow();
    applyLighting(ground.lighting);
    SceneObject& environment = SceneObject::create("Environment");
    const std::shared_ptr<engine::Material> floorMat = look::floorMaterial(ground);
    look::buildEnvironment(ground, floorMat, environment);
    buildScenery(ground);

    SceneObject& mainCamera = buildCameras();
    SceneObject& killedCam = buildKilledCam();
    buildCheckPointController();
    buildSkidmarks();
    LevelHudOptions options;
    options.missionTitle = "Your own track";
    const LevelHud hud = buildLevelHud(SceneObject::create("Interface"), options);
    ui::noticeBanner();
    SceneObject::create("ScreenShotTaker").addComponent<game::ScreenShotTaker>();  // F12, F9, F10
    game::VehicleSpawner& spawner = buildSpawner(ground, std::string(game::MConstants::Env_3),
                                                 killedCam, floorMat, hud.hoodCockpit);

    SceneObject& drawCam = buildDrawCam(startPosition() + glm::vec3(0.0f, 0.0f, kCell));
    game::DrawPlayController& controller = buildController(drawCam, mainCamera, hud);
    buildDrawPanels(SceneObject::create("DrawInterface"), controller);

    DrawPlayScene scene;
    scene.controller = controller;
    scene.spawner = spawner;
    scene.drawCam = drawCam;
    scene.mainCamera = mainCamera;
    return scene;
}

void registerDrawPlayScene(engine::SceneManager& scenes) {
    scenes.registerScene(game::MConstants::Env_3, kDrawAndPlayBuildIndex,
                         [](engine::Scene&) { buildDrawPlayScene(); });
}

}  // namespace scenes
