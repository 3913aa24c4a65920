// scenes/level/WarningMarker.cpp
// The warning sign's parts: a rim, a field and the mark on both faces.
#include "scenes/level/WarningMarker.h"

#include <memory>
#include <utility>
#include <vector>

#include <glm/glm.hpp>

#include "engine/anim/Animation.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "game/ui/HealthUIKit.h"

namespace scenes {

namespace {

using engine::SceneObject;

std::shared_ptr<engine::Material> flat(glm::vec3 color) {
    auto m = engine::Material::create("WarningSign");
    m->color = glm::vec4(color, 1.0f);
    m->lit = false;
    return m;
}

// The outline lies in (z, y) and is extruded along x; the sign turns it to face +z, the way
// HealthUIKit points the marker at the camera.
std::vector<glm::vec2> triangle(float side) {
    const float h = side * 0.866f;
    return {{-side * 0.5f, -h / 3.0f}, {side * 0.5f, -h / 3.0f}, {0.0f, h * 2.0f / 3.0f}};
}

void part(const char* name, SceneObject& face, std::shared_ptr<engine::Mesh> mesh,
          std::shared_ptr<engine::Material> material, glm::vec3 at) {
    SceneObject& o = SceneObject::create(name, &face);
    o.transform().setLocalPosition(at);
    o.addComponent<engine::MeshRenderer>([&](engine::MeshRenderer& r) {
        r.mesh = std::move(mesh);
        r.setMaterial(std::move(material));
        r.castShadows = false;
    });
}

void popOnAppearing(SceneObject& sign) {
    sign.addComponent<engine::Animation>([](engine::Animation& a) {
        engine::AnimationClip pop;
        pop.name = "pop";
        pop.scale = {{0.0f, glm::vec3(0.0f)}, {0.18f, glm::vec3(1.25f)}, {0.32f, glm::vec3(1.0f)}};
        a.clips.push_back(std::move(pop));
        a.defaultClip = "pop";
        a.playAutomatically = true;
    });
}

void buildSign(SceneObject& root) {
    namespace primitives = engine::primitives;
    root.addComponent<game::HealthUIKit>();
    auto red = flat({0.86f, 0.12f, 0.1f});
    auto yellow = flat({1.0f, 0.82f, 0.1f});
    auto black = flat({0.08f, 0.08f, 0.08f});
    SceneObject& sign = SceneObject::create("Sign", &root);
    popOnAppearing(sign);
    SceneObject& face = SceneObject::create("Face", &sign);
    face.transform().setLocalEulerAngles({0.0f, 90.0f, 0.0f});
    part("Rim", face, primitives::extrudedProfile(triangle(1.0f), 0.06f, 0.02f), red, {});
    part("Field", face, primitives::extrudedProfile(triangle(0.74f), 0.1f), yellow,
         {0.0f, -0.02f, 0.0f});
    // The mark on both faces, so it reads whichever way the sign turned.
    for (float side : {-0.055f, 0.055f}) {
        part("Bar", face, primitives::box({0.02f, 0.2f, 0.07f}), black, {side, 0.03f, 0.0f});
        part("Dot", face, primitives::box({0.02f, 0.065f, 0.07f}), black, {side, -0.13f, 0.0f});
    }
}

}  // namespace

engine::Template warningMarker() {
    engine::Template t;
    t.name = "WarningMarker";
    t.build = buildSign;
    return t;
}

}  // namespace scenes
