// engine/core/SceneObject.h
// A named object in a scene: tag, layer, active flag, transform and the components that give it
// behaviour. Objects are created and destroyed through the World; the World owns their memory.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Transform.h"

namespace engine {

class Component;
class Scene;
class World;

class SceneObject final : public Object {
public:
    /// Creates an object in the current world: a child of `parent`, or else a root of the scene
    /// being built (during a scene load) or of the active scene.
    static SceneObject& create(std::string name, SceneObject* parent = nullptr);
    /// First active object matching a '/'-separated name path ("Canvas/Hud/Clock"); a leading
    /// '/' anchors the first name at a root. Objects of scenes still loading are not searched.
    static SceneObject* find(std::string_view path);
    static SceneObject* findWithTag(std::string_view tag);  ///< active objects only
    static std::vector<SceneObject*> findObjectsWithTag(std::string_view tag);

    const std::string& name() const { return m_name; }
    void setName(std::string name) { m_name = std::move(name); }
    const std::string& tag() const { return m_tag; }
    void setTag(std::string tag) { m_tag = std::move(tag); }
    bool compareTag(std::string_view tag) const { return m_tag == tag; }
    int layer() const { return m_layer; }
    void setLayer(int layer);  ///< 0 to 31

    bool activeSelf() const { return m_activeSelf; }
    bool activeInHierarchy() const { return m_activeInHierarchy; }
    /// Enables or disables the object; the change cascades to its children's components (enable
    /// and disable hooks, timed routines stopped on disable).
    void setActive(bool active);

    Transform& transform() { return m_transform; }
    const Transform& transform() const { return m_transform; }
    Scene& scene() const { return *m_scene; }
    World& world() const { return *m_world; }
    /// Destroy was requested; the object goes at the end of the frame.
    bool isPendingDestroy() const { return m_pendingDestroy; }
    /// Path of names from the root, e.g. "Canvas/Hud/Clock".
    std::string path() const;

    // [SECTION] Components
    /// Adds a component. On an active object in a running scene it wakes at once (awake, then
    /// onEnable); `configure` runs first, so settings are in place before awake.
    template <class T>
    T& addComponent() {
        return static_cast<T&>(attach(std::make_unique<T>(), nullptr));
    }
    template <class T, class F>
    requires std::is_invocable_v<F, T&> T& addComponent(F&& configure) {
        return static_cast<T&>(attach(
            std::make_unique<T>(), [&configure](Component& c) { configure(static_cast<T&>(c)); }));
    }

    template <class T>
    T* getComponent() const {
        for (const auto& c : m_components) {
            if (auto* t = dynamic_cast<T*>(c.get()); t && !isDestroyedComponent(*c)) {
                return t;
            }
        }
        return nullptr;
    }
    template <class T>
    std::vector<T*> getComponents() const {
        std::vector<T*> out;
        collect<T>(out);
        return out;
    }
    /// On this object, then its descendants depth first; inactive ones only if asked.
    template <class T>
    T* getComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !m_activeInHierarchy) {
            return nullptr;
        }
        if (T* t = getComponent<T>()) {
            return t;
        }
        for (Transform* child : m_transform.children()) {
            if (T* t = child->owner().getComponentInChildren<T>(includeInactive)) {
                return t;
            }
        }
        return nullptr;
    }
    template <class T>
    std::vector<T*> getComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        collectInChildren<T>(out, includeInactive);
        return out;
    }
    /// On this object, then its ancestors.
    template <class T>
    T* getComponentInParent(bool includeInactive = false) const {
        for (const SceneObject* o = this; o; o = o->parentObject()) {
            if (!includeInactive && !o->m_activeInHierarchy) {
                continue;
            }
            if (T* t = o->getComponent<T>()) {
                return t;
            }
        }
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return m_components; }
    SceneObject* parentObject() const;

private:
    friend class World;
    friend class Transform;

    SceneObject(World& world, Scene& scene, std::string name);
    Component& attach(std::unique_ptr<Component> component,
                      const std::function<void(Component&)>& configure);
    static bool isDestroyedComponent(const Component& c);

    template <class T>
    void collect(std::vector<T*>& out) const {
        for (const auto& c : m_components) {
            if (auto* t = dynamic_cast<T*>(c.get()); t && !isDestroyedComponent(*c)) {
                out.push_back(t);
            }
        }
    }
    template <class T>
    void collectInChildren(std::vector<T*>& out, bool includeInactive) const {
        if (!includeInactive && !m_activeInHierarchy) {
            return;
        }
        collect<T>(out);
        for (Transform* child : m_transform.children()) {
            child->owner().collectInChildren<T>(out, includeInactive);
        }
    }

    World* m_world;
    Scene* m_scene;
    std::string m_name;
    std::string m_tag = "Untagged";
    int m_layer = 0;
    bool m_activeSelf = true;
    bool m_activeInHierarchy = true;
    bool m_pendingDestroy = false;
    Transform m_transform;
    std::vector<std::unique_ptr<Component>> m_components;
};

}  // namespace engine
