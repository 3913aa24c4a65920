// engine/core/Scene.h
// A loaded scene: its name, build index and root objects. The World owns scenes; the scene manager
// builds and switches them. The persistent scene holds the objects that survive scene loads.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace engine {

class Component;
class SceneObject;

class Scene {
public:
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& name() const { return m_name; }
    int buildIndex() const { return m_buildIndex; }  ///< -1 for scenes not registered
    /// Built and activated; objects of a scene still loading are neither updated nor found.
    bool isLoaded() const { return m_loaded; }
    bool isPersistent() const { return m_persistent; }
    const std::vector<SceneObject*>& rootObjects() const { return m_roots; }

private:
    friend class World;
    friend class SceneObject;
    friend class Transform;

    Scene(std::string name, int buildIndex, bool persistent)
        : m_name(std::move(name)), m_buildIndex(buildIndex), m_persistent(persistent) {}

    std::string m_name;
    int m_buildIndex;
    bool m_persistent;
    bool m_loaded = false;
    std::vector<SceneObject*> m_roots;
    std::vector<Component*> m_pendingWake;  // created while loading, woken on activation
};

}  // namespace engine
