// game/ui/HoodSteeringWheel.h
// In the hood view the cockpit's own steering wheel is the on-screen wheel: while the hood
// cockpit shows, the on-screen wheel's touch area lies over the cockpit's wheel picture, its own
// face and backing unseen, so the player drags the wheel they see (which turns with the car's
// steering from any input). In the other views the area goes back to its corner and shows its
// face again. Main thread.
#pragma once

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Image;
class RectTransform;
}  // namespace engine

namespace game {

class HoodSteeringWheel final : public engine::Component {
public:
    // [SECTION] Scene settings
    engine::Ref<engine::RectTransform> cockpitWheel;  ///< the hood cockpit's wheel picture
    engine::Ref<engine::Image> backing;               ///< the area's own backing
    engine::Ref<engine::Image> face;                  ///< the on-screen wheel's picture

private:
    void lateUpdate() override;
    void moveOntoCockpit(engine::RectTransform& area);
    void moveBack(engine::RectTransform& area);

    struct Placement {
        glm::vec2 anchorMin{0.5f}, anchorMax{0.5f}, sizeDelta{0.0f}, anchoredPosition{0.0f};
    };
    Placement m_own;  // the corner placement, kept while the area lies on the cockpit
    glm::vec4 m_backingColor{1.0f};
    bool m_onCockpit = false;
};

}  // namespace game
