// scenes/showcase/ShowcaseScene.cpp
// [SECTION] Helpers
// [SECTION] Ground and paint
// [SECTION] Cars
// [SECTION] Props
// [SECTION] Interface
#include "scenes/showcase/ShowcaseScene.h"

#include <array>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "content/CarModel.h"
#include "content/FloorKinds.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Primitives.h"
#include "engine/render/ProceduralTextures.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Texture.h"
#include "engine/scene/SceneManager.h"
#include "engine/system/Application.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/vehicle/WheelRotator.h"
#include "platform/vehicle/VehicleCatalog.h"
#include "scenes/common/CatalogCarLook.h"

namespace scenes {

namespace {

using engine::Material;
using engine::MeshRenderer;
using engine::SceneObject;
namespace primitives = engine::primitives;

// [SECTION] Helpers

constexpr float kBayWidth = 2.9f;  // m
// The depth also places the cars and the exhaust, so a change here moves them along with the
// painted bays.
constexpr float kBayDepth = 5.6f;  // m
// Fractions of the window, measured from the bottom left: the view runs from 0.755 to 0.98 across
// and from 0.56 to 0.92 up. The top view camera and the frame drawn round it both read this value,
// which keeps them aligned.
constexpr engine::ViewportRect kTopViewRect{0.755f, 0.56f, 0.225f, 0.36f};

std::shared_ptr<Material> paint(const glm::vec3& color, float smoothness = 0.2f,
                                float specular = 0.15f) {
    auto m = Material::create();
    m->color = glm::vec4(color, 1.0f);
    m->smoothness = smoothness;
    m->specular = specular;
    return m;
}

// Starts from white paint, so the texture keeps its own colours unless the caller tints the
// material later, as the building's wall does. The tile count applies to both axes.
std::shared_ptr<Material> textured(std::shared_ptr<engine::Texture> texture, float tiles = 1.0f) {
    auto m = paint(glm::vec3(1.0f), 0.1f, 0.08f);
    m->texture = std::move(texture);
    m->textureScale = glm::vec2(tiles);
    return m;
}

// With a parent, the position is relative to that parent; the cones, lamp posts, trees and
// building use this to carry their parts. The returned reference lets callers turn or scale the
// object, or reach its renderer, in the same statement.
SceneObject& shape(const char* name, std::shared_ptr<engine::Mesh> mesh,
                   std::shared_ptr<Material> material, const glm::vec3& position,
                   SceneObject* parent = nullptr) {
    SceneObject& object = SceneObject::create(name, parent);
    object.transform().setLocalPosition(position);
    object.addComponent<MeshRenderer>([&](MeshRenderer& r) {
        r.mesh = std::move(mesh);
        r.setMaterial(std::move(material));
    });
    return object;
}

std::filesystem::path vehiclesFile() {
    return engine::Application::gameDataPath() / "vehicles.json";
}

// [SECTION] Ground and paint

void buildGround() {
    // Grass all round, the asphalt lot, a concrete kerb and pavement behind the bays.
    shape("Grass", primitives::plane({400, 400}, 1, 3.0f),
          textured(content::FloorKinds::texture(content::FloorKind::GRASS)), {0, -0.02f, 0});
    // The flat layers are stacked by height so that they do not flicker through one another: grass
    // at -0.02, asphalt at 0, painted lines at 0.01. Keep these gaps when adding another layer.
    auto& lot =
        shape("Lot", primitives::plane({44, 34}, 1, 4.0f),
              textured(content::FloorKinds::texture(content::FloorKind::ASPHALT)), {0, 0, 2});
    lot.getComponent<MeshRenderer>()->castShadows = false;
    auto concrete = textured(content::FloorKinds::texture(content::FloorKind::CONCRETE));
    auto& pavement =
        shape("Pavement", primitives::box({44, 0.15f, 4}, 2.0f), concrete, {0, 0.075f, 11});
    pavement.getComponent<MeshRenderer>()->castShadows = false;
    // The kerb is 0.18 m high and the pavement 0.15 m, so it stands 3 cm proud. It spans z from
    // 8.775 to 9.025 and covers the seam where the pavement begins at 9.
    shape("Kerb", primitives::box({44, 0.18f, 0.25f}), paint({0.72f, 0.72f, 0.7f}),
          {0, 0.09f, 8.9f});

    // Six bays in a row, open towards the driving lane at -Z.
    auto bayPaint = Material::create("BayLines");
    bayPaint->texture = engine::ProceduralTextures::parkingBay();
    bayPaint->renderMode = engine::RenderMode::TRANSPARENT;
    bayPaint->smoothness = 0.1f;
    bayPaint->specular = 0.05f;
    for (int i = 0; i < 6; ++i) {
        // Centres six bays on x = 0: bay 0 is at -2.5 * 2.9 = -7.25 and bay 5 at 7.25. buildCars
        // repeats this formula, so the two have to change together.
        const float x = (static_cast<float>(i) - 2.5f) * kBayWidth;
        // Each plane is 12 cm wider than the bay pitch, so neighbours overlap at their edges
        // instead of leaving a gap. In depth a bay runs from z = 3.25 to 8.85, just under the
        // front of the kerb.
        auto& bay = shape("Bay", primitives::plane({kBayWidth + 0.12f, kBayDepth}), bayPaint,
                          {x, 0.01f, 8.85f - kBayDepth * 0.5f});
        bay.getComponent<MeshRenderer>()->castShadows = false;
    }
    // Dashed centre line of the lane in front of the bays.
    auto dashes = Material::create("LaneLine");
    dashes->texture = engine::ProceduralTextures::roadMarking();
    // Repeats the marking along the second axis only, which is the 30 m side of the plane below.
    dashes->textureScale = glm::vec2(1.0f, 10.0f);
    dashes->renderMode = engine::RenderMode::TRANSPARENT;
    auto& lane = shape("LaneLine", primitives::plane({0.9f, 30.0f}), dashes, {0, 0.01f, -1.5f});
    // The plane is built long in z; the quarter turn lays its 30 m along x, across the front of
    // the bays.
    lane.transform().setLocalEulerAngles({0, 90, 0});
    lane.getComponent<MeshRenderer>()->castShadows = false;
}

// [SECTION] Cars

void buildCars() {
    std::vector<content::CarShape> shapes;
    const std::filesystem::path file = vehiclesFile();
    platform::VehicleCatalogLoad load = platform::VehicleCatalog::load(file);
    if (load.catalog) {
        for (const platform::VehicleData& v : load.catalog->vehicles()) {
            shapes.push_back(catalogCarShape(v));
        }
    } else {
        engine::Log::warn("Showcase: no vehicle catalog (" + load.error + "); default cars");
        const glm::vec3 colours[6] = {{0.84f, 0.27f, 0.25f}, {0.18f, 0.37f, 0.55f},
                                      {0.25f, 0.42f, 0.23f}, {0.9f, 0.9f, 0.88f},
                                      {0.95f, 0.7f, 0.1f},   {0.3f, 0.3f, 0.32f}};
        for (const glm::vec3& c : colours) {
            content::CarShape s;
            s.bodyColor = c;
            shapes.push_back(s);
        }
    }
    // Vehicles past the sixth are left out, as there are six bays. A catalog with fewer leaves the
    // last bays empty.
    for (std::size_t i = 0; i < shapes.size() && i < 6; ++i) {
        const float x = (static_cast<float>(i) - 2.5f) * kBayWidth;
        SceneObject& car = SceneObject::create("Car" + std::to_string(i + 1));
        // Two of them reversed in, nose out; the rest nose in, showing their brake lights.
        const bool noseOut = i == 1 || i == 4;
        // The car's centre is at z = 8.6 - 2.8 = 5.8, a quarter of a metre nearer the lane than
        // the bay's centre at 6.05.
        car.transform().setLocalPosition({x, 0.0f, 8.6f - kBayDepth * 0.5f});
        // At zero yaw a car faces the kerb, and 180 turns its nose to the lane. The small angles
        // of 3 and -2 degrees keep the row from looking ruler-straight.
        car.transform().setLocalEulerAngles({0, noseOut ? 180.0f : (i == 3 ? 3.0f : -2.0f), 0});
        const content::CarModel model = content::buildCarModel(car, shapes[i]);
        if (!noseOut) {
            // The lit lamp takes two steps: the material's emission is switched on, and the
            // separate glow object is made active.
            model.brakeLightMaterial->enableKeyword("_EMISSION");
            model.brakeGlow->setActive(true);
        }
        if (i == 0) {  // the car pulling in: its wheels still turning
            for (SceneObject* wheel : model.wheels) {
                wheel->addComponent<game::WheelRotator>(
                    [](game::WheelRotator& r) { r.speed = 3.0f; });
            }
        }
        if (i == 1) {  // front wheels turned, as if just parked
            // Steering turns the pivots and not the wheels themselves, which keeps it apart from
            // the spin that WheelRotator gives a wheel.
            model.wheelPivots[content::FRONT_LEFT]->transform().setLocalEulerAngles({0, 18, 0});
            model.wheelPivots[content::FRONT_RIGHT]->transform().setLocalEulerAngles({0, 18, 0});
        }
    }

    // Exhaust smoke of a car pulling in.
    SceneObject& exhaust = SceneObject::create("Exhaust");
    // Sits behind the first car: x = -7.25 + 0.45 = -6.8 and z = 3.1, which is 2.7 m behind the
    // car's centre. It is not a child of the car, so moving that car means moving this as well.
    exhaust.transform().setLocalPosition(
        {-2.5f * kBayWidth + 0.45f, 0.3f, 8.6f - kBayDepth + 0.1f});
    // The half turn points the smoke at the lane, away from the car, and the pitch of -20 tilts it
    // upwards.
    exhaust.transform().setLocalEulerAngles({-20, 180, 0});
    auto& smoke = exhaust.addComponent<engine::ParticleSystem>([](engine::ParticleSystem& ps) {
        ps.rateOverTime = 14.0f;
        ps.startLifetime = {1.2f, 1.8f};
        ps.startSpeed = {0.4f, 0.8f};
        ps.startSize = {0.15f, 0.25f};
        ps.sizeOverLifetime = {1.0f, 4.0f};
        ps.startColorA = glm::vec4(0.55f, 0.56f, 0.58f, 0.3f);
        ps.startColorB = glm::vec4(0.7f, 0.7f, 0.72f, 0.22f);
        // A slightly negative gravity lets the smoke drift up instead of sinking.
        ps.gravityModifier = -0.02f;
        ps.drag = 0.6f;
        ps.shapeAngle = 15.0f;
    });
    smoke.play();
    // Twenty steps of 0.1 s make 2 s, more than the longest life of 1.8 s, so the first puffs have
    // already faded and the plume has its full length.
    for (int i = 0; i < 20; ++i) {  // already smoking when the scene shows
        smoke.simulate(0.1f);
    }
}

// [SECTION] Props

void buildProps() {
    auto orange = paint({0.95f, 0.42f, 0.08f}, 0.4f, 0.3f);
    auto white = paint({0.95f, 0.95f, 0.95f}, 0.4f, 0.3f);
    // These points are on the ground. The cone is 0.7 m tall and is lifted by half of that below.
    const glm::vec3 cones[] = {{-9.5f, 0, -0.5f}, {-7.8f, 0, -0.2f}, {9.2f, 0, -0.8f}};
    for (const glm::vec3& p : cones) {
        auto& cone = shape("Cone", primitives::cone(0.17f, 0.03f, 0.7f, 20), orange,
                           p + glm::vec3(0, 0.35f, 0));
        // The band has to be wider than the cone it wraps, or it would be hidden inside. At the
        // band's lower edge the cone's radius is about 0.098 m, against 0.12 m for the band before
        // the extra 3 percent.
        shape("Stripe", primitives::cone(0.12f, 0.085f, 0.14f, 20), white, {0, 0.08f, 0}, &cone)
            .transform()
            .setLocalScale(glm::vec3(1.03f));
        // Relative to the cone's centre at 0.35 m, -0.33 puts the 4 cm plate exactly on the
        // ground.
        shape("Base", primitives::box({0.42f, 0.04f, 0.42f}), orange, {0, -0.33f, 0}, &cone);
    }
    // Lamp posts along the pavement, their lamps glowing.
    auto steel = paint({0.35f, 0.37f, 0.4f}, 0.6f, 0.5f);
    auto lamp = paint({1.0f, 0.95f, 0.8f}, 0.9f, 0.8f);
    // Values above 1 push the lamps past plain white paint. The one material serves the three
    // lamps, so a change here shows on each of them.
    lamp->emissionColor = glm::vec3(1.3f, 1.2f, 0.9f);
    lamp->enableKeyword("_EMISSION");
    for (float x : {-14.0f, 0.0f, 14.0f}) {
        auto& post =
            shape("LampPost", primitives::cone(0.09f, 0.06f, 6.0f, 14), steel, {x, 3.0f, 11.5f});
        shape("Arm", primitives::box({0.08f, 0.08f, 1.3f}), steel, {0, 2.9f, -0.6f}, &post);
        // The arm reaches from the post towards the bays, and the lamp hangs below its far end.
        // The lamp's top, at 2.87, goes 1 cm into the arm, whose underside is at 2.86, so no gap
        // shows.
        shape("Lamp", primitives::box({0.3f, 0.1f, 0.55f}), lamp, {0, 2.82f, -1.15f}, &post);
    }
    // Trees behind the pavement.
    auto bark = paint({0.36f, 0.25f, 0.16f});
    auto leaves = paint({0.22f, 0.45f, 0.18f}, 0.1f, 0.05f);
    auto leavesLight = paint({0.32f, 0.55f, 0.2f}, 0.1f, 0.05f);
    const glm::vec3 trees[] = {{-18, 0, 15}, {-7, 0, 16}, {5, 0, 15.5f}, {17, 0, 16}, {25, 0, 5}};
    int n = 0;
    for (const glm::vec3& p : trees) {
        auto& trunk = shape("Tree", primitives::cone(0.22f, 0.14f, 2.6f, 12), bark,
                            p + glm::vec3(0, 1.3f, 0));
        // The parity of n swaps the two greens from tree to tree: the first has a light lower
        // crown and a dark upper one, the second the reverse. The lower crown reaches down to 2 m
        // and so swallows the top of the 2.6 m trunk.
        shape("Crown", primitives::sphere(1.7f, 18, 12), n % 2 ? leaves : leavesLight, {0, 2.4f, 0},
              &trunk);
        shape("Crown", primitives::sphere(1.2f, 16, 10), n % 2 ? leavesLight : leaves,
              {0.8f, 3.3f, 0.3f}, &trunk);
        ++n;
    }
    // A low building at the back, in concrete with dark windows and a shop band.
    auto wall = textured(content::FloorKinds::texture(content::FloorKind::CONCRETE), 1.0f);
    // textured made this material for the building alone, so the warm tint does not reach the
    // pavement, which has a concrete material of its own.
    wall->color = glm::vec4(0.92f, 0.88f, 0.82f, 1.0f);
    auto& building = shape("Building", primitives::box({30, 7, 8}, 3.0f), wall, {0, 3.5f, 22});
    auto window = paint({0.16f, 0.22f, 0.3f}, 0.95f, 1.0f);
    for (int i = 0; i < 8; ++i) {
        // Eight windows 3.5 m apart run from -12.25 to 12.25, centred on the wall. Their centres
        // lie on the front face at local z = -4, so half of the 10 cm thickness stands out and can
        // be seen.
        shape("Window", primitives::box({2.2f, 1.6f, 0.1f}), window,
              {-12.25f + static_cast<float>(i) * 3.5f, 1.6f, -4.0f}, &building);
    }
    // Reaches 10 cm into the wall, so no slit shows behind it, and sticks out 20 cm past the
    // building at either end.
    shape("Awning", primitives::box({30.4f, 0.3f, 1.4f}), paint({0.75f, 0.18f, 0.16f}, 0.3f, 0.2f),
          {0, -0.6f, -4.6f}, &building);
    // A ramp and barrier blocks at the end of the lane.
    shape("Ramp", primitives::wedge({3.0f, 0.6f, 3.5f}), paint({0.62f, 0.6f, 0.56f}),
          {17.5f, 0.3f, 2});
    auto stripes = paint({0.9f, 0.78f, 0.1f}, 0.4f, 0.3f);
    for (int i = 0; i < 3; ++i) {
        shape("Barrier", primitives::box({1.6f, 0.8f, 0.45f}), i % 2 ? white : stripes,
              {-16.0f, 0.4f, -3.0f + static_cast<float>(i) * 1.7f})
            .transform()
            .setLocalEulerAngles({0, 90, 0});
    }
}

// [SECTION] Interface

void buildInterface() {
    SceneObject& canvasObject = SceneObject::create("Canvas");
    canvasObject.addComponent<engine::Canvas>();
    // A frame round the top view.
    const engine::ViewportRect& r = kTopViewRect;
    const glm::vec2 lo(r.x, r.y), hi(r.x + r.width, r.y + r.height);
    // Each pair holds the lower and upper anchor of one side, in the order top, bottom, left,
    // right. The top side, for example, runs from (0.755, 0.92) to (0.98, 0.92), so the frame
    // follows the view at any window size.
    const glm::vec2 edges[4][2] = {
        {{lo.x, hi.y}, hi}, {lo, {hi.x, lo.y}}, {lo, {lo.x, hi.y}}, {{hi.x, lo.y}, hi}};
    for (const auto& edge : edges) {
        auto& line = engine::RectTransform::create("TopViewFrame", canvasObject);
        line.anchorMin = edge[0];
        line.anchorMax = edge[1];
        // The anchors of a side have no extent across it, so this adds its thickness of 5. It also
        // lengthens the side by 5, which closes the corners.
        line.sizeDelta = glm::vec2(5.0f);
        line.owner().addComponent<engine::Image>(
            [](engine::Image& image) { image.color = glm::vec4(0.96f, 0.96f, 0.94f, 1.0f); });
    }
    auto& panel = engine::RectTransform::create("TopBar", canvasObject);
    panel.place({0.5f, 1.0f}, {0, -16}, {560, 64});
    panel.owner().addComponent<engine::Image>([](engine::Image& image) {
        image.setSprite("Panel");
        image.type = engine::Image::Type::SLICED;
        image.color = glm::vec4(0.08f, 0.1f, 0.14f, 0.78f);
    });
    auto& title = engine::RectTransform::create("Title", panel.owner());
    // Fills the bar, so the centred text stays in the middle if the bar's size changes.
    title.stretch();
    title.owner().addComponent<engine::Text>([](engine::Text& text) {
        text.text = "CarPark Showcase";
        text.style.fontSize = 34.0f;
        text.style.font = engine::FontStyle::BOLD;
        text.style.horizontal = engine::HorizontalAlign::CENTER;
        text.style.vertical = engine::VerticalAlign::MIDDLE;
        text.color = glm::vec4(1.0f);
    });
    auto& button = engine::RectTransform::create("Play", canvasObject);
    button.place({1.0f, 0.0f}, {-28, 28}, {220, 76});
    button.owner().addComponent<engine::Image>([](engine::Image& image) {
        image.setSprite("Panel");
        image.type = engine::Image::Type::SLICED;
        image.color = glm::vec4(0.98f, 0.66f, 0.12f, 1.0f);
    });
    button.owner().addComponent<engine::Button>();
    auto& label = engine::RectTransform::create("Label", button.owner());
    label.stretch();
    label.owner().addComponent<engine::Text>([](engine::Text& text) {
        text.text = "PARK";
        text.style.fontSize = 36.0f;
        text.style.font = engine::FontStyle::BOLD;
        text.style.horizontal = engine::HorizontalAlign::CENTER;
        text.style.vertical = engine::VerticalAlign::MIDDLE;
        text.color = glm::vec4(0.12f, 0.1f, 0.08f, 1.0f);
    });
    auto& coin = engine::RectTransform::create("Coins", canvasObject);
    // Coin and amount hang from the top left corner. The coin takes x from 24 to 76, and the
    // amount starts at 86, which leaves 10 between them.
    coin.place({0.0f, 1.0f}, {24, -22}, {52, 52});
    coin.owner().addComponent<engine::Image>([](engine::Image& image) { image.setSprite("Coin"); });
    auto& amount = engine::RectTransform::create("Amount", canvasObject);
    amount.place({0.0f, 1.0f}, {86, -26}, {200, 44});
    amount.owner().addComponent<engine::Text>([](engine::Text& text) {
        text.text = "1250";
        text.style.fontSize = 32.0f;
        text.style.font = engine::FontStyle::BOLD;
        text.style.vertical = engine::VerticalAlign::MIDDLE;
        text.color = glm::vec4(1.0f, 0.92f, 0.5f, 1.0f);
    });
}

}  // namespace

void buildShowcaseScene() {
    engine::RenderSettings& rs = engine::RenderSettings::current();
    // Back to the defaults first, so nothing set by an earlier scene remains in the fields that
    // are not assigned below.
    rs = engine::RenderSettings{};
    rs.skyTopColor = {0.24f, 0.47f, 0.82f};
    rs.skyHorizonColor = {0.80f, 0.87f, 0.94f};
    // Almost the same colour as the horizon, so the far edge of the grass fades into the sky
    // instead of ending in a hard line.
    rs.fogColor = {0.80f, 0.86f, 0.93f};
    rs.fogStart = 45.0f;
    rs.fogEnd = 260.0f;
    rs.ambientSkyColor = {0.55f, 0.62f, 0.72f};
    rs.ambientGroundColor = {0.34f, 0.32f, 0.28f};

    SceneObject& sun = SceneObject::create("Sun");
    sun.transform().lookAt(glm::vec3(0.72f, -0.58f, 0.38f));
    sun.addComponent<engine::Light>([](engine::Light& light) {
        light.color = {1.0f, 0.95f, 0.86f};
        light.intensity = 1.25f;
    });

    SceneObject& cameraObject = SceneObject::create("Main Camera");
    cameraObject.setTag("MainCamera");
    cameraObject.transform().setLocalPosition({-3.5f, 5.0f, -7.0f});
    cameraObject.transform().lookAt({0.8f, 0.9f, 5.8f});
    cameraObject.addComponent<engine::Camera>([](engine::Camera& camera) {
        camera.fieldOfView = 50.0f;
        camera.farClipPlane = 500.0f;
    });

    // A top view of the bays in the corner, as the parking assistant shows it.
    SceneObject& topView = SceneObject::create("Top View Camera");
    topView.transform().setLocalPosition({0.0f, 30.0f, 5.0f});
    topView.transform().setLocalEulerAngles({90, 0, 0});
    // From 30 m up, an angle of 34 degrees spans 2 * 30 * tan(17) = 18.3 m, a little more than the
    // 17.4 m of the six bays. The depth of 1 is there to have this view drawn over the main one.
    topView.addComponent<engine::Camera>([](engine::Camera& camera) {
        camera.fieldOfView = 34.0f;
        camera.depth = 1.0f;
        camera.rect = kTopViewRect;
    });

    buildGround();
    buildCars();
    buildProps();
    buildInterface();
}

void registerShowcaseScene(engine::SceneManager& scenes) {
    // The name is copied into a std::string, as a string_view does not convert to one by itself.
    // The callback ignores the scene it is given, because the builder creates its objects without
    // naming one.
    scenes.registerScene(std::string(kShowcaseSceneName), -1,
                         [](engine::Scene&) { buildShowcaseScene(); });
}

}  // namespace scenes
