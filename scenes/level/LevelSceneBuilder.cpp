// scenes/level/LevelSceneBuilder.cpp
// [SECTION] One level
// [SECTION] Scene-wide objects
// [SECTION] The scene
#include "scenes/level/LevelSceneBuilder.h"

#include <algorithm>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <glm/glm.hpp>

#include "content/FloorKinds.h"
#include "content/SoundClips.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/navigation/NavMeshSurface.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/render/RenderSettings.h"
#include "engine/scene/SceneManager.h"
#include "engine/system/Application.h"
#include "engine/ui/Button.h"
#include "game/camera/FinishCamera.h"
#include "game/camera/LayerCullingScript.h"
#include "game/camera/OrbitCameraMenu.h"
#include "game/core/MConstants.h"
#include "game/fx/ScreenShotTaker.h"
#include "game/level/ArrowMount.h"
#include "game/level/CameraAngleChanger.h"
#include "game/level/CheckPoint.h"
#include "game/level/CheckPointController.h"
#include "game/level/Helper.h"
#include "game/level/Level.h"
#include "game/level/LevelsManager.h"
#include "game/level/ResetbuttonOntriger.h"
#include "game/level/ReverseParkInfo.h"
#include "game/level/VehicleSpawner.h"
#include "game/ui/StartHider.h"
#include "game/vehicle/LevelRoute.h"
#include "game/vehicle/Skidmarks.h"
#include "platform/vehicle/ChaseCamera.h"
#include "platform/vehicle/VehicleCatalog.h"
#include "scenes/common/NoticeBanner.h"
#include "scenes/level/LevelComputerCars.h"
#include "scenes/level/LevelData.h"
#include "scenes/level/LevelHud.h"
#include "scenes/level/LevelLook.h"
#include "scenes/level/LevelNavigation.h"
#include "scenes/level/LevelPieces.h"
#include "scenes/level/LevelSceneParts.h"
#include "scenes/level/PlayerCars.h"

