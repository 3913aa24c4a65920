// engine/render/MeshRenderer.cpp
#include "engine/render/MeshRenderer.h"

#include "engine/render/Material.h"
#include "engine/render/RenderRegistry.h"

namespace engine {

// Shares a material until material() is called for editing; setting a new one clears the ownership
// flag, so the next such call clones again.
void MeshRenderer::setMaterial(std::shared_ptr<Material> material) {
    m_material = std::move(material);
    m_ownsCopy = false;
}

Material* MeshRenderer::material() {
    // Later calls skip this and return the same copy, keeping earlier edits.
    if (m_material && !m_ownsCopy) {
        m_material = m_material->clone();
        m_ownsCopy = true;
    }
    return m_material.get();
}

void MeshRenderer::onEnable() {
    RenderRegistry::add(RenderRegistry::renderers(), this);
}

void MeshRenderer::onDisable() {
    RenderRegistry::remove(RenderRegistry::renderers(), this);
}

}  // namespace engine
