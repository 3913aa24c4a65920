// engine/render/MeshRenderer.h
// Draws a mesh with a material at its object's transform. The material can be switched at any
// time (a brake light glowing, a selected car highlighted); it takes effect the next frame drawn.
#pragma once

#include <memory>

#include "engine/core/Component.h"

namespace engine {

class Material;
class Mesh;

class MeshRenderer final : public Component {
public:
    std::shared_ptr<Mesh> mesh;
    bool castShadows = true;
    bool receiveShadows = true;

    /// The material as shared with other renderers.
    const std::shared_ptr<Material>& sharedMaterial() const { return m_material; }
    void setMaterial(std::shared_ptr<Material> material);
    /// This renderer's own material: on first use a copy of the shared one is made, so changing
    /// it (colour, keywords) leaves the other renderers alone. nullptr if none was set.
    Material* material();

private:
    void onEnable() override;
    void onDisable() override;

    std::shared_ptr<Material> m_material;
    bool m_ownsCopy = false;
};

}  // namespace engine