namespace scenes {

namespace {

using engine::SceneObject;
namespace primitives = engine::primitives;

// Used negated in buildArrow, where a negative turn about X lifts the tip.
constexpr float kArrowLean = 35.0f;         // degrees the arrow's face leans back
constexpr float kArrowHideDistance = 8.0f;  // m from its target

// [SECTION] One level

/// Every object of a level with an id, for its triggers to act on.
class LevelObjects {
public:
    // Pieces without an id are skipped, otherwise they would all overwrite one another under the
    // empty key. If two pieces share an id, the later one replaces the earlier. The map only
    // points at the objects; the scene tree holds them.
    void add(const std::string& id, SceneObject& object) {
        if (!id.empty()) {
            m_byId[id] = &object;
        }
    }
    const pieces::ObjectsById& byId() const { return m_byId; }

private:
    pieces::ObjectsById m_byId;
};

/// The checkpoints and bays, then their chain: each points to the next (the finish to its
/// effect and the scene's finish camera) and to the bay it targets, whatever order the file
/// lists them in.
void buildCheckPointChain(const LevelData& data, SceneObject& root, const pieces::Looks& looks,
                          SceneObject& finishCam, LevelObjects& objects) {
    // Works in two passes: every checkpoint and bay is built first, and only then are they linked.
    // A checkpoint listed first can therefore name the third as its next point.
    SceneObject& checkpoints = SceneObject::create("CheckPoints", &root);
    // Checkpoints and bays share this one map, which lets a target name either kind. Their ids
    // must therefore differ across both lists, not just within each.
    std::map<std::string, SceneObject*> points;
    for (const CheckPointData& c : data.checkpoints) {
        points[c.id] = &pieces::buildCheckPoint(c, checkpoints, looks);
        objects.add(c.id, *points[c.id]);
    }
    SceneObject& bays = SceneObject::create("Bays", &root);
    for (const BayData& b : data.bays) {
        points[b.id] = &pieces::buildBay(b, bays, looks);
        objects.add(b.id, *points[b.id]);
    }
    for (const CheckPointData& c : data.checkpoints) {
        // The lookup relies on the first pass having stored every checkpoint under its id.
        auto* point = points[c.id]->getComponent<game::CheckPoint>();
        // Being the finish takes precedence: a nextPoint given in the data for a finish point is
        // ignored, and the effect built at the checkpoint's own pose takes its place.
        if (c.isFinishPoint) {
            point->nextPoint = pieces::buildFinishEffect(checkpoints, c.pose);
            point->finishCam = finishCam;
        } else if (!c.nextPoint.empty()) {
            // An id that matches no checkpoint or bay yields null here, because operator[] adds an
            // empty entry for it.
            point->nextPoint = points[c.nextPoint];
        }
        // Separate from the branch above, so a finish point can have a target bay as well.
        if (!c.target.empty()) {
            point->target = points[c.target];
        }
    }
}

// Lifts, shuttles and explosives are registered by id so that triggers can act on them. Coins and
// crates are not registered, so no trigger can name one.
void buildProps(const LevelData& data, SceneObject& props, const pieces::Looks& looks,
                LevelObjects& objects) {
    for (const CoinData& c : data.coins) {
        pieces::buildCoin(c, props, looks);
    }
    for (const CrateData& c : data.crates) {
        pieces::buildCrate(c, props, looks);
    }
    for (const CarLiftData& l : data.carLifts) {
        objects.add(l.id, pieces::buildCarLift(l, props, looks));
    }
    for (const ShuttleData& s : data.shuttles) {
        objects.add(s.id, pieces::buildShuttle(s, props));
    }
    for (const ExplosiveData& e : data.explosives) {
        objects.add(e.id, pieces::buildExplosive(e, props, looks));
    }
}

/// The areas that react to the car: reset spots, start hints, reverse-parking hints, and the
/// places to watch from behind the car.
void buildAreas(const LevelData& data, SceneObject& props, const pieces::Looks& looks,
                LevelObjects& objects) {
    // Of the four kinds of area, only the start hints below are given a material, the shared hint
    // look. The others pass none.
    for (const AreaData& a : data.resetTriggers) {
        SceneObject& spot = pieces::buildArea(a, "ResetSpot", props, nullptr);
        spot.addComponent<game::ResetbuttonOntriger>();
        objects.add(a.id, spot);
    }
    for (const AreaData& a : data.startHiders) {
        SceneObject& hider = pieces::buildArea(a, "StartHint", props, looks.hint);
        hider.addComponent<game::StartHider>();
        objects.add(a.id, hider);
    }
    for (const AreaData& a : data.reverseHints) {
        SceneObject& hint = pieces::buildArea(a, "ReverseHint", props, nullptr);
        hint.addComponent<game::ReverseParkInfo>();
        hint.setActive(false);  // a trigger switches it on
        // Registered although it is switched off, since a trigger finds it through this id.
        objects.add(a.id, hint);
    }
    for (const AreaData& a : data.cameraResets) {
        SceneObject& area = pieces::buildArea(a, "CameraReset", props, nullptr);
        area.addComponent<game::CameraAngleChanger>();
        objects.add(a.id, area);
    }
}

/// Every trigger's area first, then their wiring: a trigger may act on one listed after it.
void buildTriggers(const LevelData& data, SceneObject& props, LevelObjects& objects) {
    // Runs parallel to data.triggers: areas[i] belongs to data.triggers[i]. The wiring loop
    // depends on this, so neither loop may skip an entry.
    std::vector<SceneObject*> areas;
    for (const TriggerData& t : data.triggers) {
        areas.push_back(&pieces::buildTriggerArea(t, props));
        // Triggers are registered too, so one trigger can act on another's area.
        objects.add(t.id, *areas.back());
    }
    for (std::size_t i = 0; i < data.triggers.size(); ++i) {
        pieces::wireTrigger(data.triggers[i], *areas[i], objects.byId());
    }
}

// Builds the level under one root and gathers ids along the way. Pieces that register an id must
// be built before buildTriggers, because the wiring looks them up there. The number only goes into
// the root's name, such as "Level3".
game::Level& buildLevel(const LevelData& data, int number, SceneObject& parent,
                        const pieces::Looks& looks, SceneObject& finishCam) {
    SceneObject& root = SceneObject::create("Level" + std::to_string(number), &parent);
    // Switched off before anything is added, so the pieces below join a root that is already
    // inactive.
    root.setActive(false);  // the level holder wakes the one in play
    LevelObjects objects;

    // The start box hangs under this object and so takes its pose, and the Level component below
    // gets the same object as its first LastKnownPosition.
    SceneObject& start = pieces::child("StartPoint", root, data.start);
    // A painted start box where the car stands.
    pieces::decal("StartBox", {3.0f, 5.4f}, looks.hint, start);
    buildCheckPointChain(data, root, looks, finishCam, objects);
    SceneObject& hurdles = SceneObject::create("Hurdles", &root);
    for (const HurdleData& h : data.hurdles) {
        objects.add(h.id, pieces::buildHurdle(h, hurdles));
    }
    // Every line is given the level's one set of waypoints, and the lines sit directly under the
    // root rather than in a group of their own.
    for (const RaceLineData& r : data.raceLines) {
        objects.add(r.id, pieces::buildRaceLine(r, data.waypoints, root, looks));
    }
    SceneObject& props = SceneObject::create("Props", &root);
    buildProps(data, props, looks, objects);
    buildAreas(data, props, looks, objects);
    // Comes after all the pieces that register ids. The brake zones and computer cars that follow
    // register none, so they can wait until after the wiring.
    buildTriggers(data, props, objects);
    pieces::buildBrakeZones(data.brakeZones, root);
    buildLevelComputerCars(data, root);

    // Added to every level, whether or not its data describes a route.
    root.addComponent<game::LevelRoute>([&](game::LevelRoute& r) {
        r.points = data.route;
        r.arriveRadius = data.routeArriveRadius;
        r.deceleration = data.routeDeceleration;
    });
    // The caller stores this component in the slot for its level number and reaches the root
    // through its owner.
    return root.addComponent<game::Level>([&](game::Level& l) {
        l.LastKnownPosition = start;
        l.isTimedMission = data.isTimedMission;
        l.isSurvivalMission = data.isSurvivalMission;
        l.time = data.time;
        l.isReversLevel = data.isReversLevel;
        l.levelTutorialState = data.levelTutorialState;
    });
}

}  // namespace

// [SECTION] Scene-wide objects

void applyLighting(const LightingData& l) {
    engine::RenderSettings& rs = engine::RenderSettings::current();
    // Goes back to the defaults first, so that nothing set for an earlier scene carries over into
    // fields that are not assigned below.
    rs = engine::RenderSettings{};
    rs.skyTopColor = l.skyTop;
    rs.skyHorizonColor = l.skyHorizon;
    rs.fogColor = l.fogColor;
    rs.fogStart = l.fogStart;
    rs.fogEnd = l.fogEnd;
    rs.ambientSkyColor = l.ambientSky;
    rs.ambientGroundColor = l.ambientGround;
    SceneObject& sun = SceneObject::create("Sun");
    // The sun has not been moved since it was created, so looking at the direction as if it were a
    // point turns it along that direction.
    sun.transform().lookAt(l.sunDirection);
    sun.addComponent<engine::Light>([&](engine::Light& light) {
        light.color = l.sunColor;
        light.intensity = l.sunIntensity;
    });
}

SceneObject& buildCameras() {
    SceneObject& main = SceneObject::create("Main Camera");
    main.setTag("MainCamera");
    // Depth is left at its default here. The finish camera uses 1 and the killed camera 2, so that
    // they can draw over this view.
    main.addComponent<engine::Camera>([](engine::Camera& c) {
        c.fieldOfView = 55.0f;
        c.farClipPlane = 600.0f;
    });
    main.addComponent<platform::ChaseCamera>();
    main.addComponent<game::LayerCullingScript>();
    // The finish and killed cameras get no listener of their own, which keeps the scene to one
    // from these builders.
    main.addComponent<engine::AudioListener>();
    return main;
}

namespace {

/// The finish camera: takes over from the chase camera at a flag finish; inactive until then.
SceneObject& buildFinishCam() {
    SceneObject& cam = SceneObject::create("FinishCam");
    cam.addComponent<engine::Camera>([](engine::Camera& c) {
        c.fieldOfView = 50.0f;
        c.farClipPlane = 600.0f;
        // Above the main camera's default and below the killed camera's 2, so the killed camera
        // would win if both were on.
        c.depth = 1.0f;
    });
    cam.addComponent<game::FinishCamera>();
    cam.setActive(false);
    return cam;
}

}  // namespace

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
        // The starting pitch of 40 degrees set below lies between these limits of 5 and 70, so the
        // circle can begin there without being pushed to a limit.
        o.yMinLimit = 5.0f;
        o.yMaxLimit = 70.0f;
        o.collision = true;
        o.targetHeight = 1.0f;  // the hurdle's middle rather than its foot on the ground
    });
    // It starts its circle looking down from high enough to see over the car beside the hurdle
    // (the orbit takes its angles from its pose as it starts).
    cam.transform().setRotation(engine::quatFromEuler({40.0f, 0.0f, 0.0f}));
    // Stays off for now; buildLevelScene passes it to the spawner, which keeps it as its
    // killedCam.
    cam.setActive(false);
    return cam;
}

