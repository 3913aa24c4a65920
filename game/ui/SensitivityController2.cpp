// game/ui/SensitivityController2.cpp
#include "game/ui/SensitivityController2.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Slider.h"
#include "game/camera/OrbitCameraMenu.h"
#include "game/ui/MenuHelpers.h"

namespace game {

void SensitivityController2::onEnable() {
    engine::SceneObject* camera = engine::SceneObject::findWithTag("MainCamera");
    // Looked up afresh at each opening. With no such camera, update still keeps the profile in
    // step with the slider.
    m_camera = camera ? camera->getComponent<OrbitCameraMenu>() : nullptr;
    const PlayerDataSerializeable* data = liveProfile();
    if (engine::Slider* s = slr.get(); s && data) {
        // Must be set before update first reads the slider, or the slider's old value would
        // overwrite the one in the profile.
        s->setValueWithoutNotify(data->SensitivityValue2);
    }
    m_changed = false;
}

void SensitivityController2::update() {
    const engine::Slider* s = slr.get();
    if (!s) {
        return;
    }
    const float value = s->value();
    if (OrbitCameraMenu* camera = m_camera.get()) {
        // Set every frame, changed or not, which is also how the profile's value reaches the
        // camera after opening.
        camera->xSpeed = value;
        camera->ySpeed = value;
    }
    // Written each frame it differs; saved once as the settings close rather than every frame.
    PlayerDataSerializeable* data = liveProfile();
    if (data && data->SensitivityValue2 != value) {
        data->SensitivityValue2 = value;
        m_changed = true;
    }
}

void SensitivityController2::onDisable() {
    if (m_changed) {
        saveProfile();
        m_changed = false;
    }
}

}  // namespace game
