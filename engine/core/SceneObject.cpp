// engine/core/SceneObject.cpp
#include "engine/core/SceneObject.h"

#include <algorithm>
#include <string>
#include <utility>

#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace engine {

// Forwards creation, lookup and component attachment to the World, and keeps an object's own
// layer, active flag and path. The parent is not stored here but read from the Transform, which
// holds the hierarchy. Activation combines the object's own flag with its parent's effective
// state.
SceneObject::SceneObject(World& world, Scene& scene, std::string name)
    : m_world(&world), m_scene(&scene), m_name(std::move(name)), m_transform(*this) {}

SceneObject& SceneObject::create(std::string name, SceneObject* parent) {
    return World::current().createObject(std::move(name), parent);
}

SceneObject* SceneObject::find(std::string_view path) {
    return World::current().find(path);
}

SceneObject* SceneObject::findWithTag(std::string_view tag) {
    return World::current().findWithTag(tag);
}

std::vector<SceneObject*> SceneObject::findObjectsWithTag(std::string_view tag) {
    return World::current().findObjectsWithTag(tag);
}

void SceneObject::setLayer(int layer) {
    if (layer < 0 || layer > 31) {
        Log::warn("SceneObject \"" + m_name + "\": layer " + std::to_string(layer) +
                  " is outside 0 to 31; kept " + std::to_string(m_layer));
        return;
    }
    m_layer = layer;
}

void SceneObject::setActive(bool active) {
    if (m_activeSelf == active) {
        return;
    }
    m_activeSelf = active;
    m_world->noteHierarchyChange();
    const SceneObject* parent = parentObject();
    // Under an inactive parent, setActive(true) leaves this false: the object's own flag changes
    // but nothing is propagated until the parent becomes active.
    const bool now = active && (!parent || parent->m_activeInHierarchy);
    if (now != m_activeInHierarchy) {
        m_world->propagateActivation(*this, now);
    }
}

std::string SceneObject::path() const {
    std::string out = m_name;
    for (const SceneObject* o = parentObject(); o; o = o->parentObject()) {
        // Built from the leaf upwards: "Clock", then "Hud/Clock", then "Canvas/Hud/Clock".
        out = o->m_name + "/" + out;
    }
    return out;
}

SceneObject* SceneObject::parentObject() const {
    return m_transform.parent() ? &m_transform.parent()->owner() : nullptr;
}

Component& SceneObject::attach(std::unique_ptr<Component> component,
                               const std::function<void(Component&)>& configure) {
    return m_world->attach(*this, std::move(component), configure);
}

bool SceneObject::isDestroyedComponent(const Component& c) {
    // Defined here because the header's templates call it where Component is only forward
    // declared.
    return c.m_destroyed;
}

}  // namespace engine
