// scenes/level/AdvertNotice.cpp
// The advertisement notice of the level-end and pause screens.
#include "scenes/level/AdvertNotice.h"

#include "engine/core/SceneObject.h"
#include "scenes/common/UiKit.h"

namespace scenes {

using namespace scenes::ui;

// Stacks a video icon and a caption on a dimmed layer, then returns that layer switched off, so
// the caller shows the whole notice by activating one object.
SceneObject& buildAdvertNotice(SceneObject& screen) {
    // Alpha 0.92 instead of kDim's 0.62 lets only about 8% of the screen behind show through.
    RectTransform& advert =
        screenLayer("ViewAdvertisment", screen, vec4(0.02f, 0.03f, 0.05f, 0.92f));
    icon("Icon", advert.owner(), "Video", {0.5f, 0.5f}, {0.0f, 80.0f}, 150.0f, kMuted);
    labelAt("Text", advert.owner(), {0.5f, 0.5f}, {0.0f, -60.0f}, {800.0f, 80.0f}, "Advertisement",
            {.size = 52.0f, .color = kWhite, .bold = true});
    advert.owner().setActive(false);
    return advert.owner();
}

}  // namespace scenes
