// engine/core/World.h
// The running game: every scene object and component, the frame clock, delayed calls, timed
// routines, scenes and the engine systems, and the frame loop that drives them:
//   1 input; 2 fixed steps (fixedUpdate, physics, fixed-step routines); 3 update, delayed calls,
//   routines; 4 lateUpdate, render; 5 destroys, then a pending scene switch.
// One World is current at a time (the game's, or a test's); Time and finders use it.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Template.h"
#include "engine/time/FrameClock.h"
#include "engine/time/RoutineRunner.h"
#include "engine/time/Scheduler.h"

namespace engine {

class EngineSystem;
class SceneManager;

class World {
public:
    World();
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    static World& current();
    static World* currentOrNull() { return s_current; }

    FrameClock& clock() { return m_clock; }
    Scheduler& scheduler() { return m_scheduler; }
    RoutineRunner& routines() { return m_routines; }
    SceneManager& scenes() { return *m_sceneManager; }

    // [SECTION] Objects
    SceneObject& createObject(std::string name, SceneObject* parent = nullptr);
    /// Builds the template's tree (under `parent` if given, at the template's own pose).
    SceneObject& instantiate(const Template& tmpl, SceneObject* parent = nullptr);
    /// As above, then places the root at a world position and rotation.
    SceneObject& instantiate(const Template& tmpl, const glm::vec3& position,
                             const glm::quat& rotation, SceneObject* parent = nullptr);
    /// Destroys at the end of the frame (after `delay` s of scaled time, if given), with its
    /// children; onDisable and onDestroy run then. Refs to it read as absent afterwards.
    void destroy(SceneObject& object, float delay = 0.0f);
    void destroy(Component& component, float delay = 0.0f);
    /// Moves the object's whole tree into the persistent scene, which scene loads keep.
    void dontDestroyOnLoad(SceneObject& object);
    int objectCount() const { return static_cast<int>(m_objects.size()); }
    /// Grows whenever an object is made, destroyed, activated, deactivated or moved in the
    /// hierarchy, or a component is added, woken, destroyed, enabled or disabled. A reader that
    /// keeps what it found in the hierarchy notes it, and need not look again while it stays the
    /// same.
    std::uint64_t hierarchyChanges() const { return m_hierarchyChanges; }

    // [SECTION] Finding
    template <class T>
    T* findObjectOfType(bool includeInactive = false) const {
        T* found = nullptr;
        forEachComponent(includeInactive, [&found](Component& c) {
            found = dynamic_cast<T*>(&c);
            return found == nullptr;
        });
        return found;
    }
    template <class T>
    std::vector<T*> findObjectsOfType(bool includeInactive = false) const {
        std::vector<T*> out;
        forEachComponent(includeInactive, [&out](Component& c) {
            if (auto* t = dynamic_cast<T*>(&c)) {
                out.push_back(t);
            }
            return true;
        });
        return out;
    }
    /// The active object at `path` ("Interface/MenuCanvas/Play"; a leading "/" anchors it at a
    /// root), in any loaded scene.
    SceneObject* find(std::string_view path) const;
    /// As find, but an inactive object is found too when no active one matches.
    SceneObject* findIncludingInactive(std::string_view path) const;
    SceneObject* findWithTag(std::string_view tag) const;
    std::vector<SceneObject*> findObjectsWithTag(std::string_view tag) const;

    // [SECTION] Scenes
    Scene& persistentScene() { return *m_persistent; }
    /// The scene new root objects go to; there is always one (at first an untitled one).
    Scene& activeScene() { return *m_active; }
    std::vector<Scene*> loadedScenes() const;

    // [SECTION] Frame
    void addSystem(EngineSystem& system);
    void removeSystem(EngineSystem& system);
    /// Runs one frame that took `realDelta` s of real time.
    void frame(double realDelta);
    void sendApplicationPause(bool paused);

private:
    friend class SceneObject;
    friend class Component;
    friend class Transform;
    friend class SceneManager;

    SceneObject* findByPath(std::string_view path, bool includeInactive) const;

    // Scene switching, for the scene manager.
    Scene& createLoadingScene(std::string name, int buildIndex);
    void setBuildTarget(Scene* scene) { m_buildTarget = scene; }
    void activateScene(Scene& scene);
    void unloadScene(Scene& scene);

