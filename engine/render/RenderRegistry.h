// engine/render/RenderRegistry.h
// The enabled cameras, lights, mesh renderers and particle systems, kept in lists as they enable
// and disable, so drawing a frame never searches the scene.
#pragma once

#include <algorithm>
#include <vector>

namespace engine {

class Camera;
class Light;
class MeshRenderer;
class ParticleSystem;

/// Main thread only. Entries of every world; the renderer keeps to its own world's.
class RenderRegistry {
public:
    static std::vector<Camera*>& cameras() { return s_cameras; }
    static std::vector<Light*>& lights() { return s_lights; }
    static std::vector<MeshRenderer*>& renderers() { return s_renderers; }
    static std::vector<ParticleSystem*>& particleSystems() { return s_particles; }

    template <class T>
    static void add(std::vector<T*>& list, T* item) {
        if (std::find(list.begin(), list.end(), item) == list.end()) {
            list.push_back(item);
        }
    }
    template <class T>
    static void remove(std::vector<T*>& list, T* item) {
        std::erase(list, item);
    }

private:
    static inline std::vector<Camera*> s_cameras;
    static inline std::vector<Light*> s_lights;
    static inline std::vector<MeshRenderer*> s_renderers;
    static inline std::vector<ParticleSystem*> s_particles;
};

}  // namespace engine
