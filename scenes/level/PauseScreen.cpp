// scenes/level/PauseScreen.cpp
// The pause screen's panel, buttons and notice, and its manager.
#include "scenes/level/PauseScreen.h"

#include "engine/core/SceneObject.h"
#include "game/ui/PauseMenuManager.h"
#include "scenes/common/UiKit.h"
#include "scenes/level/AdvertNotice.h"
#include "scenes/level/NativeAdPanel.h"

namespace scenes {

using namespace scenes::ui;

// Builds the pause layer hidden under the canvas: a card with three buttons, the native-ad place,
// the advertisement notice and the manager that the buttons call. The buttons are made before the
// manager exists, so their clicks go through a slot that is filled last. The returned parts point
// into the built objects and own nothing.
PauseScreenParts buildPauseScreen(SceneObject& canvas, const Clicks& clicks) {
    using Manager = game::PauseMenuManager;
    PauseScreenParts parts;
    RectTransform& root = screenLayer("PauseMenu", canvas);
    root.owner().setActive(false);
    parts.root = &root.owner();
    const ComponentSlot<Manager> manager;
    RectTransform& body = card("Panel", root.owner(), {0.0f, 0.0f}, {760.0f, 700.0f});
    ribbon(body.owner(), 760.0f, "Paused", kBlue, "Pause");
    labelAt("Message", body.owner(), {0.5f, 1.0f}, {0.0f, -122.0f}, {640.0f, 70.0f},
            "Take a breath. The clock is stopped.", {.size = 36.0f, .color = kMuted});
    SceneObject& buttons = stretched("Buttons", body.owner()).owner();
    const vec2 size{560.0f, 128.0f};
    // The three buttons sit 156 units apart (-240, -396, -552); at 128 tall that leaves a gap of
    // 28.
    parts.resume =
        &textButton("Resume", buttons, {0.5f, 1.0f}, {0.0f, -240.0f}, size,
                    {.color = kGreen, .iconSprite = "Play", .caption = "Resume", .hint = "Enter"},
                    clicks, manager.call(&Manager::Resume));
    parts.retry =
        &textButton("Retry", buttons, {0.5f, 1.0f}, {0.0f, -396.0f}, size,
                    {.color = kBlue, .iconSprite = "Retry", .caption = "Restart", .hint = "R"},
                    clicks, manager.call(&Manager::Retry));
    // This button runs the manager's Continue, while going on with the level is Resume above.
    parts.home =
        &textButton("Home", buttons, {0.5f, 1.0f}, {0.0f, -552.0f}, size,
                    {.color = kSlate, .iconSprite = "Home", .caption = "Main menu", .hint = "H"},
                    clicks, manager.call(&Manager::Continue));
    // Placed under the full-screen root, not the card, so its corner anchors refer to the screen.
    parts.nativeAd = buildNativeAdPanel(root.owner());
    parts.advert = &buildAdvertNotice(root.owner());
    // The notice has to be built by now, since the manager is given it here.
    parts.manager = &root.owner().addComponent<Manager>(
        [&](Manager& m) { m.ViewAdvertisment = *parts.advert; });
    manager.set(*parts.manager);
    return parts;
}

}  // namespace scenes
