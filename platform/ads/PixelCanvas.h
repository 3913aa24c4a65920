// platform/ads/PixelCanvas.h
// Keeps the canvas on its object at one canvas unit per window pixel, as banners are measured:
// the banner layer's canvas and the backdrops' behind it.
#pragma once

#include "engine/core/Component.h"

namespace platform {

class PixelCanvas final : public engine::Component {
private:
    void awake() override;
    void lateUpdate() override;  // after the window's size is known, before the layout
};

}  // namespace platform
