// game/camera/SCDragHelper.cpp
#include "game/camera/SCDragHelper.h"

#include "game/camera/OrbitCameraMenu.h"

namespace game {

// Passes each drag event to the orbit camera, if one is set; isPressing holds from the first drag
// event until release.
void SCDragHelper::onPointerDrag(const engine::PointerEvent& event) {
    isPressing = true;
    if (OrbitCameraMenu* camera = cameraMenu.get()) {
        camera->OnDrag(event);
    }
}

void SCDragHelper::onPointerUp(const engine::PointerEvent& /*event*/) {
    isPressing = false;
}

// Ends a drag that is cut short by disabling the area.
void SCDragHelper::onDisable() {
    isPressing = false;
}

}  // namespace game
