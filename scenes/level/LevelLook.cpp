// scenes/level/LevelLook.cpp
// [SECTION] Materials and shapes
// [SECTION] Ground, walls and roads
// [SECTION] Decoration
// [SECTION] Hurdle models
// [SECTION] Dashboard props
#include "scenes/level/LevelLook.h"

#include <algorithm>
#include <cmath>

#include "content/CarModel.h"
#include "content/FloorKinds.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/render/ProceduralTextures.h"
#include "engine/render/Texture.h"
#include "game/camera/LayerCullingScript.h"

namespace scenes::look {

namespace {

using engine::Material;
using engine::MeshRenderer;
using engine::SceneObject;
namespace primitives = engine::primitives;

/// sRGB to the linear colours materials take.
glm::vec3 linear(const glm::vec3& srgb) {
    // A plain 2.2 power stands in for the exact sRGB curve: 0 and 1 stay as they are and 0.5
    // becomes about 0.22. Components must not be negative, since the power has no real result
    // there.
    return glm::pow(srgb, glm::vec3(2.2f));
}

// Touches only the renderer on `object` itself, not those of its children, and does nothing when
// there is none.
void noShadows(SceneObject& object) {
    if (auto* r = object.getComponent<MeshRenderer>()) {
        r->castShadows = false;
    }
}

// Size and centre are in the object's own space, so the box turns with its heading. shape() adds
// only a renderer, so a model built from shapes blocks nothing until this is called on it.
engine::BoxCollider& solid(SceneObject& object, const glm::vec3& size, const glm::vec3& centre) {
    return object.addComponent<engine::BoxCollider>([&](engine::BoxCollider& b) {
        b.size = size;
        b.center = centre;
    });
}

/// Heading in degrees of a direction on the ground (x, z): 0 along +Z, 90 along +X.
float headingOf(const glm::vec2& d) {
    // The arguments are x then z, the reverse of the usual atan2 order, because the angle is
    // measured from +Z: (1, 0) gives 90 and (0, -1) gives 180.
    return glm::degrees(std::atan2(d.x, d.y));
}

}  // namespace

// [SECTION] Materials and shapes

std::shared_ptr<Material> paint(const glm::vec3& color, float smoothness, float specular) {
    // Each call makes a new material, so a caller may set emission or colour on the result without
    // changing other objects.
    auto m = Material::create();
    m->color = glm::vec4(linear(color), 1.0f);
    m->smoothness = smoothness;
    m->specular = specular;
    return m;
}

std::shared_ptr<Material> textured(std::shared_ptr<engine::Texture> texture,
                                   const glm::vec2& tiles) {
    // `tiles` is the number of repeats over the mesh, not a size, so callers divide a length by
    // the length one repeat should cover. The colour is left for the caller to tint.
    auto m = Material::create();
    m->texture = std::move(texture);
    m->textureScale = tiles;
    m->smoothness = 0.1f;
    m->specular = 0.08f;
    return m;
}

std::shared_ptr<Material> glow(const glm::vec3& color, float alpha) {
    // The colour is drawn see-through by `alpha` and also emits 60% of itself. The fence takes
    // this material for its transparency and switches the emission off again.
    auto m = Material::create();
    m->color = glm::vec4(linear(color), alpha);
    m->emissionColor = linear(color) * 0.6f;
    m->enableKeyword("_EMISSION");
    m->renderMode = engine::RenderMode::TRANSPARENT;
    m->doubleSided = true;
    m->smoothness = 0.6f;
    return m;
}

// `position` is relative to `parent`. The setup lambda moves the mesh and the material out of the
// parameters, so it must run only once. The object is returned so that callers can turn it, tag it
// or hang further shapes on it.
SceneObject& shape(std::string name, std::shared_ptr<engine::Mesh> mesh,
                   std::shared_ptr<Material> material, const glm::vec3& position,
                   SceneObject* parent) {
    SceneObject& object = SceneObject::create(std::move(name), parent);
    object.transform().setLocalPosition(position);
    object.addComponent<MeshRenderer>([&](MeshRenderer& r) {
        r.mesh = std::move(mesh);
        r.setMaterial(std::move(material));
    });
    return object;
}

// Sets the pose relative to the parent and only turns about the vertical axis; any pitch or roll
// the object had is reset to zero.
void place(SceneObject& object, const Pose& pose) {
    object.transform().setLocalPosition(pose.position);
    object.transform().setLocalEulerAngles({0.0f, pose.heading, 0.0f});
}

std::shared_ptr<Material> floorMaterial(const EnvironmentData& environment) {
    // Only the first floor texture is used, so `floorTextures` must not be empty, and `floorTile`
    // must not be zero. The repeats are the ground's size over the tile's.
    auto m = textured(content::FloorKinds::texture(environment.floorTextures.front()),
                      environment.groundSize / environment.floorTile);
    m->name = "floorMat";
    return m;
}

// [SECTION] Ground, walls and roads

namespace {

// The wall object stands on the ground at the middle of the segment with its local Z running from
// `from` to `to`. Everything below is therefore placed as if the wall were straight along Z.
void buildWall(const WallData& w, SceneObject& parent, int index) {
    const glm::vec2 mid = (w.from + w.to) * 0.5f;
    const glm::vec2 along = w.to - w.from;
    // Half a thickness is added at each end so that two walls whose centre lines meet at a right
    // angle fill the corner. A 10 m wall 0.3 m thick becomes 10.3 m long; a kerb keeps its exact
    // length.
    const float length = glm::length(along) + (w.style == WallStyle::KERB ? 0.0f : w.thickness);
    SceneObject& wall = SceneObject::create("Wall" + std::to_string(index + 1), &parent);
    wall.transform().setLocalPosition({mid.x, 0.0f, mid.y});
    wall.transform().setLocalEulerAngles({0.0f, headingOf(along), 0.0f});
    const glm::vec3 size(w.thickness, w.height, length);
    std::shared_ptr<Material> m;
    switch (w.style) {
        case WallStyle::HEDGE:
            m = paint(w.color, 0.05f, 0.02f);
            break;
        case WallStyle::FENCE: {
            // Posts every 2.5 m carrying a see-through mesh panel.
            m = glow(w.color, 0.35f);
            // The panel should be see-through but not shine, so only the transparency of glow() is
            // kept.
            m->disableKeyword("_EMISSION");
            auto steel = paint({0.42f, 0.45f, 0.48f}, 0.6f, 0.5f);
            // The count is rounded down and the posts are then spread evenly from end to end, so
            // the gap can exceed 2.5 m: a 12 m fence gets 5 posts 3 m apart. At least two posts
            // keep the divisor `posts - 1` above zero.
            const int posts = std::max(2, static_cast<int>(length / 2.5f) + 1);
            for (int i = 0; i < posts; ++i) {
                const float z =
                    -length * 0.5f + length * static_cast<float>(i) / static_cast<float>(posts - 1);
                shape("Post", primitives::box({0.08f, w.height + 0.1f, 0.08f}), steel,
                      {0.0f, (w.height + 0.1f) * 0.5f, z}, &wall);
            }
            break;
        }
        case WallStyle::BARRIER:
        case WallStyle::KERB:
        case WallStyle::WALL: {
            // One repeat covers 3 m, but never less than one full repeat upwards: a face 12 m long
            // and 1.2 m high gets 4 by 1, not 4 by 0.4.
            auto concrete = textured(content::FloorKinds::texture(content::FloorKind::CONCRETE),
                                     glm::vec2(length / 3.0f, std::max(1.0f, w.height / 3.0f)));
            concrete->color = glm::vec4(linear(w.color), 1.0f);
            m = concrete;
            break;
        }
    }
    // A box is centred on its position, so it is raised by half its height to stand on the ground;
    // the models below do the same.
    shape("Face", primitives::box(size), m, {0.0f, w.height * 0.5f, 0.0f}, &wall);
    if (w.style == WallStyle::WALL) {  // a coping stone along the top
        // Overhangs the face by 6 cm on every side, and its underside rests exactly on the wall's
        // top.
        shape("Coping", primitives::box({w.thickness + 0.12f, 0.12f, length + 0.12f}),
              paint(w.color * 0.82f), {0.0f, w.height + 0.06f, 0.0f}, &wall);
    }
    if (w.style == WallStyle::BARRIER) {  // red and white hazard band
        // One centimetre proud of the face on both long sides, so that the two surfaces do not
        // flicker.
        shape("Band", primitives::box({w.thickness + 0.02f, 0.16f, length}),
              paint({0.8f, 0.12f, 0.1f}, 0.4f, 0.3f), {0.0f, w.height * 0.7f, 0.0f}, &wall);
    }
    // One box for every style, as large as the face alone: the coping, the hazard band and the
    // tops of the fence posts reach beyond it without being solid.
    solid(wall, size, {0.0f, w.height * 0.5f, 0.0f});
}

// A road is only drawn: it has no collider, so whatever drives on it rests on the colliders of the
// ground or the grass beneath.
void buildRoad(const RoadData& r, SceneObject& parent, int index) {
    const glm::vec2 mid = (r.from + r.to) * 0.5f;
    const glm::vec2 along = r.to - r.from;
    const float length = glm::length(along);
    // Each road a millimetre above the one before, so crossings do not flicker.
    const float y = 0.004f + 0.001f * static_cast<float>(index);
    SceneObject& road = SceneObject::create("Road" + std::to_string(index + 1), &parent);
    road.transform().setLocalPosition({mid.x, y, mid.y});
    road.transform().setLocalEulerAngles({0.0f, headingOf(along), 0.0f});
    // One repeat per 4 m both across and along, so the grain keeps its scale whatever the road's
    // size.
    auto asphalt = textured(content::FloorKinds::texture(content::FloorKind::ASPHALT),
                            glm::vec2(r.width / 4.0f, length / 4.0f));
    noShadows(shape("Asphalt", primitives::plane({r.width, length}), asphalt, {0, 0, 0}, &road));
    if (r.centreLine) {
        auto dashes = Material::create("LaneLine");
        dashes->texture = engine::ProceduralTextures::roadMarking();
        // The marking fits once across the strip and repeats every 6 m along it: a 30 m road shows
        // it 5 times.
        dashes->textureScale = glm::vec2(1.0f, length / 6.0f);
        dashes->renderMode = engine::RenderMode::TRANSPARENT;
        // The markings lie 3 mm above their own asphalt, since surfaces at the same height would
        // flicker.
        noShadows(shape("CentreLine", primitives::plane({0.5f, length}), dashes,
                        {0.0f, 0.003f, 0.0f}, &road));
    }
    // Solid edge lines, 0.3 m in from either side.
    auto edge = paint({0.92f, 0.92f, 0.9f}, 0.2f, 0.1f);
    for (float side : {-1.0f, 1.0f}) {
        // For a road 8 m wide the lines are centred at x = -3.7 and x = 3.7.
        noShadows(shape("EdgeLine", primitives::plane({0.15f, length}), edge,
                        {side * (r.width * 0.5f - 0.3f), 0.003f, 0.0f}, &road));
    }
}

}  // namespace

// [SECTION] Decoration

namespace {

/// Puts `object` and everything below it on `layer`, whose draw distance the camera may cut short.
void onLayer(SceneObject& object, int layer) {
    // The renderers sit on child objects, so the layer has to reach the whole tree. Call this
    // after the model is built: children added later are not covered.
    object.setLayer(layer);
    for (engine::Transform* child : object.transform().children()) {
        onLayer(child->owner(), layer);
    }
}

// `variant` cycles through three trunk heights (2.6, 3.0 and 3.4 m) and swaps the two greens on
// odd numbers, which gives six looks before they repeat. Variant 4 is 3.0 m high with the light
// crown below.
void buildTree(SceneObject& tree, int variant) {
    auto bark = paint({0.36f, 0.25f, 0.16f});
    auto dark = paint({0.2f, 0.4f, 0.16f}, 0.1f, 0.05f);
    auto light = paint({0.3f, 0.52f, 0.2f}, 0.1f, 0.05f);
    const float h = 2.6f + 0.4f * static_cast<float>(variant % 3);
    shape("Trunk", primitives::cone(0.22f, 0.14f, h, 12), bark, {0, h * 0.5f, 0}, &tree);
    shape("Crown", primitives::sphere(1.7f, 18, 12), variant % 2 ? dark : light, {0, h + 0.9f, 0},
          &tree);
    shape("Crown", primitives::sphere(1.2f, 16, 10), variant % 2 ? light : dark,
          {0.7f, h + 1.7f, 0.3f}, &tree);
    // Only the trunk is solid; the crown can be passed through.
    solid(tree, {0.5f, h, 0.5f}, {0, h * 0.5f, 0});
}

// The arm and the lamp reach out along local +Z, so the item's heading decides what they hang
// over. The lamp only glows: no light source is added here.
void buildLamp(SceneObject& lamp) {
    auto steel = paint({0.35f, 0.37f, 0.4f}, 0.6f, 0.5f);
    auto light = paint({1.0f, 0.95f, 0.8f}, 0.9f, 0.8f);
    light->emissionColor = glm::vec3(1.3f, 1.2f, 0.9f);
    light->enableKeyword("_EMISSION");
    shape("Post", primitives::cone(0.1f, 0.06f, 6.0f, 14), steel, {0, 3.0f, 0}, &lamp);
    shape("Arm", primitives::box({0.08f, 0.08f, 1.3f}), steel, {0, 5.9f, 0.6f}, &lamp);
    shape("Lamp", primitives::box({0.3f, 0.1f, 0.55f}), light, {0, 5.82f, 1.15f}, &lamp);
    shape("Foot", primitives::cylinder(0.2f, 0.3f, 14), steel, {0, 0.15f, 0}, &lamp);
    // Covers the post alone, so there is nothing solid under or around the overhanging arm.
    solid(lamp, {0.4f, 6.0f, 0.4f}, {0, 3.0f, 0});
}

// The item's size is that of the walls, standing on the ground around the origin. The roof and the
// awning extend beyond it, and the collider leaves them out.
void buildBuilding(SceneObject& building, const DecorData& d) {
    const glm::vec3 s = d.size;
    auto wall = textured(content::FloorKinds::texture(content::FloorKind::CONCRETE),
                         glm::vec2(s.x / 4.0f, s.y / 4.0f));
    wall->color = glm::vec4(linear(d.color), 1.0f);
    shape("Walls", primitives::box(s), wall, {0, s.y * 0.5f, 0}, &building);
    // Ribbon windows on every face, one per storey of 3.2 m.
    auto glass = paint({0.16f, 0.22f, 0.3f}, 0.95f, 1.0f);
    // A 10 m building gets 3 storeys, with window centres at 1.7, 4.9 and 8.1 m.
    const int storeys = std::max(1, static_cast<int>(s.y / 3.2f));
    for (int i = 0; i < storeys; ++i) {
        const float y = 1.7f + 3.2f * static_cast<float>(i);
        // Keeps the band at least 0.4 m below the wall's top. With the count above this only stops
        // a building lower than 2.8 m, which then has no windows.
        if (y + 0.7f > s.y - 0.4f) {
            break;
        }
        // Two crossed boxes make the ribbons on four faces: this one stands 4 cm out of the front
        // and back and ends 0.8 m short of the corners, the next does the same for the sides. Both
        // sides of the footprint must exceed 1.6 m, or a box loses its width.
        shape("Windows", primitives::box({s.x - 1.6f, 1.3f, s.z + 0.08f}), glass, {0, y, 0},
              &building);
        shape("Windows", primitives::box({s.x + 0.08f, 1.3f, s.z - 1.6f}), glass, {0, y, 0},
              &building);
    }
    // Sunk 5 mm into the walls so that no gap shows, and overhanging them by 15 cm on each side.
    shape("Roof", primitives::box({s.x + 0.3f, 0.35f, s.z + 0.3f}), paint(d.color * 0.75f),
          {0, s.y + 0.17f, 0}, &building);
    // Its inner edge touches the face at local -Z, which makes that face the building's front for
    // the heading.
    shape("Awning", primitives::box({s.x * 0.6f, 0.25f, 1.2f}),
          paint({0.75f, 0.2f, 0.16f}, 0.3f, 0.2f), {0, 3.0f, -s.z * 0.5f - 0.6f}, &building);
    solid(building, s, {0, s.y * 0.5f, 0});
}

void buildBench(SceneObject& bench) {
    auto wood = paint({0.55f, 0.36f, 0.2f});
    auto iron = paint({0.2f, 0.2f, 0.22f}, 0.5f, 0.4f);
    shape("Seat", primitives::box({1.8f, 0.08f, 0.45f}), wood, {0, 0.45f, 0}, &bench);
    // The backrest is on the -Z side, so the bench faces along its heading.
    shape("Back", primitives::box({1.8f, 0.4f, 0.06f}), wood, {0, 0.75f, -0.22f}, &bench);
    for (float x : {-0.8f, 0.8f}) {
        shape("Leg", primitives::box({0.08f, 0.45f, 0.45f}), iron, {x, 0.22f, 0}, &bench);
    }
    solid(bench, {1.8f, 0.9f, 0.5f}, {0, 0.45f, 0});
}

void buildPlanter(SceneObject& planter) {
    shape("Box", primitives::box({1.4f, 0.6f, 1.4f}), paint({0.6f, 0.58f, 0.55f}), {0, 0.3f, 0},
          &planter);
    shape("Bush", primitives::sphere(0.75f, 14, 10), paint({0.24f, 0.46f, 0.2f}, 0.1f, 0.05f),
          {0, 0.95f, 0}, &planter);
    // Only the box is solid; the bush above it is not.
    solid(planter, {1.4f, 0.6f, 1.4f}, {0, 0.3f, 0});
}

/// The trees, lamp posts, buildings, benches and planters around the lot.
void buildDecor(const std::vector<DecorData>& items, SceneObject& parent) {
    SceneObject& decor = SceneObject::create("Decor", &parent);
    int trees = 0;
    for (const DecorData& d : items) {
        // Indexed by the value of the kind, so the names must stay in the order of DecorKind; a
        // new kind needs a name here as well as a case below.
        static constexpr const char* kNames[] = {"Tree", "Lamp", "Building", "Bench", "Planter"};
        SceneObject& o = SceneObject::create(kNames[static_cast<int>(d.kind)], &decor);
        place(o, Pose{d.position, d.heading});
        // Small scenery stops being drawn far off (game::LayerCullingScript): the trees at
        // their own distance, benches, planters and lamp posts nearer; buildings always show.
        switch (d.kind) {
            case DecorKind::TREE:
                // Counts trees only, so other items do not affect the variation, but a tree
                // inserted in the list changes the look of those after it.
                buildTree(o, trees++);
                onLayer(o, game::LayerCullingScript::kTreesLayer);
                break;
            case DecorKind::LAMP:
                buildLamp(o);
                onLayer(o, game::LayerCullingScript::kSmallPropsLayer);
                break;
            case DecorKind::BUILDING:
                buildBuilding(o, d);
                break;
            case DecorKind::BENCH:
                buildBench(o);
                onLayer(o, game::LayerCullingScript::kSmallPropsLayer);
                break;
            case DecorKind::PLANTER:
                buildPlanter(o);
                onLayer(o, game::LayerCullingScript::kSmallPropsLayer);
                break;
        }
    }
}

}  // namespace

void buildEnvironment(const EnvironmentData& e, const std::shared_ptr<Material>& floorMat,
                      SceneObject& parent) {
    // Drawn 2 cm below the ground plane, so that the ground covers it inside the lot without
    // flicker.
    SceneObject& grass = shape("Grass", primitives::plane(glm::vec2(e.grassSize)),
                               textured(content::FloorKinds::texture(content::FloorKind::GRASS),
                                        glm::vec2(e.grassSize / 3.0f)),
                               {0, -0.02f, 0}, &parent);
    noShadows(grass);
    grass.setTag("Land");
    // The centre counts from the grass object, itself at -0.02, so the top of the box is at -0.02
    // - 0.48 + 0.5 = 0. That is level with the ground's collider, and there is no step at the
    // lot's edge.
    solid(grass, {e.grassSize, 1.0f, e.grassSize}, {0, -0.48f, 0});

    SceneObject& ground =
        shape("Ground", primitives::plane(e.groundSize), floorMat, {0, 0, 0}, &parent);
    noShadows(ground);
    ground.setTag("Land");  // cargo that touches it is lost
    solid(ground, {e.groundSize.x, 1.0f, e.groundSize.y}, {0, -0.5f, 0});

    SceneObject& walls = SceneObject::create("Walls", &parent);
    for (std::size_t i = 0; i < e.walls.size(); ++i) {
        buildWall(e.walls[i], walls, static_cast<int>(i));
    }
    SceneObject& roads = SceneObject::create("Roads", &parent);
    for (std::size_t i = 0; i < e.roads.size(); ++i) {
        // The index sets the height as well as the name: where two roads cross, the later one in
        // the list lies on top.
        buildRoad(e.roads[i], roads, static_cast<int>(i));
    }
    buildDecor(e.decor, parent);
}

// [SECTION] Hurdle models

glm::vec3 buildHurdleModel(const HurdleData& h, SceneObject& object) {
    // Builds the visible shapes around the object's foot and returns the size of the space they
    // take; it adds no collider itself. Barrier, block and wall follow `h.size`, with a default
    // when all three components are zero; the other models have fixed sizes and ignore it.
    auto main = paint(h.color, 0.4f, 0.3f);
    // The emission colour is only stored here: unlike for the lamp, "_EMISSION" is not enabled.
    main->emissionColor = linear(h.color) * 1.5f;  // what a flash lights up
    auto white = paint({0.95f, 0.95f, 0.95f}, 0.4f, 0.3f);
    white->emissionColor = glm::vec3(1.2f);
    switch (h.model) {
        case HurdleModel::CONE: {
            auto& cone = shape("Cone", primitives::cone(0.2f, 0.03f, 0.75f, 20), main, {0, 0.4f, 0},
                               &object);
            // A child of the cone, so its height counts from the cone's middle: 0.08 there is 0.48
            // m above the ground. The slight enlargement helps keep it outside the cone's surface.
            shape("Stripe", primitives::cone(0.135f, 0.09f, 0.15f, 20), white, {0, 0.08f, 0}, &cone)
                .transform()
                .setLocalScale(glm::vec3(1.04f));
            shape("Base", primitives::box({0.46f, 0.04f, 0.46f}), main, {0, 0.02f, 0}, &object);
            return {0.46f, 0.8f, 0.46f};
        }
        case HurdleModel::BARRIER: {
            const glm::vec3 s = h.size == glm::vec3(0.0f) ? glm::vec3(2.0f, 1.0f, 0.5f) : h.size;
            // The white block takes the lower 55% of the height and the striped band the remaining
            // 45%, centred at 0.55 + 0.225 = 0.775.
            shape("Block", primitives::box({s.x, s.y * 0.55f, s.z}), white, {0, s.y * 0.275f, 0},
                  &object);
            // Hazard stripes on the top band.
            const int stripes = std::max(2, static_cast<int>(s.x / 0.5f));
            // The stripes share the width evenly, so they are not always 0.5 m: a width of 1.8 m
            // gives 3 stripes of 0.6 m. At least two are made, so both colours show on the
            // narrowest barrier.
            for (int i = 0; i < stripes; ++i) {
                const float w = s.x / static_cast<float>(stripes);
                shape("Band", primitives::box({w, s.y * 0.45f, s.z * 0.8f}), i % 2 ? white : main,
                      {-s.x * 0.5f + w * (static_cast<float>(i) + 0.5f), s.y * 0.775f, 0}, &object);
            }
            return s;
        }
        case HurdleModel::BLOCK: {
            const glm::vec3 s = h.size == glm::vec3(0.0f) ? glm::vec3(1.6f, 0.8f, 0.6f) : h.size;
            auto concrete = textured(content::FloorKinds::texture(content::FloorKind::CONCRETE));
            // This material does not come from `main`, so it needs an emission colour of its own.
            concrete->emissionColor = glm::vec3(1.0f, 0.4f, 0.2f);
            shape("Block", primitives::box({s.x, s.y * 0.85f, s.z}), concrete, {0, s.y * 0.425f, 0},
                  &object);
            // The upper 15% of the height, one centimetre wider than the block on each side.
            shape("Stripe", primitives::box({s.x + 0.02f, s.y * 0.15f, s.z + 0.02f}), main,
                  {0, s.y * 0.925f, 0}, &object);
            return s;
        }
        case HurdleModel::POLE: {
            auto black = paint({0.1f, 0.1f, 0.1f});
            shape("Pole", primitives::cylinder(0.12f, 1.0f, 16), main, {0, 0.5f, 0}, &object);
            shape("Band", primitives::cylinder(0.125f, 0.12f, 16), black, {0, 0.75f, 0}, &object);
            return {0.26f, 1.0f, 0.26f};
        }
        case HurdleModel::TYRES: {
            // The colours go into the mesh rather than through paint(), so the hurdle's colour is
            // converted here by hand. The three tyres share this one mesh, and their material is
            // white so as not to tint it.
            auto mesh = primitives::wheel(0.36f, 0.26f, glm::vec4(0.08f, 0.08f, 0.09f, 1.0f),
                                          glm::vec4(linear(h.color), 1.0f), 20);
            for (int i = 0; i < 3; ++i) {
                auto& tyre = shape("Tyre", mesh, paint(glm::vec3(1.0f), 0.2f, 0.1f),
                                   {0, 0.13f + 0.26f * static_cast<float>(i), 0}, &object);
                // The quarter turn about Z lays the wheel flat. Its 0.26 m width then becomes its
                // height, which puts the centres at 0.13, 0.39 and 0.65 m and the top of the stack
                // at 0.78 m.
                tyre.transform().setLocalEulerAngles({0, 0, 90});
            }
            return {0.74f, 0.78f, 0.74f};
        }
        case HurdleModel::CAR: {
            content::CarShape s;
            s.bodyColor = h.color;
            s.length = 4.4f;
            s.width = 1.8f;
            content::buildCarModel(object, s);
            // Width, height and length in the order x, y, z; keep the first and last equal to the
            // shape's values set above.
            return {1.8f, 1.45f, 4.4f};
        }
        case HurdleModel::WALL: {
            const glm::vec3 s = h.size == glm::vec3(0.0f) ? glm::vec3(4.0f, 1.2f, 0.3f) : h.size;
            shape("Wall", primitives::box(s), main, {0, s.y * 0.5f, 0}, &object);
            return s;
        }
    }
    // Reached only when the model matches no case: nothing is drawn and a one-metre cube is
    // reported.
    return glm::vec3(1.0f);
}

// [SECTION] Dashboard props

void buildDashboardProp(const DashboardPropData& p, SceneObject& object) {
    // Props are a few centimetres in size and stand on the object's origin, so it belongs on the
    // dashboard's surface. They get no collider here.
    auto main = paint(p.color, 0.5f, 0.4f);
    auto dark = paint({0.08f, 0.08f, 0.1f}, 0.6f, 0.5f);
    switch (p.kind) {
        case PropKind::DICE:
            shape("Die", primitives::box(glm::vec3(0.07f)), main, {-0.04f, 0.035f, 0}, &object)
                .transform()
                .setLocalEulerAngles({0, 20, 0});
            shape("Die", primitives::box(glm::vec3(0.07f)), main, {0.05f, 0.035f, 0.02f}, &object)
                .transform()
                .setLocalEulerAngles({0, -15, 0});
            break;
        case PropKind::AIR_FRESHENER:
            shape("String", primitives::box({0.004f, 0.12f, 0.004f}), dark, {0, 0.2f, 0}, &object);
            // Three sides and a pointed end make a flat-sided pyramid; its tip reaches 0.145 m,
            // just over the string's lower end at 0.14 m.
            shape("Card", primitives::cone(0.05f, 0.0f, 0.13f, 3), main, {0, 0.08f, 0}, &object);
            break;
        case PropKind::BOBBLE_HEAD:
            shape("Body", primitives::cylinder(0.03f, 0.08f, 12), main, {0, 0.04f, 0}, &object);
            // Overlaps the top of the body by 5 mm, so no gap shows at the neck.
            shape("Head", primitives::sphere(0.045f, 12, 8), paint({0.95f, 0.8f, 0.65f}),
                  {0, 0.12f, 0}, &object);
            break;
        case PropKind::FLOWER:
            shape("Pot", primitives::cone(0.03f, 0.04f, 0.06f, 12), dark, {0, 0.03f, 0}, &object);
            shape("Stem", primitives::cylinder(0.005f, 0.1f, 6), paint({0.2f, 0.5f, 0.2f}),
                  {0, 0.11f, 0}, &object);
            // Centred just above the stem's end at 0.16 m, so the bloom hides it.
            shape("Bloom", primitives::sphere(0.035f, 12, 8), main, {0, 0.17f, 0}, &object);
            break;
        case PropKind::CUBE:
            shape("Cube", primitives::box(glm::vec3(0.09f)), main, {0, 0.045f, 0}, &object)
                .transform()
                .setLocalEulerAngles({0, 45, 0});
            break;
        case PropKind::COMPASS:
            shape("Case", primitives::cylinder(0.045f, 0.03f, 16), main, {0, 0.015f, 0}, &object);
            // Sunk half a millimetre into the case and standing 4.5 mm above it, so the two tops
            // never coincide.
            shape("Face", primitives::cylinder(0.038f, 0.005f, 16), dark, {0, 0.032f, 0}, &object);
            break;
    }
}

}  // namespace scenes::look
