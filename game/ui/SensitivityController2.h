// game/ui/SensitivityController2.h
// The camera sensitivity slider of the menu's settings: the orbit camera of the menu and garage
// (the main camera's OrbitCameraMenu) turns by the slider's value per pixel dragged.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Slider;
}  // namespace engine

namespace game {

class OrbitCameraMenu;

class SensitivityController2 final : public engine::Component {
public:
    engine::Ref<engine::Slider> slr;

private:
    void onEnable() override;  ///< the slider shows the profile's value
    void update() override;
    void onDisable() override;  ///< a changed value is saved as the settings close

    engine::Ref<OrbitCameraMenu> m_camera;
    bool m_changed = false;
};

}  // namespace game