namespace {

SceneObject& buildArrow() {
    SceneObject& arrow = SceneObject::create("DirectionArrow");
    auto mat = look::paint({0.2f, 0.9f, 0.35f}, 0.6f, 0.4f);
    mat->emissionColor = glm::vec3(0.12f, 0.55f, 0.18f);
    // The emission colour set above needs this keyword to take effect.
    mat->enableKeyword("_EMISSION");
    // A flat arrow pointing along +Z, leaning back so that the camera behind the car sees its
    // face; the arrow's own object keeps level, turned towards the target.
    SceneObject& model = SceneObject::create("Model", &arrow);
    // A positive turn about X looks down, as with the killed camera's 40 degrees, so the minus
    // sign raises the +Z tip and tilts the upper face back towards the viewer. The lean is on the
    // model only, leaving the parent free to turn level.
    model.transform().setLocalEulerAngles({-kArrowLean, 0.0f, 0.0f});
    // The shaft is 0.7 long and centred at -0.35, so it runs from -0.7 to 0 and ends where the
    // head is placed. Changing its length means moving its centre by half as much.
    look::shape("Shaft", primitives::box({0.3f, 0.06f, 0.7f}), mat, {0.0f, 0.0f, -0.35f}, &model);
    SceneObject& head = look::shape("Head", primitives::cone(0.55f, 0.0f, 0.75f, 4), mat,
                                    {0.0f, 0.0f, 0.0f}, &model);
    // Turns the cone's axis from up to forward, so that its point faces +Z like the shaft.
    head.transform().setLocalEulerAngles({90.0f, 0.0f, 0.0f});
    // Scaling acts on the cone's own axes, before the turn. Its z ends up as the model's vertical,
    // so 0.12 thins the head while its width and length stay as they were.
    head.transform().setLocalScale({1.0f, 1.0f, 0.12f});  // flattened to a triangle
    arrow.addComponent<game::ArrowMount>();
    arrow.addComponent<game::Helper>(
        [](game::Helper& h) { h.DistanceToHide = kArrowHideDistance; });
    return arrow;
}

}  // namespace

