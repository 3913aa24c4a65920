// scenes/menu/SplashScene.cpp
#include "scenes/menu/SplashScene.h"

#include <string>

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/SynthClips.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "game/ui/Loading.h"
#include "game/ui/Splash.h"
#include "platform/tween/Tween.h"
#include "scenes/common/UiKit.h"

namespace scenes {

namespace {

using engine::SceneObject;
namespace ui = scenes::ui;

constexpr ui::vec4 kNight{0.05f, 0.06f, 0.10f, 1.0f};
constexpr ui::vec4 kGlow{0.22f, 0.52f, 0.88f, 0.16f};
constexpr ui::vec2 kBarSize{620.0f, 16.0f};

/// A camera that only clears the screen: the title card is all interface.
void buildBackdropCamera() {
    SceneObject& cameraObject = SceneObject::create("Main Camera");
    cameraObject.setTag("MainCamera");
    cameraObject.addComponent<engine::Camera>([](engine::Camera& c) {
        c.clearFlags = engine::CameraClearFlags::SOLID_COLOR;
        c.backgroundColor = kNight;
    });
    cameraObject.addComponent<engine::AudioListener>();
}

/// An arc that keeps turning under the title while the splash waits.
void buildSpinner(SceneObject& parent) {
    engine::Image& arc = ui::icon("Spinner", parent, "Ring", {0.5f, 0.0f}, {0.0f, 250.0f}, 70.0f,
                                  ui::kGold);
    arc.type = engine::Image::Type::FILLED;
    arc.fillMethod = engine::Image::FillMethod::RADIAL_360;
    arc.fillAmount = 0.7f;
    arc.owner().addComponent<platform::Tween>([](platform::Tween& t) {
        t.config.kind = platform::TweenKind::ROTATION;
        t.config.from = {0.0f, 0.0f, 0.0f};
        t.config.to = {0.0f, 0.0f, -360.0f};  // clockwise as seen
        t.config.duration = 1.2f;
        t.config.loop = platform::TweenLoop::LOOP;
        t.config.loops = -1;
        t.config.playOnEnable = true;
    });
}

/// The bar fills over the splash's wait, full as the menu loads.
void buildLoadingBar(SceneObject& parent) {
    ui::RectTransform& track = ui::placed("LoadingBar", parent, {0.5f, 0.0f}, {0.0f, 170.0f},
                                          kBarSize);
    ui::fill(track, {1.0f, 1.0f, 1.0f, 0.12f}, "Bar");
    engine::Image& fill = ui::fill(ui::stretched("Fill", track.owner()), ui::kGold, "Bar");
    fill.type = engine::Image::Type::FILLED;
    fill.fillAmount = 0.0f;
    track.owner().addComponent<game::Loading>([&](game::Loading& l) { l.fillBar = fill; });
}

void buildTitleCard() {
    SceneObject& canvas = SceneObject::create("SplashCanvas");
    canvas.addComponent<engine::Canvas>([](engine::Canvas& c) {
        c.referenceResolution = ui::kReference;
        c.matchWidthOrHeight = 0.5f;
    });
    canvas.addComponent<ui::RectTransform>();
    ui::fill(ui::stretched("Background", canvas), kNight, nullptr);
    // A wide soft glow behind the title, like a showroom's light on the back wall.
    ui::icon("Glow", canvas, "Circle", {0.5f, 0.5f}, {0.0f, 80.0f}, 1100.0f, kGlow);

    ui::RectTransform& title = ui::placed("Title", canvas, {0.5f, 0.5f}, {0.0f, 60.0f},
                                          {1400.0f, 420.0f});
    ui::icon("Car", title.owner(), "Car", {0.5f, 1.0f}, {0.0f, -90.0f}, 190.0f, ui::kGold);
    ui::labelAt("Name", title.owner(), {0.5f, 0.5f}, {0.0f, -10.0f}, {1200.0f, 180.0f}, "CarPark",
                {.size = 170.0f, .color = ui::kWhite, .bold = true, .shadow = true});
    ui::labelAt("Tagline", title.owner(), {0.5f, 0.0f}, {0.0f, 40.0f}, {1200.0f, 70.0f},
                "Every bay has your name on it", {.size = 50.0f, .color = ui::kMuted});
    buildSpinner(canvas);
    buildLoadingBar(canvas);

    // A quiet chime as the card comes up.
    canvas.addComponent<engine::AudioSource>([](engine::AudioSource& s) {
        s.clip = engine::SynthClips::get(engine::SynthSound::SUCCESS_JINGLE);
        s.volume = 0.3f;
        s.playOnAwake = true;
    });
    canvas.addComponent<game::Splash>();
}

}  // namespace

void registerSplashScene(engine::SceneManager& scenes) {
    scenes.registerScene(std::string(kSplashSceneName), kSplashBuildIndex, [](engine::Scene&) {
        buildBackdropCamera();
        buildTitleCard();
    });
}

}  // namespace scenes
