// scenes/menu/SplashScene.cpp
#include "scenes/menu/SplashScene.h"

#include <string>

#include "content/SoundClips.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneManager.h"
#include "game/ui/Loading.h"
#include "game/ui/Splash.h"
#include "platform/tween/Tween.h"
#include "scenes/common/AdObject.h"
#include "scenes/common/UiKit.h"

namespace scenes {

namespace {

using engine::SceneObject;
namespace ui = scenes::ui;

constexpr ui::vec4 kNight{0.05f, 0.06f, 0.10f, 1.0f};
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
    engine::Image& arc =
        ui::icon("Spinner", parent, "Ring", {0.5f, 0.0f}, {0.0f, 285.0f}, 70.0f, ui::kGold);
    arc.owner().getComponent<ui::RectTransform>()->pivot = {0.5f, 0.5f};  // turns on the spot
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
    ui::RectTransform& track =
        ui::placed("LoadingBar", parent, {0.5f, 0.0f}, {0.0f, 170.0f}, kBarSize);
    ui::fill(track, {1.0f, 1.0f, 1.0f, 0.12f}, "Bar");
    // Plain: a sliced sprite cut short by the fill would taper.
    engine::Image& fill = ui::fill(ui::stretched("Fill", track.owner()), ui::kGold, nullptr);
    fill.type = engine::Image::Type::FILLED;
    fill.fillAmount = 0.0f;
    track.owner().addComponent<game::Loading>([&](game::Loading& l) { l.fillBar = fill; });
}

void buildTitleCard() {
    SceneObject& canvas = SceneObject::create("SplashCanvas");
    ui::screenCanvas(canvas);
    ui::fill(ui::stretched("Background", canvas), kNight, nullptr);

    ui::RectTransform& title =
        ui::placed("Title", canvas, {0.5f, 0.5f}, {0.0f, 90.0f}, {1400.0f, 520.0f});
    ui::icon("Car", title.owner(), "Car", {0.5f, 1.0f}, {0.0f, 0.0f}, 200.0f, ui::kGold);
    ui::labelAt("Name", title.owner(), {0.5f, 0.5f}, {0.0f, 10.0f}, {1200.0f, 190.0f}, "CarPark",
                {.size = 170.0f, .color = ui::kWhite, .bold = true, .shadow = true});
    // A painted bay line under the name.
    ui::fill(ui::placed("Line", title.owner(), {0.5f, 0.5f}, {0.0f, -100.0f}, {440.0f, 10.0f}),
             ui::kGold, "Bar");
    ui::labelAt("Tagline", title.owner(), {0.5f, 0.0f}, {0.0f, 40.0f}, {1200.0f, 70.0f},
                "Every bay has your name on it", {.size = 50.0f, .color = ui::kMuted});
    buildSpinner(canvas);
    buildLoadingBar(canvas);

    // A quiet chime as the card comes up.
    canvas.addComponent<engine::AudioSource>([](engine::AudioSource& s) {
        s.clip = content::SoundClips::get(content::Sound::SUCCESS_JINGLE);
        s.volume = 0.3f;
        s.playOnAwake = true;
    });
    canvas.addComponent<game::Splash>();
}

}  // namespace

void registerSplashScene(engine::SceneManager& scenes) {
    scenes.registerScene(std::string(kSplashSceneName), kSplashBuildIndex, [](engine::Scene&) {
        // The splash carries the ad object, so its app-open ad can load during the title card.
        ensureAdObject();
        buildBackdropCamera();
        buildTitleCard();
    });
}

}  // namespace scenes
