// engine/render/Light.cpp
#include "engine/render/Light.h"

#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/RenderRegistry.h"

namespace engine {

// Lights join a shared registry when enabled and leave it when disabled, so main() finds its light
// by walking that list.
glm::vec3 Light::direction() const {
    return glm::normalize(transform().forward());
}

Light* Light::main() {
    World* world = World::currentOrNull();
    for (Light* light : RenderRegistry::lights()) {
        // The registry can hold lights of other worlds; with no current world nothing matches.
        if (&light->owner().world() == world && light->isActiveAndEnabled()) {
            return light;
        }
    }
    return nullptr;
}

void Light::onEnable() {
    RenderRegistry::add(RenderRegistry::lights(), this);
}

void Light::onDisable() {
    RenderRegistry::remove(RenderRegistry::lights(), this);
}

}  // namespace engine
