// game/ui/HoodSteeringWheel.cpp
#include "game/ui/HoodSteeringWheel.h"

#include <glm/glm.hpp>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace game {

void HoodSteeringWheel::lateUpdate() {
    auto* area = getComponent<engine::RectTransform>();
    if (!area) {
        return;
    }
    // The cockpit's place is known once it has been laid out in the window.
    const bool hood =
        cockpitWheel && cockpitWheel->owner().activeInHierarchy() && cockpitWheel->isLaidOut();
    if (hood) {
        moveOntoCockpit(*area);
    } else if (m_onCockpit) {
        moveBack(*area);
    }
}

// Anchored by fractions of the parent's window rectangle, so it follows the cockpit's rectangle
// at any window size.
void HoodSteeringWheel::moveOntoCockpit(engine::RectTransform& area) {
    engine::Transform* parentTransform = area.owner().transform().parent();
    auto* parent =
        parentTransform ? parentTransform->owner().getComponent<engine::RectTransform>() : nullptr;
    if (!parent || !parent->isLaidOut()) {
        return;
    }
    if (!m_onCockpit) {
        m_own = {area.anchorMin, area.anchorMax, area.sizeDelta, area.anchoredPosition};
        if (backing) {
            m_backingColor = backing->color;
            backing->color.a = 0.0f;  // unseen, yet it still catches the presses
        }
        if (face) {
            face->setEnabled(false);
        }
        m_onCockpit = true;
    }
    const engine::UiRect within = parent->rect();
    if (within.width <= 0.0f || within.height <= 0.0f) {
        return;
    }
    // The picture turns with the steering: its corners, not its bounds, give its size.
    const auto corners = cockpitWheel->windowCorners();
    const glm::vec2 centre = (corners[0] + corners[1] + corners[2] + corners[3]) * 0.25f;
    const glm::vec2 half{glm::distance(corners[1], corners[2]) * 0.5f,
                         glm::distance(corners[0], corners[1]) * 0.5f};
    // Window px run down from the top; anchors run up from the bottom.
    const auto anchorAt = [&](glm::vec2 px) {
        return glm::vec2((px.x - within.x) / within.width,
                         (within.y + within.height - px.y) / within.height);
    };
    area.anchorMin = anchorAt({centre.x - half.x, centre.y + half.y});
    area.anchorMax = anchorAt({centre.x + half.x, centre.y - half.y});
    area.sizeDelta = glm::vec2(0.0f);
    area.anchoredPosition = glm::vec2(0.0f);
}

void HoodSteeringWheel::moveBack(engine::RectTransform& area) {
    area.anchorMin = m_own.anchorMin;
    area.anchorMax = m_own.anchorMax;
    area.sizeDelta = m_own.sizeDelta;
    area.anchoredPosition = m_own.anchoredPosition;
    if (backing) {
        backing->color = m_backingColor;
    }
    if (face) {
        face->setEnabled(true);
    }
    m_onCockpit = false;
}

}  // namespace game
