// scenes/level/LoadingOverlay.cpp
// The loading overlay: a turning arc on real time and its caption.
#include "scenes/level/LoadingOverlay.h"

#include <glm/glm.hpp>

#include "engine/core/SceneObject.h"
#include "platform/tween/Tween.h"
#include "scenes/common/UiKit.h"

namespace scenes {

using namespace scenes::ui;

// Builds a nearly opaque full-screen layer under the canvas, with a faint full ring, a gold arc
// turning over it and a caption below. The layer is returned inactive, so whoever holds it has to
// activate it when loading begins.
SceneObject& buildLoadingOverlay(SceneObject& canvas) {
    RectTransform& root = screenLayer("Loading", canvas, vec4(0.05f, 0.06f, 0.09f, 0.97f));
    // An arc turning on real time, so it turns while the game is still paused.
    RectTransform& spinner =
        placed("Spinner", root.owner(), {0.5f, 0.5f}, {0.0f, 70.0f}, {150.0f, 150.0f});
    Image& track = fill(spinner, vec4(1, 1, 1, 0.12f), "Ring");
    track.raycastTarget = false;
    RectTransform& arc = stretched("Arc", spinner.owner());
    Image& arcImage = fill(arc, kGold, "Ring");
    arcImage.type = Image::Type::FILLED;
    arcImage.fillMethod = Image::FillMethod::RADIAL_360;
    arcImage.fillOrigin = Image::FillOrigin::TOP;
    // A share of the full circle: 0.28 * 360 is about 101 degrees of arc, measured from the top.
    arcImage.fillAmount = 0.28f;
    arcImage.raycastTarget = false;
    arc.owner().addComponent<platform::Tween>([](platform::Tween& t) {
        t.config.kind = platform::TweenKind::ROTATION;
        t.config.from = glm::vec3(0.0f);
        // A full turn ends in the pose it began with, so the loop repeats without a visible jump.
        t.config.to = glm::vec3(0.0f, 0.0f, -360.0f);
        t.config.duration = 0.9f;
        t.config.loop = platform::TweenLoop::LOOP;
        t.config.loops = -1;
        t.config.unscaled = true;
        // The overlay is built inactive, so the turn starts when it is shown.
        t.config.playOnEnable = true;
    });
    labelAt("Text", root.owner(), {0.5f, 0.5f}, {0.0f, -70.0f}, {600.0f, 80.0f}, "Loading...",
            {.size = 50.0f, .color = kWhite, .bold = true});
    root.owner().setActive(false);
    return root.owner();
}

}  // namespace scenes
