// scenes/level/PictureFrame.cpp
// The HUD's corner view: its painted border, the rectangle drawn into, and its camera.
#include "scenes/level/PictureFrame.h"

#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"
#include "game/ui/PictureInPicture.h"
#include "scenes/common/UiKit.h"
#include "scenes/level/Celebration.h"

namespace scenes {

namespace {

using namespace scenes::ui;

// Only the border is painted: the interface draws after the cameras, so anything inside would
// cover the picture.
void paintBorder(RectTransform& frame) {
    struct Band {
        const char* name;
        vec2 anchorMin, anchorMax, size, position;
    };
    const Band bands[] = {
        {"Top", {0.0f, 1.0f}, {1.0f, 1.0f}, {0.0f, 12.0f}, {0.0f, -6.0f}},
        {"Bottom", {0.0f, 0.0f}, {1.0f, 0.0f}, {0.0f, 60.0f}, {0.0f, 30.0f}},
        {"Left", {0.0f, 0.0f}, {0.0f, 1.0f}, {12.0f, 0.0f}, {6.0f, 0.0f}},
        {"Right", {1.0f, 0.0f}, {1.0f, 1.0f}, {12.0f, 0.0f}, {-6.0f, 0.0f}},
    };
    for (const Band& b : bands) {
        RectTransform& band = widget(b.name, frame.owner());
        band.anchorMin = b.anchorMin;
        band.anchorMax = b.anchorMax;
        band.sizeDelta = b.size;
        band.anchoredPosition = b.position;
        fill(band, vec4(0.96f, 0.96f, 0.94f, 1.0f), nullptr).raycastTarget = false;
    }
    RectTransform& caption =
        placed("Caption", frame.owner(), {0.5f, 0.0f}, {0.0f, 28.0f}, {340.0f, 40.0f});
    write(caption, "TOP VIEW", {.size = 28.0f, .color = kInk, .bold = true});
}

engine::Camera& buildCornerCamera(SceneObject& sceneRoot) {
    SceneObject& cameraObject = SceneObject::create("PictureInPictureCamera", &sceneRoot);
    auto& camera = cameraObject.addComponent<engine::Camera>([](engine::Camera& c) {
        c.fieldOfView = 55.0f;
        c.nearClipPlane = 0.3f;
        c.farClipPlane = 250.0f;
        c.depth = 2.0f;  // after the chase camera, over it
        c.cullingMask = ~(1u << kCelebrationLayer);
    });
    camera.setEnabled(false);  // drawn only while the frame shows
    return camera;
}

}  // namespace

PictureFrameParts buildPictureFrame(SceneObject& hudRoot, SceneObject& sceneRoot) {
    PictureFrameParts parts;
    // Top right, under the coins: a framed view of the car from above.
    RectTransform& frame =
        placed("RenderCamera", hudRoot, {1.0f, 1.0f}, {-28.0f, -168.0f}, {360.0f, 400.0f});
    frame.pivot = {1.0f, 1.0f};
    paintBorder(frame);
    RectTransform& picture = widget("Mirror", frame.owner());
    picture.anchorMin = {0.0f, 0.0f};
    picture.anchorMax = {1.0f, 1.0f};
    picture.sizeDelta = {-24.0f, -72.0f};
    picture.anchoredPosition = {0.0f, 24.0f};
    frame.owner().setActive(false);
    parts.renderCamera = &frame.owner();
    parts.mirror = &picture.owner();

    engine::Camera& camera = buildCornerCamera(sceneRoot);
    parts.pictureInPicture =
        &frame.owner().addComponent<game::PictureInPicture>([&](game::PictureInPicture& p) {
            p.camera = camera;
            p.viewArea = picture;
        });
    return parts;
}

}  // namespace scenes
