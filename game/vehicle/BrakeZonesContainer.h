// game/vehicle/BrakeZonesContainer.h
// The brake zones of a route, in order. Nothing of it acts while driving; for the developer it
// draws each zone's volume as a translucent red box in the zone's own space, an overlay switched
// on and off by a key in the level.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Material;
}

namespace game {

class BrakeZonesContainer final : public engine::Component {
public:
    /// Each a brake-zone volume: an object with a box collider and a BrakeZone.
    std::vector<engine::Ref<engine::SceneObject>> brakeZones;

    bool overlayShown() const { return m_overlayShown; }
    /// Shows or hides the zones' boxes; a zone added since the last showing gets its box too.
    void setOverlayShown(bool shown);
    void toggleOverlay() { setOverlayShown(!m_overlayShown); }

private:
    bool m_overlayShown = false;
    std::vector<engine::Ref<engine::SceneObject>> m_boxes;  ///< one per zone, in zone order
    std::shared_ptr<engine::Material> m_material;           ///< made with the first box
};

}  // namespace game