void buildCheckPointController() {
    SceneObject& checkPoints = SceneObject::create("CheckPointController");
    auto& pickSound = checkPoints.addComponent<engine::AudioSource>([](engine::AudioSource& a) {
        a.clip = content::SoundClips::get(content::Sound::COIN);
        // Silent when the scene starts; the controller is handed this source below as its
        // pickAudioSource.
        a.playOnAwake = false;
    });
    checkPoints.addComponent<game::CheckPointController>(
        [&](game::CheckPointController& c) { c.pickAudioSource = pickSound; });
}

namespace {

/// What the interface tells of the level about to wake; nothing when none is in play.
LevelHudOptions hudOptionsFor(const LevelData* inPlay) {
    // With no level in play these defaults are returned unchanged.
    LevelHudOptions hud;
    if (inPlay) {
        hud.missionTitle = inPlay->title;
        // A level that isn't timed reports 0 even if its data holds a time.
        hud.timeLimit = inPlay->isTimedMission ? inPlay->time : 0.0f;
        hud.survival = inPlay->isSurvivalMission;
        // Only the first race line counts, and 0 means no race. The level holder uses a different
        // fallback, 2 laps, in buildLevelScene.
        hud.raceLaps = inPlay->raceLines.empty() ? 0 : inPlay->raceLines.front().laps;
        // One chaser among the computer cars is enough to make the level a chase.
        hud.chase =
            std::any_of(inPlay->computerCars.begin(), inPlay->computerCars.end(),
                        [](const ComputerCarData& c) { return c.role == ComputerCarRole::CHASER; });
    }
    return hud;
}

}  // namespace

void buildSkidmarks() {
    SceneObject& marks = SceneObject::create("Skidmarks");
    // The marks lie flat on the ground, so they take no part in shadows.
    marks.addComponent<engine::MeshRenderer>([](engine::MeshRenderer& r) {
        r.castShadows = false;
        r.receiveShadows = false;
    });
    marks.addComponent<game::Skidmarks>();
}

