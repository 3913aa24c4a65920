// scenes/menu/GameScene.cpp
#include "scenes/menu/GameScene.h"

#include <string>

#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneManager.h"
#include "game/camera/OrientationHandler.h"
#include "platform/tween/Tween.h"
#include "scenes/common/UiKit.h"

namespace scenes {

namespace {

using engine::SceneObject;
namespace ui = scenes::ui;

// Registers the loading scene and, when that scene is built, fills it with a camera, a canvas, two
// loading screens and the handler that picks between them. loadingScreen makes both from a size
// and a CardText and leaves them hidden; buildGameLoading then passes them to the
// OrientationHandler with the game scene's name. The bar's animation belongs to each screen and
// runs apart from the handler.
constexpr ui::vec4 kNight{0.05f, 0.06f, 0.10f, 1.0f};
constexpr const char* kGameScene = "Climb_Parking_Env";
// Only the bar's tween reads this value; it is not passed to the handler. If the handler's wait
// changes, change it here too, or the bar fills too early or too late.
constexpr float kBarTime = 1.0f;  // s: the handler loads the next scene after this wait

struct CardText {
    const char* title;
    const char* icon;
    ui::vec4 accent;
    const char* message;
    const char* hint;
};

/// One loading screen: a card with a ribbon, a line on what comes, a bar that fills over the
/// wait and a tip under it. Hidden: the orientation handler shows the one it needs.
SceneObject& loadingScreen(const std::string& name, SceneObject& canvas, ui::vec2 cardSize,
                           const CardText& text) {
    ui::RectTransform& screen = ui::screenLayer(name, canvas, kNight);
    ui::RectTransform& panel = ui::card("Card", screen.owner(), {0.0f, 0.0f}, cardSize);
    ui::ribbon(panel.owner(), cardSize.x, text.title, text.accent, text.icon);
    ui::labelAt("Message", panel.owner(), {0.5f, 0.5f}, {0.0f, 30.0f}, {cardSize.x - 80.0f, 90.0f},
                text.message, {.size = 46.0f, .color = ui::kWhite, .bold = true});

    ui::RectTransform& track = ui::placed("LoadingBar", panel.owner(), {0.5f, 0.0f}, {0.0f, 130.0f},
                                          {cardSize.x - 120.0f, 22.0f});
    ui::fill(track, {1.0f, 1.0f, 1.0f, 0.12f}, "Bar");
    ui::RectTransform& fill = ui::stretched("Fill", track.owner());
    fill.pivot = {0.0f, 0.5f};  // grows from the left
    ui::fill(fill, text.accent, "Bar");
    // The bar grows by scale, not width. On the landscape card the track is 1100 - 120 = 980 wide,
    // so the fill goes from about 20 to 980. Easing out makes it quick at first: halfway through
    // the time it is about three quarters full.
    fill.owner().addComponent<platform::Tween>([](platform::Tween& t) {
        t.config.kind = platform::TweenKind::SCALE;
        t.config.from = {0.02f, 1.0f, 1.0f};
        t.config.to = {1.0f, 1.0f, 1.0f};
        t.config.duration = kBarTime;
        t.config.ease = platform::Ease::QUAD_OUT;
        // The screen is hidden once built, so the fill is tied to enabling and runs when the
        // screen is shown.
        t.config.playOnEnable = true;
    });
    ui::labelAt("Hint", panel.owner(), {0.5f, 0.0f}, {0.0f, 60.0f}, {cardSize.x - 80.0f, 50.0f},
                text.hint, {.size = 32.0f, .color = ui::kMuted});
    screen.owner().setActive(false);
    return screen.owner();
}

void buildGameLoading() {
    SceneObject& cameraObject = SceneObject::create("Main Camera");
    cameraObject.setTag("MainCamera");
    cameraObject.addComponent<engine::Camera>([](engine::Camera& c) {
        c.clearFlags = engine::CameraClearFlags::SOLID_COLOR;
        // The same colour as the screens' backdrop, so a frame drawn before either is shown has no
        // flash of another colour.
        c.backgroundColor = kNight;
    });

    SceneObject& canvas = SceneObject::create("LoadingCanvas");
    ui::screenCanvas(canvas);
    // Tall for the portrait game, wide for the landscape menu.
    SceneObject& portrait =
        loadingScreen("Portrait", canvas, {820.0f, 620.0f},
                      {"CLIMB PARKING", "Car", ui::kGold, "Heading up the ramps",
                       "Go easy on the throttle on a climb"});
    SceneObject& landscape =
        loadingScreen("Landscape", canvas, {1100.0f, 520.0f},
                      {"GARAGE", "Home", ui::kBlue, "Back to the garage", "Your cars are waiting"});

    // Made last because it needs both screens.
    SceneObject& handler = SceneObject::create("OrientationHandler");
    handler.addComponent<game::OrientationHandler>([&](game::OrientationHandler& h) {
        h.gameScene = kGameScene;
        h.portrait = portrait;
        h.landscape = landscape;
    });
}

}  // namespace

void registerGameScene(engine::SceneManager& scenes) {
    // Registering only stores the builder; no object is created until the scene manager runs it.
    scenes.registerScene(std::string(kGameSceneName), kGameBuildIndex,
                         [](engine::Scene&) { buildGameLoading(); });
}

}  // namespace scenes
