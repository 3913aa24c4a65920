// platform/ads/PixelCanvas.cpp
#include "platform/ads/PixelCanvas.h"

#include "engine/system/Screen.h"
#include "engine/ui/Canvas.h"

namespace platform {

void PixelCanvas::awake() {
    lateUpdate();
}

void PixelCanvas::lateUpdate() {
    if (auto* canvas = getComponent<engine::Canvas>()) {
        // A reference equal to the window scales by one, whatever the match.
        canvas->referenceResolution = {static_cast<float>(engine::Screen::width()),
                                       static_cast<float>(engine::Screen::height())};
        canvas->keepsReferenceInView = false;
    }
}

}  // namespace platform