namespace {

SceneObject& buildCoinsAnim() {
    SceneObject& effect = SceneObject::create("CoinsAnim");
    pieces::sparks(effect, {1.0f, 0.85f, 0.2f, 1.0f}, {1.0f, 1.0f, 0.7f, 1.0f}, 30, 3.5f);
    // Unlike the checkpoint sound, this source keeps the default playOnAwake setting.
    effect.addComponent<engine::AudioSource>(
        [](engine::AudioSource& a) { a.clip = content::SoundClips::get(content::Sound::COIN); });
    // The sparks wait for their object to be switched on, so this is what holds the burst back
    // until coins are paid out through the level holder's coinsAnim.
    effect.setActive(false);
    return effect;
}

}  // namespace

// Gathers the dashboard props, floor textures and car templates first, then adds the spawner with
// all of them in place. The interface must exist beforehand, because the cockpit comes from it.
game::VehicleSpawner& buildSpawner(const EnvironmentData& environment, const std::string& sceneName,
                                   SceneObject& killedCam,
                                   std::shared_ptr<engine::Material> floorMat,
                                   const engine::Ref<SceneObject>& cockpit) {
    SceneObject& spawnerObject = SceneObject::create("VehicleSpawner");
    SceneObject& propsRoot = SceneObject::create("DashboardProps");
    std::vector<engine::Ref<SceneObject>> props;
    // Collects what the hood view deals with, the cockpit and the props' renderers, and is passed
    // on to the car templates.
    HoodViewParts hood;
    hood.cockpit = {cockpit};
    for (const DashboardPropData& p : environment.dashboardProps) {
        SceneObject& prop = SceneObject::create("Prop", &propsRoot);
        look::buildDashboardProp(p, prop);
        prop.addComponent<DashboardMount>();
        // The true includes inactive children. Renderers of all the props go into one flat list,
        // while the props list keeps one entry per prop for the spawner.
        for (engine::MeshRenderer* r : prop.getComponentsInChildren<engine::MeshRenderer>(true)) {
            hood.dashboardProps.emplace_back(r);
        }
        prop.setActive(false);
        props.emplace_back(&prop);
    }
    std::vector<std::shared_ptr<engine::Texture>> floors;
    // Keeps the order of the environment's list, so a floor's index is the same in both.
    for (content::FloorKind kind : environment.floorTextures) {
        floors.push_back(content::FloorKinds::texture(kind));
    }
    std::vector<engine::Template> cars;
    const platform::VehicleCatalogLoad catalog =
        platform::VehicleCatalog::load(engine::Application::gameDataPath() / "vehicles.json");
    // Without a catalog the failure is logged and the scene is still built, with a spawner that
    // has no cars to select.
    if (catalog.catalog) {
        cars = playerCarTemplates(*catalog.catalog, hood);
    } else {
        engine::Log::error("Level scene " + sceneName + ": no cars to drive: " + catalog.error);
    }
    return spawnerObject.addComponent<game::VehicleSpawner>([&](game::VehicleSpawner& s) {
        // The local lists are moved into the component and must not be used after this.
        s.selectableVehicles = std::move(cars);
        s.killedCam = killedCam;
        s.floorMat = floorMat;
        s.floorTextures = std::move(floors);
        s.dashboardProps = std::move(props);
    });
}

// [SECTION] The scene

