// content/CarModel.cpp
#include "content/CarModel.h"

#include <cmath>
#include <numbers>
#include <vector>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/SceneObject.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/render/ProceduralTextures.h"

namespace content {

namespace {

using engine::Material;
using engine::Mesh;
using engine::MeshRenderer;
using engine::SceneObject;
namespace primitives = engine::primitives;

// Makes a child of `parent` with one renderer and returns it, so the caller can keep its address
// or hang more parts on it. Both pointers are taken by value and then moved on, which lets a
// caller pass the same mesh or material again, as the wheel loop does.
SceneObject& part(SceneObject& parent, const char* name, std::shared_ptr<Mesh> mesh,
                  std::shared_ptr<Material> material) {
    SceneObject& object = SceneObject::create(name, &parent);
    object.addComponent<MeshRenderer>([&](MeshRenderer& r) {
        r.mesh = std::move(mesh);
        r.setMaterial(std::move(material));
    });
    return object;
}

// Each call makes a new, opaque material, so two parts change together only when they are handed
// the same one.
std::shared_ptr<Material> paint(const char* name, const glm::vec3& color, float smoothness,
                                float specular) {
    auto m = Material::create(name);
    m->color = glm::vec4(color, 1.0f);
    m->smoothness = smoothness;
    m->specular = specular;
    return m;
}

// A slanted bar from a to b, `thickness` square (pillars along the cabin's sloping ends).
void addBar(Mesh& into, const glm::vec3& a, const glm::vec3& b, float thickness) {
    // The two ends must share the same x: only the y and z of the difference go into the angle,
    // while the length uses all three.
    const glm::vec3 d = b - a;
    const float len = glm::length(d);
    const float angle = std::atan2(d.z, d.y);  // tilt from +Y towards +Z, about X
    // The box stands along Y, so it is tilted first and then moved to the midpoint. With the
    // default shape a front pillar runs 0.34 back over a rise of 0.6, an angle of about -0.52 rad.
    const glm::mat4 t = glm::translate(glm::mat4(1.0f), (a + b) * 0.5f) *
                        glm::rotate(glm::mat4(1.0f), angle, glm::vec3(1, 0, 0));
    into.append(*primitives::box({thickness, len, thickness}), t);
}

// Head lights always glowing; brake-light lenses, and the brake glow over them, switched by the
// game.
void buildLights(CarModel& model, SceneObject& root, const CarShape& s, float bodyW) {
    const float halfL = s.length * 0.5f, gc = s.groundClearance, h = s.height;
    auto headGlow = paint("HeadLight", glm::vec3(0.9f, 0.92f, 0.95f), 0.9f, 1.0f);
    headGlow->emissionColor = glm::vec3(1.2f, 1.15f, 1.0f);
    // The colour alone is not enough here: the keyword switches the glow on, and the head lights
    // keep it from the start.
    headGlow->enableKeyword("_EMISSION");
    auto heads = Mesh::create("HeadLights");
    // Lamp centres lie 0.22 m inside the body's sides at 52% of its height. The default shape has
    // a body 1.72 m wide, which gives x = 0.64 and y = 0.55.
    const float lx = bodyW * 0.5f - 0.22f, ly = gc + 0.52f * h;
    // The nose leans back by 0.16 m between 28% of the height and the top, so at 52% it has
    // receded by 0.16 * 0.24 / 0.72 = 0.053 m. These numbers repeat the body profile in
    // buildCarModel and must change with it, or the lamps sink in or float off.
    const float lz = halfL - 0.16f * (0.52f - 0.28f) / 0.72f - 0.01f;
    for (float x : {lx, -lx}) {
        heads->append(*primitives::box({0.3f, 0.1f, 0.06f}),
                      glm::translate(glm::mat4(1.0f), {x, ly, lz}));
    }
    model.headLights = &part(root, "HeadLights", heads, headGlow);

    // The lenses: dark red, dimly lit once the car's lights are on.
    model.brakeLightMaterial = paint("BrakeLight", glm::vec3(0.12f, 0.01f, 0.01f), 0.8f, 0.8f);
    // The emission colour is prepared but the keyword is left off, so the lenses stay unlit until
    // the game enables it.
    model.brakeLightMaterial->emissionColor = glm::vec3(0.12f, 0.004f, 0.0f);
    const float by = gc + 0.62f * h;
    // The same reckoning on the tail, which leans in by 0.10 m between 32% of the height and the
    // top: at 62% that is 0.044 m. It too must follow the profile.
    const float bz = -halfL + 0.10f * (0.62f - 0.32f) / 0.68f + 0.01f;
    // Puts both lamps into one mesh at the same centres whatever the size, so the glow made with a
    // larger size encloses the lens on every side.
    const auto lamps = [&](const char* name, glm::vec3 size) {
        auto mesh = Mesh::create(name);
        for (float x : {lx + 0.02f, -lx - 0.02f}) {
            mesh->append(*primitives::box(size), glm::translate(glm::mat4(1.0f), {x, by, bz}));
        }
        return mesh;
    };
    model.brakeLights = &part(root, "BrakeLights", lamps("BrakeLights", {0.3f, 0.13f, 0.06f}),
                              model.brakeLightMaterial);
    // The glow wraps the lens, a little larger every way, so it covers it while shown.
    auto glow = paint("BrakeGlow", glm::vec3(1.0f, 0.03f, 0.02f), 0.8f, 0.8f);
    // Red goes far above 1, so the braking light outshines the lenses' own dim glow of 0.12.
    glow->emissionColor = glm::vec3(2.6f, 0.02f, 0.01f);
    glow->enableKeyword("_EMISSION");
    model.brakeGlow =
        &part(*model.brakeLights, "BrakeGlow", lamps("BrakeGlow", {0.34f, 0.16f, 0.07f}), glow);
    // A soft red halo round each lamp, seen from behind only.
    auto halo = Material::create("BrakeHalo");
    // Unlit and additive, the halo only adds red to what is behind it and does not depend on the
    // sun or the shade.
    halo->texture = engine::ProceduralTextures::softSpot();
    halo->color = glm::vec4(1.0f, 0.08f, 0.04f, 0.9f);
    halo->renderMode = engine::RenderMode::ADDITIVE;
    halo->lit = false;
    auto halos = Mesh::create("BrakeHalos");
    // The plane lies flat facing +Y, and a quarter turn of -90 degrees about X brings its face
    // round to -Z, the rear of the car.
    const glm::mat4 facingBack =
        glm::rotate(glm::mat4(1.0f), -std::numbers::pi_v<float> * 0.5f, glm::vec3(1, 0, 0));
    // The glow box is 0.07 m deep, so its rear face lies 0.035 m behind the lamp's centre. Setting
    // the halo 0.045 m back leaves it 0.01 m clear of that face.
    for (float x : {lx + 0.02f, -lx - 0.02f}) {
        halos->append(*primitives::plane({0.9f, 0.5f}),
                      glm::translate(glm::mat4(1.0f), {x, by, bz - 0.045f}) * facingBack);
    }
    // The quad stands for light, not for a solid, so it must not throw a shadow. It hangs under
    // the glow, so it is shown and hidden with it.
    part(*model.brakeGlow, "BrakeHalo", halos, halo).getComponent<MeshRenderer>()->castShadows =
        false;
    model.brakeGlow->setActive(false);
}

// A tyre with a rim of five spokes on each face, so a rolling wheel is seen to turn.
std::shared_ptr<Mesh> spokedWheel(const CarShape& s) {
    // Takes the trim colour 60% of the way to light grey: the default 0.1 becomes 0.49.
    const glm::vec4 rim(glm::mix(s.trimColor, glm::vec3(0.75f), 0.6f), 1.0f);
    auto mesh =
        primitives::wheel(s.wheelRadius, s.wheelWidth, glm::vec4(0.07f, 0.07f, 0.075f, 1), rim);
    // This is a copy of the box, so colouring its vertices leaves the primitive's own mesh alone.
    // The colour array must match the vertex count.
    Mesh spoke = *primitives::box({0.012f, s.wheelRadius * 0.42f, 0.045f});
    spoke.colors.assign(spoke.vertices.size(), rim * glm::vec4(0.45f, 0.45f, 0.45f, 1.0f));
    for (float side : {1.0f, -1.0f}) {
        // The spoke is 0.012 m thick, so an offset of 0.014 m keeps its inner side 0.008 m clear
        // of the wheel's half width, and the two surfaces do not coincide.
        const float x = side * (s.wheelWidth * 0.5f + 0.014f);
        for (int i = 0; i < 5; ++i) {
            const float angle = static_cast<float>(i) * 2.0f * std::numbers::pi_v<float> / 5.0f;
            // Read from the right: the spoke is raised by 0.33 of the radius, turned about the
            // axle, then moved out to the face. It therefore spans 0.12 to 0.54 of the radius.
            const glm::mat4 t =
                glm::rotate(glm::translate(glm::mat4(1.0f), {x, 0, 0}), angle, glm::vec3(1, 0, 0)) *
                glm::translate(glm::mat4(1.0f), {0, s.wheelRadius * 0.33f, 0});
            mesh->append(spoke, t);
        }
    }
    mesh->markChanged();
    return mesh;
}

}  // namespace

// Derives the shared measures once, then adds body, cabin, wheels and lights under `root`. The
// model returned holds plain pointers that own none of the objects, so they are good only while
// those objects exist.
CarModel buildCarModel(SceneObject& root, const CarShape& s) {
    CarModel model;
    const float halfL = s.length * 0.5f;
    // Narrow the body just enough that the tyres' outer faces show past it.
    const float bodyW = std::min(s.width, s.track + s.wheelWidth - 0.03f);
    const float gc = s.groundClearance, h = s.height, top = gc + h;

    // The body and the cabin frame share this material, so repainting one repaints the other.
    auto bodyPaint = paint("Paint", s.bodyColor, 0.75f, 0.6f);
    auto trim = paint("Trim", s.trimColor, 0.3f, 0.15f);
    auto glass = paint("Glass", s.cabinColor, 0.95f, 1.0f);
    auto dark = paint("WheelArch", glm::vec3(0.05f), 0.0f, 0.0f);

    // Body: a side profile with a raked nose and tail, bevelled along its edges.
    const std::vector<glm::vec2> profile = {
        {-halfL + 0.06f, gc}, {halfL - 0.06f, gc},   {halfL, gc + 0.28f * h},
        {halfL - 0.16f, top}, {-halfL + 0.10f, top}, {-halfL, gc + 0.32f * h},
    };
    // Profile points are (z, y) pairs, extruded across the car along X. The outlines in this
    // function run counter-clockwise in that plane, so keep a new one in the same order.
    model.body = &part(root, "Body", primitives::extrudedProfile(profile, bodyW, 0.05f), bodyPaint);

    // Bumpers, grille and wheel arches belong to the body.
    {
        auto mesh = Mesh::create("Bumpers");
        // Bumpers are 0.01 m wider than the body on each side, and with a depth of 0.14 m centred
        // 0.03 m inside the end they stand out by 0.04 m.
        const float bh = 0.16f * h;
        mesh->append(*primitives::box({bodyW + 0.02f, bh, 0.14f}),
                     glm::translate(glm::mat4(1.0f), {0, gc + bh * 0.6f, halfL - 0.03f}));
        mesh->append(*primitives::box({bodyW + 0.02f, bh, 0.14f}),
                     glm::translate(glm::mat4(1.0f), {0, gc + bh * 0.6f, -halfL + 0.03f}));
        mesh->append(*primitives::box({bodyW * 0.45f, 0.16f * h, 0.04f}),
                     glm::translate(glm::mat4(1.0f), {0, gc + 0.42f * h, halfL - 0.02f}));
        part(*model.body, "Bumpers", mesh, trim);

        auto arches = Mesh::create("WheelArches");
        std::vector<glm::vec2> arch;
        const float ar = s.wheelRadius * 1.14f;
        // Thirteen points from 0 to 180 degrees make a half disc, closed by its straight lower
        // edge. Its radius is 14% larger than the wheel's, which leaves a dark gap round the tyre.
        for (int i = 0; i <= 12; ++i) {
            const float a = static_cast<float>(i) / 12.0f * std::numbers::pi_v<float>;
            arch.push_back({ar * std::cos(a), ar * std::sin(a)});
        }
        // The extra 0.004 m brings the arches 2 mm out of each side, so their ends do not share a
        // plane with the body's sides.
        const auto archMesh = primitives::extrudedProfile(arch, bodyW + 0.004f);
        for (float z : {s.wheelbase * 0.5f, -s.wheelbase * 0.5f}) {
            arches->append(*archMesh,
                           glm::translate(glm::mat4(1.0f), {0, s.wheelRadius - 0.02f, z}));
        }
        part(*model.body, "WheelArches", arches, dark);
    }

    // Cabin: glass all round, inside a frame of roof and pillars in the body colour.
    const float cw = s.width * 0.9f > bodyW ? bodyW - 0.04f : s.width * 0.9f;
    const float cb = s.cabinLength * 0.5f, ct = s.cabinLength * s.cabinTopTaper * 0.5f;
    const float z0 = s.cabinOffset, cTop = top + s.cabinHeight;
    // The glass starts 0.02 m below the body's top so that no gap opens between them.
    const std::vector<glm::vec2> glassOutline = {
        {z0 - cb, top - 0.02f}, {z0 + cb, top - 0.02f}, {z0 + ct, cTop}, {z0 - ct, cTop}};
    model.windows =
        &part(root, "Windows", primitives::extrudedProfile(glassOutline, cw - 0.02f, 0.02f), glass);
    {
        auto frame = Mesh::create("CabinFrame");
        // The roof laps over the glass by 0.02 m at its lower edge, draws in by 0.03 m at its
        // upper one and ends 0.015 m above the cabin's top, capping the glass.
        const std::vector<glm::vec2> roof = {{z0 - ct - 0.02f, cTop - 0.05f},
                                             {z0 + ct + 0.02f, cTop - 0.05f},
                                             {z0 + ct - 0.03f, cTop + 0.015f},
                                             {z0 - ct + 0.03f, cTop + 0.015f}};
        frame->append(*primitives::extrudedProfile(roof, cw + 0.01f, 0.015f));
        const float p = 0.07f;  // pillar thickness, m
        // Centred 0.4 of their thickness inside the cabin's width, the pillars stand 0.007 m
        // beyond it, and so in front of the narrower glass.
        for (float x : {cw * 0.5f - p * 0.4f, -cw * 0.5f + p * 0.4f}) {
            addBar(*frame, {x, top, z0 + cb - 0.02f}, {x, cTop - 0.02f, z0 + ct}, p);  // front
            addBar(*frame, {x, top, z0 - cb + 0.02f}, {x, cTop - 0.02f, z0 - ct}, p);  // rear
            // The middle pillar sits a tenth of the half length behind the cabin's centre at both
            // ends, so it leans only slightly.
            addBar(*frame, {x, top, z0 - 0.1f * cb}, {x, cTop - 0.02f, z0 - 0.1f * ct}, p);
            // Belt line under the side windows.
            frame->append(*primitives::box({p * 0.8f, 0.05f, s.cabinLength - 0.05f}),
                          glm::translate(glm::mat4(1.0f), {x, top + 0.015f, z0}));
        }
        model.cabin = &part(root, "Cabin", frame, bodyPaint);
    }

    // Wheels: pivot at the hub for steering, the wheel inside it for rolling.
    static const char* kNames[4] = {"WheelFL", "WheelFR", "WheelRL", "WheelRR"};
    // One mesh serves the four wheels, so an edit to it shows on each of them.
    const auto wheelMesh = spokedWheel(s);
    // White leaves the look to the vertex colours in the mesh, dark for the tyre and paler for the
    // rim.
    auto rubber = paint("Tyre", glm::vec3(1.0f), 0.15f, 0.1f);
    for (int i = 0; i < 4; ++i) {
        // Even indices go left and the first two go to the front, in the order of WheelIndex and
        // kNames. Index 2 is the rear left, at x = -0.775, z = -1.3 by default.
        const float x = (i % 2 == 0 ? -1.0f : 1.0f) * s.track * 0.5f;
        const float z = (i < 2 ? 1.0f : -1.0f) * s.wheelbase * 0.5f;
        SceneObject& pivot = SceneObject::create(std::string(kNames[i]) + "Pivot", &root);
        // The hub is one wheel radius up, so the tyre just touches the ground at y = 0.
        pivot.transform().setLocalPosition({x, s.wheelRadius, z});
        model.wheelPivots[i] = &pivot;
        model.wheels[i] = &part(pivot, kNames[i], wheelMesh, rubber);
    }
    // The lights take the narrowed body width, not the shape's own width, so the lamps stay within
    // the sides that were really built.
    buildLights(model, root, s, bodyW);
    return model;
}

}  // namespace content
