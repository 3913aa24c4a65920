// game/vehicle/BrakeZonesContainer.cpp
#include "game/vehicle/BrakeZonesContainer.h"

#include <memory>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"

namespace game {

namespace {

// Draws the brake zones as translucent red boxes on request. setOverlayShown builds a zone's box
// the first time it is to be shown, keeps it in m_boxes at the zone's index and from then on just
// switches it on or off. The boxes share one material, made with the first of them.
constexpr const char* kOverlayName = "BrakeZoneOverlay";

std::shared_ptr<engine::Material> overlayMaterial() {
    auto material = engine::Material::create("BrakeZoneOverlay");
    material->color = glm::vec4(1.0f, 0.0f, 0.0f, 0.25f);
    material->renderMode = engine::RenderMode::TRANSPARENT;
    material->lit = false;
    // Keeps the faces visible from inside the volume too.
    material->doubleSided = true;
    return material;
}

/// The zone's box volume drawn as a child of the zone, so it keeps the zone's place, turn and
/// scale; nullptr when the zone has no box collider.
engine::SceneObject* buildOverlayBox(engine::SceneObject& zone,
                                     const std::shared_ptr<engine::Material>& material) {
    const auto* box = zone.getComponent<engine::BoxCollider>();
    if (!box) {
        return nullptr;
    }
    engine::SceneObject& shown = engine::SceneObject::create(kOverlayName, &zone);
    // The collider's centre and size become the child's local position and scale, which relies on
    // a box mesh with edges of length 1.
    shown.transform().setLocalPosition(box->center);
    shown.transform().setLocalScale(box->size);
    shown.addComponent<engine::MeshRenderer>([&](engine::MeshRenderer& r) {
        r.mesh = engine::primitives::box();
        r.castShadows = false;
        r.receiveShadows = false;
        r.setMaterial(material);
    });
    return &shown;
}

}  // namespace

void BrakeZonesContainer::setOverlayShown(bool shown) {
    m_overlayShown = shown;
    // Keeps the boxes already built and adds empty slots, so both lists match by index.
    m_boxes.resize(brakeZones.size());
    for (std::size_t i = 0; i < brakeZones.size(); ++i) {
        // Hiding an overlay that was never shown builds nothing.
        if (!m_boxes[i] && shown && brakeZones[i]) {
            if (!m_material) {
                m_material = overlayMaterial();
            }
            m_boxes[i] = buildOverlayBox(*brakeZones[i], m_material);
        }
        // Empty for an unset zone or one without a box collider.
        if (engine::SceneObject* box = m_boxes[i].get()) {
            box->setActive(shown);
        }
    }
}

}  // namespace game
