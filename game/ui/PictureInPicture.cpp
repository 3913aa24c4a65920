// game/ui/PictureInPicture.cpp
#include "game/ui/PictureInPicture.h"

#include <algorithm>

#include <glm/glm.hpp>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/system/Screen.h"
#include "engine/ui/RectTransform.h"

namespace game {

engine::ViewportRect PictureInPicture::viewportFor(const engine::UiRect& rect,
                                                   glm::vec2 screenSize) {
    if (screenSize.x <= 0.0f || screenSize.y <= 0.0f) {
        return {0.0f, 0.0f, 0.0f, 0.0f};
    }
    // Window px grow downwards; the camera's rectangle grows upwards from the bottom left.
    const float left = std::clamp(rect.x / screenSize.x, 0.0f, 1.0f);
    const float right = std::clamp((rect.x + rect.width) / screenSize.x, 0.0f, 1.0f);
    const float top = std::clamp(1.0f - rect.y / screenSize.y, 0.0f, 1.0f);
    const float bottom = std::clamp(1.0f - (rect.y + rect.height) / screenSize.y, 0.0f, 1.0f);
    return {left, bottom, right - left, top - bottom};
}

void PictureInPicture::onEnable() {
    if (camera) {
        follow();
        fitViewport();
        camera->setEnabled(true);
    }
}

void PictureInPicture::onDisable() {
    if (camera) {
        camera->setEnabled(false);
    }
}

// After the car has moved this frame (its physics and controls run before), so the view does
// not trail one frame behind.
void PictureInPicture::lateUpdate() {
    follow();
    fitViewport();
}

void PictureInPicture::follow() {
    if (!camera) {
        return;
    }
    engine::SceneObject* car = followed();
    if (!car) {
        return;  // no car yet: the camera keeps its last view
    }
    const engine::Transform& carPose = car->transform();
    glm::vec3 heading = carPose.forward();
    heading.y = 0.0f;
    // A car standing on its nose has no heading on the ground: look along world forward.
    heading = glm::length(heading) > 1e-3f ? glm::normalize(heading) : glm::vec3(0, 0, 1);
    const glm::vec3 carPosition = carPose.position();
    engine::Transform& view = camera->transform();
    view.setPosition(carPosition - heading * distance + glm::vec3(0.0f, height, 0.0f));
    view.lookAt(carPosition + heading * lookAhead);
}

engine::SceneObject* PictureInPicture::followed() {
    if (engine::SceneObject* set = target.get()) {
        return set;
    }
    if (followTag.empty()) {
        return nullptr;
    }
    engine::SceneObject* last = m_tagged.get();
    if (last && last->activeInHierarchy() && last->compareTag(followTag)) {
        return last;
    }
    engine::SceneObject* found = engine::SceneObject::findWithTag(followTag);
    m_tagged = found;
    return found;
}

void PictureInPicture::fitViewport() {
    if (!camera) {
        return;
    }
    engine::RectTransform* area = viewArea ? viewArea.get() : getComponent<engine::RectTransform>();
    if (!area || !area->isLaidOut()) {
        return;  // not placed yet (or headless without an interface): keep the last rectangle
    }
    const glm::vec2 screen(static_cast<float>(engine::Screen::width()),
                           static_cast<float>(engine::Screen::height()));
    camera->rect = viewportFor(area->rect(), screen);
}

}  // namespace game