    // Component lifecycle.
    Component& attach(SceneObject& object, std::unique_ptr<Component> component,
                      const std::function<void(Component&)>& configure);
    void wake(Component& c);
    void setComponentEnabled(Component& c, bool enabled);
    void propagateActivation(SceneObject& object, bool active);
    void runPendingStarts();
    void processDestroys();
    void destroyNow(SceneObject& object);
    void releaseComponent(Component& c);
    void moveToScene(SceneObject& object, Scene& scene);

    template <class F>
    void forEachComponent(bool includeInactive, F&& visit) const {
        for (const auto& object : m_objects) {
            if (!object->m_scene->m_loaded || (!includeInactive && !object->m_activeInHierarchy)) {
                continue;
            }
            for (const auto& c : object->m_components) {
                if (!c->m_destroyed && !visit(*c)) {
                    return;
                }
            }
        }
    }

    static inline World* s_current = nullptr;

    FrameClock m_clock;
    Scheduler m_scheduler;
    RoutineRunner m_routines;
    std::unique_ptr<SceneManager> m_sceneManager;
    std::vector<EngineSystem*> m_systems;

    std::vector<std::unique_ptr<Scene>> m_scenes;  // [0] is the persistent scene
    Scene* m_persistent = nullptr;
    Scene* m_active = nullptr;
    Scene* m_buildTarget = nullptr;

    std::vector<std::unique_ptr<SceneObject>> m_objects;  // creation order
    std::vector<Component*> m_live;  // every component not yet destroyed, creation order
    // Started, active and enabled components that may have a fixedUpdate / update / lateUpdate,
    // in creation order. One whose hook turns out to be the empty default leaves the list after
    // its first call; one disabled, deactivated or destroyed leaves it after the next pass, and
    // comes back when it can run again, so a frame visits only components that may be called.
    enum HookList { FIXED_UPDATE = 0, UPDATE = 1, LATE_UPDATE = 2, HOOK_LIST_COUNT = 3 };
    static constexpr std::uint8_t kHookBits[HOOK_LIST_COUNT] = {
        Component::kFixedUpdateHook, Component::kUpdateHook, Component::kLateUpdateHook};
    // Where a pass over a list stands, so a component listed during the pass keeps its turn.
    struct HookPass {
        bool running = false;
        std::size_t cursor = 0;
        std::size_t end = 0;
    };
    std::vector<Component*> m_hookLists[HOOK_LIST_COUNT];
    HookPass m_hookPasses[HOOK_LIST_COUNT];
    std::uint64_t m_nextComponentOrder = 0;
    std::uint64_t m_hierarchyChanges = 0;
    void noteHierarchyChange() { ++m_hierarchyChanges; }
    static bool canRunHooks(const Component& c) {
        return c.m_started && !c.m_destroyed && c.isActiveAndEnabled();
    }
    void listHooks(Component& c);
    template <class Call>
    void runHook(HookList list, Call&& call);
    std::vector<Component*> m_pendingStarts;
    std::vector<Component*> m_instantiateBatch;
    int m_instantiateDepth = 0;
    std::vector<Ref<SceneObject>> m_destroyObjects;
    std::vector<Ref<Component>> m_destroyComponents;
    bool m_released = false;  // something died: the lists need compacting
    void compact();
    SceneObject& instantiateImpl(const Template& tmpl, SceneObject* parent,
                                 const glm::vec3* position, const glm::quat* rotation);
};

// [SECTION] Shorthands on the current world, for game code
inline SceneObject& instantiate(const Template& tmpl, SceneObject* parent = nullptr) {
    return World::current().instantiate(tmpl, parent);
}
inline SceneObject& instantiate(const Template& tmpl, const glm::vec3& position,
                                const glm::quat& rotation, SceneObject* parent = nullptr) {
    return World::current().instantiate(tmpl, position, rotation, parent);
}
inline void destroy(SceneObject& object, float delay = 0.0f) {
    World::current().destroy(object, delay);
}
inline void destroy(Component& component, float delay = 0.0f) {
    World::current().destroy(component, delay);
}
inline void dontDestroyOnLoad(SceneObject& object) {
    World::current().dontDestroyOnLoad(object);
}
template <class T>
T* findObjectOfType(bool includeInactive = false) {
    return World::current().findObjectOfType<T>(includeInactive);
}
template <class T>
std::vector<T*> findObjectsOfType(bool includeInactive = false) {
    return World::current().findObjectsOfType<T>(includeInactive);
}

}  // namespace engine
