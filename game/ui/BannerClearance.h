// game/ui/BannerClearance.h
// Keeps a screen's bottom edge above the ad banner: while the banner's backdrop shows at the
// bottom of the window, the stretched screen it sits on ends above that band, so the buttons
// anchored to its bottom (the menu's Garage and Play) rise clear of the banner and come back
// down when it goes. Main thread.
#pragma once

#include "engine/core/Component.h"

namespace game {

class BannerClearance final : public engine::Component {
public:
    float margin = 16.0f;  ///< canvas units between the band's top and the screen's bottom

private:
    void lateUpdate() override;

    float m_inset = 0.0f;  // canvas units the bottom edge is raised by now
};

}  // namespace game