LevelScene buildLevelScene(const LevelFile& file) {
    // Comes first because it resets the shared render settings; settings made before it would be
    // lost.
    applyLighting(file.environment.lighting);
    SceneObject& environment = SceneObject::create("Environment");
    // The ground's material: the spawner retextures it for each level.
    const std::shared_ptr<engine::Material> floorMat = look::floorMaterial(file.environment);
    look::buildEnvironment(file.environment, floorMat, environment);

    SceneObject& mainCamera = buildCameras();
    SceneObject& killedCam = buildKilledCam();
    SceneObject& finishCam = buildFinishCam();
    buildCheckPointController();
    buildArrow();
    SceneObject& coinsAnim = buildCoinsAnim();
    buildSkidmarks();

    // What the interface and the level holder tell of the level about to wake.
    const int number = game::MConstants::CurrentLevelNumber;
    // Level numbers start at 1, so number 3 is file.levels[2]. Zero, a negative number or one past
    // the end gives null, and the scene is then built without a level. Testing for at least 1
    // first keeps a negative number from being cast to a huge index.
    const LevelData* inPlay = number >= 1 && static_cast<std::size_t>(number) <= file.levels.size()
                                  ? &file.levels[static_cast<std::size_t>(number) - 1]
                                  : nullptr;

    // Built before the spawner, which needs the cockpit from it, and before the reset buttons are
    // wired below.
    const LevelHud hud = buildLevelHud(SceneObject::create("Interface"), hudOptionsFor(inPlay));
    ui::noticeBanner();
    SceneObject::create("ScreenShotTaker").addComponent<game::ScreenShotTaker>();  // F12, F9, F10

    // The level in play, then the holder that wakes it as the scene wakes. A retry or the next
    // level loads the scene again, so the other levels are never built.
    const pieces::Looks looks;
    SceneObject& levelsObject = SceneObject::create("Levels");
    // One slot for each level in the file, all empty except the one in play, so that an index
    // still matches its level number. With 20 levels and number 3, slot 2 is filled and the other
    // 19 stay empty.
    std::vector<engine::Ref<game::Level>> levels(file.levels.size());
    if (inPlay) {
        levels[static_cast<std::size_t>(number) - 1] =
            &buildLevel(*inPlay, number, levelsObject, looks, finishCam);
    }
    // Only computer cars find their way on the mesh; it costs 0.1-0.25 s, so a level without them
    // goes without it.
    engine::Ref<engine::NavMeshSurface> navigation;
    if (inPlay && !inPlay->computerCars.empty()) {
        // Needs both the environment and the level to be built already. It also has to come before
        // the holder is added, since the levels list is moved away there.
        navigation = buildLevelNavigation(file, number, environment,
                                          &levels[static_cast<std::size_t>(number) - 1]->owner());
    }
    // Falls back to 2 laps when no level is in play or the level has no race line.
    const std::int32_t laps =
        inPlay && !inPlay->raceLines.empty() ? inPlay->raceLines.front().laps : 2;
    // Added only once the level is in its slot, because the holder is what wakes it.
    auto& holder = levelsObject.addComponent<game::LevelsManager>([&](game::LevelsManager& m) {
        m.Levels = std::move(levels);
        m.coinsAnim = coinsAnim;
        m.currentLevelsNumbersOfLaps = laps;
    });
    game::VehicleSpawner& spawner =
        buildSpawner(file.environment, file.scene, killedCam, floorMat, hud.hoodCockpit);
    // Both buttons do the same thing: they ask the spawner to reset the car.
    for (const engine::Ref<engine::Button>& reset : {hud.resetCarButton, hud.animResetButton}) {
        // The handler keeps its own Ref and tests it on each click, so a click does nothing when
        // the reference is empty.
        reset->onClick.add([car = engine::Ref<game::VehicleSpawner>(spawner)] {
            if (car) {
                car->ResetVehicle();
            }
        });
    }

    LevelScene scene;
    scene.levels = holder;
    scene.spawner = spawner;
    scene.mainCamera = mainCamera;
    // Empty for a level without computer cars, so users of the result must check it.
    scene.navigation = navigation;
    return scene;
}

LevelScene buildLevelScene(std::string_view sceneName) {
    const LevelFileLoad load = loadLevelFile(levelFilePath(sceneName), sceneName);
    // Returns before anything is created, so a failed load leaves an empty LevelScene and no
    // half-built objects.
    if (!load.file) {
        return {};  // logged by the loader
    }
    return buildLevelScene(*load.file);
}

// Registering builds nothing yet. Each callback runs when its scene is loaded, reading the level
// file and the current level number afresh, which is how a retry or the next level gets its own
// scene. The returned LevelScene is dropped here; it serves callers that use buildLevelScene
// directly.
void registerLevelScenes(engine::SceneManager& scenes) {
    scenes.registerScene(std::string(kCarParkingSceneName), kCarParkingBuildIndex,
                         [](engine::Scene&) { buildLevelScene(kCarParkingSceneName); });
    scenes.registerScene(std::string(kCityParkingSceneName), kCityParkingBuildIndex,
                         [](engine::Scene&) { buildLevelScene(kCityParkingSceneName); });
}

}  // namespace scenes
