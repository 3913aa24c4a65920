// game/camera/SCDragHelper.h
// A drag area over the menu or the garage: a drag anywhere on it turns the orbit camera round
// the car. Needs an engine::DragArea on its object, which makes it a pointer target.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace game {

class OrbitCameraMenu;

class SCDragHelper final : public engine::Component {
public:
    bool isPressing = false;  ///< a drag is under way
    engine::Ref<OrbitCameraMenu> cameraMenu;

private:
    void onPointerDrag(const engine::PointerEvent& event) override;
    void onPointerUp(const engine::PointerEvent& event) override;
    void onDisable() override;
};

}  // namespace game
