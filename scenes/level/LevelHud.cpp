// scenes/level/LevelHud.cpp
// [SECTION] Look: colours, sizes, layers
// [SECTION] Widget helpers
// [SECTION] Heads-up display
// [SECTION] Picture in picture
// [SECTION] Popups
// [SECTION] Level-end screen
// [SECTION] Pause screen
// [SECTION] Loading overlay and fireworks
// [SECTION] Warning marker
// [SECTION] Keys
// [SECTION] Building it all
#include "scenes/level/LevelHud.h"

#include <array>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include <glm/glm.hpp>

#include "engine/anim/Animation.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/SynthClips.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Primitives.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SpriteLibrary.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/core/PlayerDataController.h"
#include "game/level/Timer.h"
#include "game/ui/GameOverMenuManager.h"
#include "game/ui/HealthUIKit.h"
#include "game/ui/HudMenuManager.h"
#include "game/ui/LevelScreenKeys.h"
#include "game/ui/PauseMenuManager.h"
#include "game/ui/PictureInPicture.h"
#include "game/ui/ReadyToGO.h"
#include "game/ui/FpsCounter.h"
#include "game/ui/WinStars.h"
#include "game/ui/failedanim.h"
#include "game/ui/FailAnimStarter.h"
#include "platform/tween/Tween.h"
#include "scenes/common/LifecycleHooks.h"
#include "scenes/common/UiKit.h"

namespace scenes {

namespace {

using namespace scenes::ui;
using engine::Button;
using engine::Image;
using engine::Key;
using engine::PadButton;
using engine::RectTransform;
using engine::SceneObject;
using engine::Text;
using glm::vec2;
using glm::vec4;

// [SECTION] Look: colours, sizes, layers

// The canvas is matched half by width, half by height to the kit's reference, so a portrait 9:16
// view is 1080 units wide and a 16:9 window 1080 units high. Everything centred fits a 1080
// square; the HUD's chips hug the corners of whichever shape the window has.
constexpr int kSortOrder = 10;  // above the vehicle controller's on-screen driving controls


constexpr int kCelebrationLayer = 30;  // the confetti, seen only by its own camera
// m: the confetti stage sits far below every level, beyond any gameplay camera's far plane.
constexpr glm::vec3 kCelebrationStage{0.0f, -2000.0f, 0.0f};

// Starts the fail panel's elements appearing one after another each time the panel opens.
class FailAnimStarter final : public engine::Component {
public:
    engine::Ref<game::failedanim> anim;

private:
    void onEnable() override {
        if (anim) {
            for (const auto& element : anim->stars) {
                if (element) {
                    element->setActive(false);
                }
            }
            anim->count = 0;
            anim->Activation();
        }
    }
};

// [SECTION] Widget helpers

// [SECTION] Heads-up display

struct HudParts {
    RectTransform* root = nullptr;
    Text* levelNumber = nullptr;
    SceneObject* levelInfo = nullptr;
    Text* coinsAmount = nullptr;
    SceneObject* clock = nullptr;
    Text* clockText = nullptr;
    Text* hits = nullptr;
    engine::Animation* hitPanelAnim = nullptr;
    SceneObject* reverseText = nullptr;
    SceneObject* resetCar = nullptr;
    SceneObject* animResetbtn = nullptr;
    SceneObject* fpsText = nullptr;
    Image* soundImage = nullptr;
    SceneObject* renderCamera = nullptr;
    SceneObject* mirror = nullptr;
    RectTransform* pictureArea = nullptr;
};

HudParts buildHudWidgets(SceneObject& canvas, const Clicks& clicks,
                         const std::function<game::HudMenuManager*()>& hud, bool withSettings) {
    HudParts parts;
    auto call = [hud](void (game::HudMenuManager::*op)()) {
        return [hud, op] {
            if (game::HudMenuManager* h = hud()) {
                (h->*op)();
            }
        };
    };
    RectTransform& root = stretched("Hud", canvas);
    parts.root = &root;

    // Top bar: pause, sound and settings on the left; the level in the middle; coins right.
    RectTransform& bar = widget("TopBar", root.owner());
    bar.anchorMin = {0.0f, 1.0f};
    bar.anchorMax = {1.0f, 1.0f};
    bar.pivot = {0.5f, 1.0f};
    bar.sizeDelta = {-56.0f, 120.0f};
    bar.anchoredPosition = {0.0f, -30.0f};
    roundButton("PauseButton", bar.owner(), {0.0f, 0.5f}, {0.0f, 0.0f}, 112.0f, "Pause", clicks,
                call(&game::HudMenuManager::PauseGame));
    roundButton("SoundButton", bar.owner(), {0.0f, 0.5f}, {128.0f, 0.0f}, 112.0f, "SoundOn",
                clicks, call(&game::HudMenuManager::soundChange), &parts.soundImage);
    if (withSettings) {
        roundButton("SettingsButton", bar.owner(), {0.0f, 0.5f}, {256.0f, 0.0f}, 112.0f,
                    "Settings", clicks, call(&game::HudMenuManager::GameSetting));
    }
    // The level caption doubles as the hidden frame-rate switch: twenty taps do nothing.
    RectTransform& level = chip("Level", bar.owner(), {0.5f, 0.5f}, {0.0f, 0.0f}, {300.0f, 96.0f},
                                nullptr, kWhite, &parts.levelNumber, "Level 1");
    parts.levelInfo = &level.owner();
    level.owner().addComponent<Button>([](Button& b) {
        b.colors.highlighted = kWhite;  // a hidden switch does not light up under the mouse
        b.colors.pressed = kWhite;
    });
    clicks.wire(*level.owner().getComponent<Button>(),
                call(&game::HudMenuManager::OnTestFpsEnable));
    chip("Coins", bar.owner(), {1.0f, 0.5f}, {0.0f, 0.0f}, {300.0f, 96.0f}, "Coin", kWhite,
         &parts.coinsAmount, "0", kGold, "Amount");

    // Under the level: the clock of timed levels.
    RectTransform& clock = chip("Clock", root.owner(), {0.5f, 1.0f}, {0.0f, -168.0f},
                                {260.0f, 80.0f}, "Clock", kWhite, &parts.clockText, "00 : 00", kWhite, "Time");
    clock.pivot = {0.5f, 1.0f};
    parts.clock = &clock.owner();

    // Left, under the buttons: the hits left before the level is lost; it pops on every hit.
    RectTransform& hitPanel = placed("HitPanel", root.owner(), {0.0f, 1.0f}, {28.0f, -168.0f},
                                     {232.0f, 160.0f});
    hitPanel.pivot = {0.0f, 1.0f};
    fill(hitPanel, kInk, "Panel", 1.4f);
    labelAt("Caption", hitPanel.owner(), {0.5f, 1.0f}, {0.0f, -14.0f}, {210.0f, 36.0f},
            "HITS LEFT", {.size = 26.0f, .color = kMuted, .bold = true});
    icon("Icon", hitPanel.owner(), "Circle", {0.5f, 0.0f}, {-58.0f, 44.0f}, 30.0f, kRed);
    parts.hits = &labelAt("Count", hitPanel.owner(), {0.5f, 0.0f}, {20.0f, 14.0f},
                          {120.0f, 90.0f}, "3", {.size = 72.0f, .color = kWhite, .bold = true});
    parts.hitPanelAnim = &hitPanel.owner().addComponent<engine::Animation>([](engine::Animation& a) {
        engine::AnimationClip zoom;
        zoom.name = "zoom";
        zoom.scale = {{0.0f, glm::vec3(1.0f)},
                      {0.09f, glm::vec3(1.32f)},
                      {0.26f, glm::vec3(0.96f)},
                      {0.34f, glm::vec3(1.0f)}};
        a.clips.push_back(std::move(zoom));
        a.defaultClip = "zoom";
    });

    // The reverse-parking hint, over the middle of the road ahead.
    RectTransform& reverse = chip("ReverseText", root.owner(), {0.5f, 0.72f}, {0.0f, 0.0f},
                                  {620.0f, 92.0f}, "Back", kGold, nullptr, "Reverse into the bay!");
    reverse.owner().setActive(false);
    parts.reverseText = &reverse.owner();

    // Right edge, mid height: reset the car (amusement parking), and its pulsing variant.
    auto resetButton = [&](const std::string& name, vec4 color) -> SceneObject& {
        RectTransform& rt =
            placed(name, root.owner(), {1.0f, 0.5f}, {-28.0f, 120.0f}, {220.0f, 96.0f});
        rt.pivot = {1.0f, 0.5f};
        fill(rt, color, "Panel", 0.9f);
        Button& b = rt.owner().addComponent<Button>();
        icon("Icon", rt.owner(), "Retry", {0.0f, 0.5f}, {18.0f, 0.0f}, 56.0f);
        labelAt("Caption", rt.owner(), {0.5f, 0.5f}, {30.0f, 0.0f}, {140.0f, 80.0f}, "Reset",
                {.size = 40.0f, .bold = true, .shadow = true});
        // Put the car back on its wheels where it stands: the vehicle controller's reset is not
        // reachable from here yet, so the level scene wires the button's action itself.
        clicks.wire(b, nullptr);
        rt.owner().setActive(false);
        return rt.owner();
    };
    parts.resetCar = &resetButton("ResetCar", kSlate);
    parts.animResetbtn = &resetButton("AnimResetBtn", kGold);
    parts.animResetbtn->addComponent<platform::Tween>([](platform::Tween& t) {
        t.config.kind = platform::TweenKind::SCALE;
        t.config.from = glm::vec3(1.0f);
        t.config.to = glm::vec3(1.12f);
        t.config.duration = 0.45f;
        t.config.ease = platform::Ease::SINE_IN_OUT;
        t.config.loop = platform::TweenLoop::PING_PONG;
        t.config.loops = -1;
        t.config.playOnEnable = true;
    });

    // Bottom left, small: frames per second (switched on by the hidden switch).
    RectTransform& fps =
        placed("FpsText", root.owner(), {0.0f, 1.0f}, {30.0f, -344.0f}, {180.0f, 40.0f});
    fps.pivot = {0.0f, 1.0f};
    write(fps, "-- FPS",
          {.size = 28.0f, .color = vec4(0.6f, 1.0f, 0.6f, 1.0f), .bold = true,
           .horizontal = engine::HorizontalAlign::LEFT, .shadow = true});
    fps.owner().addComponent<game::FpsCounter>();
    fps.owner().setActive(false);
    parts.fpsText = &fps.owner();
    return parts;
}

// [SECTION] Picture in picture

void buildPictureFrame(HudParts& parts) {
    // Top right, under the coins: a framed view of the car from above.
    RectTransform& frame = placed("RenderCamera", parts.root->owner(), {1.0f, 1.0f},
                                  {-28.0f, -168.0f}, {360.0f, 400.0f});
    frame.pivot = {1.0f, 1.0f};
    // Only the border is painted: the interface draws after the cameras, so anything inside
    // would cover the picture.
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
    // The picture itself: the camera draws into this rectangle.
    RectTransform& picture = widget("Mirror", frame.owner());
    picture.anchorMin = {0.0f, 0.0f};
    picture.anchorMax = {1.0f, 1.0f};
    picture.sizeDelta = {-24.0f, -72.0f};
    picture.anchoredPosition = {0.0f, 24.0f};
    frame.owner().setActive(false);
    parts.renderCamera = &frame.owner();
    parts.mirror = &picture.owner();
    parts.pictureArea = &picture;
}

game::PictureInPicture& buildPictureCamera(SceneObject& sceneRoot, HudParts& parts) {
    SceneObject& cameraObject = SceneObject::create("PictureInPictureCamera", &sceneRoot);
    auto& camera = cameraObject.addComponent<engine::Camera>([](engine::Camera& c) {
        c.fieldOfView = 55.0f;
        c.nearClipPlane = 0.3f;
        c.farClipPlane = 250.0f;
        c.depth = 2.0f;  // after the chase camera, over it
        c.cullingMask = ~(1u << kCelebrationLayer);
    });
    camera.setEnabled(false);  // drawn only while the frame shows
    return parts.renderCamera->addComponent<game::PictureInPicture>(
        [&](game::PictureInPicture& p) {
            p.camera = camera;
            p.viewArea = *parts.pictureArea;
        });
}

// [SECTION] Popups

struct SettingsParts {
    SceneObject* root = nullptr;
    engine::Toggle* sound = nullptr;
    Button* close = nullptr;
};

// The in-level settings: sound on or off, the same switch as the HUD's sound button (not saved,
// like that button).
SettingsParts buildSettings(SceneObject& parent, const Clicks& clicks,
                            std::function<game::HudMenuManager*()> hud) {
    SettingsParts parts;
    RectTransform& root = screenLayer("SettingMenu", parent);
    parts.root = &root.owner();
    RectTransform& body = card("Panel", root.owner(), {0.0f, 0.0f}, {760.0f, 560.0f});
    ribbon(body.owner(), 760.0f, "Settings", kBlue, "Settings");
    RectTransform& row = placed("Sound", body.owner(), {0.5f, 0.5f}, {0.0f, 20.0f}, {620.0f, 120.0f});
    fill(row, vec4(1, 1, 1, 0.06f), "Panel", 1.2f).raycastTarget = false;
    icon("Icon", row.owner(), "SoundOn", {0.0f, 0.5f}, {26.0f, 0.0f}, 64.0f);
    labelAt("Caption", row.owner(), {0.0f, 0.5f}, {110.0f, 0.0f}, {300.0f, 80.0f}, "Sound",
            {.size = 44.0f, .bold = true, .horizontal = engine::HorizontalAlign::LEFT})
        .owner()
        .getComponent<RectTransform>()
        ->pivot = {0.0f, 0.5f};
    engine::Toggle& sound = switchToggle("Toggle", row.owner(), {1.0f, 0.5f}, {-101.0f, 0.0f});
    parts.sound = &sound;
    parts.sound->onValueChanged.add([hud](bool wantOn) {
        game::HudMenuManager* h = hud();
        const bool isOn = engine::AudioListener::volume() > 0.0f;
        if (h && wantOn != isOn) {
            h->soundChange();  // keeps the HUD's sound button face in step
        }
    });
    parts.close = &textButton("Close", body.owner(), {0.5f, 0.0f}, {0.0f, 56.0f}, {360.0f, 112.0f},
                              {.color = kGreen, .iconSprite = "Check", .caption = "Done",
                               .hint = "Esc"},
                              clicks, [r = engine::Ref<SceneObject>(root.owner())] {
                                  if (r) {
                                      r->setActive(false);
                                  }
                              });
    root.owner().setActive(false);
    return parts;
}

// [SECTION] Level-end screen

struct EndParts {
    SceneObject* root = nullptr;
    game::GameOverMenuManager* manager = nullptr;
    SceneObject* content = nullptr;
    SceneObject* complete = nullptr;
    SceneObject* fail = nullptr;
    SceneObject* skipUi = nullptr;
    SceneObject* rateUs = nullptr;
    SceneObject* advert = nullptr;
    SceneObject* reward2xMenu = nullptr;
    Button* next = nullptr;
    Button* winRetry = nullptr;
    Button* winHome = nullptr;
    Button* failRetry = nullptr;
    Button* failHome = nullptr;
    Button* skip = nullptr;
    Button* skipYes = nullptr;
    Button* skipNo = nullptr;
    Button* rate = nullptr;
    Button* never = nullptr;
    Button* rateClose = nullptr;
    Button* reward2xClose = nullptr;
};

constexpr vec2 kEndCard{900.0f, 1000.0f};

// One row of the rewards: icon, what, amount.
Text& rewardRow(const std::string& name, SceneObject& parent, float y, const char* iconSprite,
                vec4 accent, const std::string& what) {
    RectTransform& row =
        placed(name, parent, {0.5f, 1.0f}, {0.0f, y}, {kEndCard.x - 180.0f, 88.0f});
    fill(row, vec4(1.0f, 1.0f, 1.0f, 0.06f), "Panel", 1.4f).raycastTarget = false;
    icon("Icon", row.owner(), iconSprite, {0.0f, 0.5f}, {20.0f, 0.0f}, 60.0f, accent);
    RectTransform& whatRt = placed("What", row.owner(), {0.0f, 0.5f}, {100.0f, 0.0f}, {300.0f, 70.0f});
    whatRt.pivot = {0.0f, 0.5f};
    write(whatRt, what, {.size = 38.0f, .color = kMuted, .horizontal = engine::HorizontalAlign::LEFT});
    RectTransform& amount =
        placed("Amount", row.owner(), {1.0f, 0.5f}, {-28.0f, 0.0f}, {320.0f, 70.0f});
    amount.pivot = {1.0f, 0.5f};
    return write(amount, "0",
                 {.size = 46.0f, .color = accent, .bold = true,
                  .horizontal = engine::HorizontalAlign::RIGHT});
}

// Written as the screen writes its coins, so the three rewards read alike.
// (The rewards the level-end screen draws on opening are plain numbers on its manager.)
void bindNumber(Text& text, std::function<long()> value) {
    bind(text, [value = std::move(value)] { return std::to_string(value()); });
}

EndParts buildLevelEnd(SceneObject& canvas, const Clicks& clicks) {
    EndParts parts;
    SceneObject& root = stretched("GameOverMenu", canvas).owner();
    root.setActive(false);
    parts.root = &root;
    screenLayer("Backdrop", root);

    using Manager = game::GameOverMenuManager;
    // The manager is added once its widgets exist; the buttons reach it through this slot.
    auto slot = std::make_shared<engine::Ref<Manager>>();
    auto call = [slot](void (Manager::*op)()) {
        return [slot, op] {
            if (Manager* m = slot->get()) {
                (m->*op)();
            }
        };
    };

    RectTransform& content = stretched("GameOverMenu", root);
    parts.content = &content.owner();

    // -- Win. From the top (canvas units below the card's top edge): the ribbon, three stars
    // over a soft shine, the cheer, three reward rows, the doubling offer, the buttons.
    SceneObject& complete = stretched("CompleteUI", content.owner()).owner();
    parts.complete = &complete;
    RectTransform& win = card("Panel", complete, {0.0f, -20.0f}, kEndCard);
    ribbon(win.owner(), kEndCard.x, "LEVEL COMPLETE", kGreen, "Trophy");
    Image& shine =
        icon("WinImage", win.owner(), "Circle", {0.5f, 1.0f}, {0.0f, -70.0f}, 250.0f,
             vec4(kGold.r, kGold.g, kGold.b, 0.16f));
    RectTransform& starRow = stretched("Stars", win.owner());
    std::vector<engine::Ref<SceneObject>> stars;
    struct StarSpot {
        vec2 at;
        float size;
    };
    const std::array<StarSpot, 3> spots{StarSpot{{-200.0f, -150.0f}, 124.0f},
                                        StarSpot{{0.0f, -104.0f}, 164.0f},
                                        StarSpot{{200.0f, -150.0f}, 124.0f}};
    for (std::size_t i = 0; i < spots.size(); ++i) {
        const std::string n = std::to_string(i + 1);
        // The empty slot, then the star that fills it.
        icon("Slot" + n, starRow.owner(), "Star", {0.5f, 1.0f}, spots[i].at, spots[i].size,
             vec4(1.0f, 1.0f, 1.0f, 0.12f));
        Image& star =
            icon("Star" + n, starRow.owner(), "Star", {0.5f, 1.0f}, spots[i].at, spots[i].size,
                 kGold);
        star.owner().setActive(false);
        stars.emplace_back(star.owner());
    }
    starRow.owner().addComponent<game::WinStars>([&](game::WinStars& w) { w.stars = stars; });
    labelAt("Cheer", win.owner(), {0.5f, 1.0f}, {0.0f, -292.0f}, {760.0f, 64.0f},
            "Parked like a pro!", {.size = 44.0f, .color = kWhite, .bold = true});
    Text& gold = rewardRow("Coins", win.owner(), -380.0f, "Coin", kGold, "Coins");
    Text& cash = rewardRow("Cash", win.owner(), -476.0f, "Cash", kGreen, "Cash");
    Text& xp = rewardRow("Xp", win.owner(), -572.0f, "Star", kBlue, "Experience");
    bindNumber(cash, [slot] { return slot->get() ? slot->get()->cashBonus : 0; });
    bindNumber(xp, [slot] { return slot->get() ? slot->get()->xpBonus : 0; });

    // Doubling the coins through a video: the screen hides it when a win opens it.
    Button& twice = textButton("Reward2xButton", win.owner(), {0.5f, 1.0f}, {0.0f, -680.0f},
                               {560.0f, 96.0f},
                               {.color = kPurple, .iconSprite = "Video", .caption = "Double coins", .hint = "",
                                .captionSize = 40.0f},
                               clicks, call(&Manager::DoubleReward));
    SceneObject& buttons = stretched("Buttons", win.owner()).owner();
    parts.winHome = &textButton("Home", buttons, {0.5f, 0.0f}, {-320.0f, 56.0f}, {200.0f, 124.0f},
                                {.color = kSlate, .iconSprite = "Home", .caption = "", .hint = "H"},
                                clicks, call(&Manager::Continue));
    parts.winRetry = &textButton("Retry", buttons, {0.5f, 0.0f}, {-100.0f, 56.0f},
                                 {200.0f, 124.0f},
                                 {.color = kBlue, .iconSprite = "Retry", .caption = "", .hint = "R"},
                                 clicks, call(&Manager::Retry));
    parts.next = &textButton("Next", buttons, {0.5f, 0.0f}, {205.0f, 56.0f}, {370.0f, 124.0f},
                             {.color = kGreen, .iconSprite = "Play", .caption = "Next",
                              .hint = "Enter"},
                             clicks, call(&Manager::NextLevel));

    // -- Loss: the ribbon, a car and the cross over it appearing one after the other, a word of
    // encouragement that blames nothing, the cash and experience still paid, the buttons.
    SceneObject& fail = stretched("FailUI", content.owner()).owner();
    parts.fail = &fail;
    RectTransform& lost = card("Panel", fail, {0.0f, -20.0f}, kEndCard);
    ribbon(lost.owner(), kEndCard.x, "LEVEL FAILED", kRed, "Close");
    RectTransform& picture = stretched("Picture", lost.owner());
    icon("Shadow", picture.owner(), "Circle", {0.5f, 1.0f}, {0.0f, -100.0f}, 230.0f,
         vec4(kRed.r, kRed.g, kRed.b, 0.14f));
    Image& car = icon("Car", picture.owner(), "Car", {0.5f, 1.0f}, {0.0f, -110.0f}, 210.0f,
                      vec4(0.86f, 0.88f, 0.93f, 1.0f));
    Image& cross = icon("Cross", picture.owner(), "Close", {0.5f, 1.0f}, {96.0f, -210.0f}, 92.0f,
                        kRed);
    car.owner().setActive(false);
    cross.owner().setActive(false);
    auto& anim = picture.owner().addComponent<game::failedanim>([&](game::failedanim& f) {
        f.stars = {engine::Ref<SceneObject>(car.owner()), engine::Ref<SceneObject>(cross.owner())};
    });
    picture.owner().addComponent<game::FailAnimStarter>([&](game::FailAnimStarter& s) { s.anim = anim; });
    labelAt("Message", lost.owner(), {0.5f, 1.0f}, {0.0f, -350.0f}, {760.0f, 120.0f},
            "So close! Every driver needs a few tries.\nGive it another go.",
            {.size = 38.0f, .color = kMuted});
    Text& failCash = rewardRow("Cash", lost.owner(), -490.0f, "Cash", kGreen, "Cash");
    Text& failXp = rewardRow("Xp", lost.owner(), -586.0f, "Star", kBlue, "Experience");
    bindNumber(failCash, [slot] { return slot->get() ? slot->get()->cashBonus : 0; });
    bindNumber(failXp, [slot] { return slot->get() ? slot->get()->xpBonus : 0; });
    SceneObject& failButtons = stretched("Buttons", lost.owner()).owner();
    // Skipping through a video: offered by the screen only when a video is loaded.
    parts.skip = &textButton("Skip", failButtons, {0.5f, 1.0f}, {0.0f, -690.0f}, {560.0f, 96.0f},
                             {.color = kPurple, .iconSprite = "Video", .caption = "Skip level",
                              .hint = "S", .captionSize = 40.0f},
                             clicks, call(&Manager::skipButtonClick));
    parts.skip->owner().setActive(false);
    parts.failHome = &textButton("Home", failButtons, {0.5f, 0.0f}, {-230.0f, 56.0f},
                                 {320.0f, 124.0f},
                                 {.color = kSlate, .iconSprite = "Home", .caption = "Home",
                                  .hint = "H", .captionSize = 40.0f},
                                 clicks, call(&Manager::Continue));
    parts.failRetry = &textButton("Retry", failButtons, {0.5f, 0.0f}, {170.0f, 56.0f},
                                  {420.0f, 124.0f},
                                  {.color = kGreen, .iconSprite = "Retry", .caption = "Retry",
                                   .hint = "Enter"},
                                  clicks, call(&Manager::Retry));

    // -- The doubled reward, over the win panel.
    RectTransform& doubled = screenLayer("Reward2xMenu", content.owner(), vec4(0, 0, 0, 0.35f));
    parts.reward2xMenu = &doubled.owner();
    RectTransform& dCard = card("Panel", doubled.owner(), {0.0f, 0.0f}, {760.0f, 560.0f});
    ribbon(dCard.owner(), 760.0f, "Coins doubled!", kPurple, "Coin");
    RectTransform& sum = placed("Sum", dCard.owner(), {0.5f, 0.5f}, {0.0f, 20.0f}, {680.0f, 120.0f});
    Text& single = write(placed("CurrentGoldReward", sum.owner(), {0.0f, 0.5f}, {120.0f, 0.0f},
                                {220.0f, 100.0f}),
                         "0", {.size = 52.0f, .color = kMuted, .bold = true});
    labelAt("Times", sum.owner(), {0.5f, 0.5f}, {-20.0f, 0.0f}, {120.0f, 100.0f}, "x2  =",
            {.size = 44.0f, .color = kMuted});
    Text& twiceText = write(placed("DoubleGoldReward", sum.owner(), {1.0f, 0.5f}, {-150.0f, 0.0f},
                                   {260.0f, 100.0f}),
                            "0", {.size = 64.0f, .color = kGold, .bold = true});
    icon("Coin", sum.owner(), "Coin", {1.0f, 0.5f}, {-10.0f, 0.0f}, 70.0f);
    parts.reward2xClose = &textButton(
        "Close", dCard.owner(), {0.5f, 0.0f}, {0.0f, 56.0f}, {360.0f, 112.0f},
        {.color = kGreen, .iconSprite = "Check", .caption = "Great", .hint = "Enter"}, clicks,
        [r = engine::Ref<SceneObject>(doubled.owner())] {
            if (r) {
                r->setActive(false);
            }
        });
    doubled.owner().setActive(false);

    // -- Skip dialog
    RectTransform& skipUi = screenLayer("SkipUI", root);
    parts.skipUi = &skipUi.owner();
    RectTransform& sCard = card("Panel", skipUi.owner(), {0.0f, 0.0f}, {820.0f, 600.0f});
    ribbon(sCard.owner(), 820.0f, "Skip this level?", kPurple, "Video");
    labelAt("Message", sCard.owner(), {0.5f, 0.5f}, {0.0f, 40.0f}, {700.0f, 160.0f},
            "Watch a short video and go straight on to the next level.",
            {.size = 40.0f, .color = kMuted});
    parts.skipNo = &textButton("No", sCard.owner(), {0.5f, 0.0f}, {-190.0f, 56.0f},
                               {320.0f, 116.0f},
                               {.color = kSlate, .caption = "No", .hint = "Esc"}, clicks,
                               call(&Manager::skipLevelNoClick));
    parts.skipYes = &textButton("Yes", sCard.owner(), {0.5f, 0.0f}, {190.0f, 56.0f},
                                {320.0f, 116.0f},
                                {.color = kPurple, .iconSprite = "Video", .caption = "Skip",
                                 .hint = "Enter"},
                                clicks, call(&Manager::SkipLevelButtonClik));
    skipUi.owner().setActive(false);

    // -- Rate us
    RectTransform& rate = screenLayer("RateUsUI", root);
    parts.rateUs = &rate.owner();
    RectTransform& rCard = card("Panel", rate.owner(), {0.0f, 0.0f}, {820.0f, 700.0f});
    ribbon(rCard.owner(), 820.0f, "Enjoying CarPark?", kGold);
    for (int i = 0; i < 5; ++i) {
        icon("Star" + std::to_string(i + 1), rCard.owner(), "Star", {0.5f, 1.0f},
             {static_cast<float>(i - 2) * 124.0f, -126.0f}, 104.0f, kGold);
    }
    labelAt("Message", rCard.owner(), {0.5f, 0.5f}, {0.0f, -20.0f}, {700.0f, 120.0f},
            "Tell other drivers what you think: rate us in the store.",
            {.size = 38.0f, .color = kMuted});
    parts.never = &textButton("Never", rCard.owner(), {0.5f, 0.0f}, {-190.0f, 56.0f},
                              {320.0f, 116.0f},
                              {.color = kSlate, .caption = "Never", .hint = "N",
                               .captionSize = 40.0f},
                              clicks, call(&Manager::NeverShoRateUS));
    parts.rate = &textButton("Rate", rCard.owner(), {0.5f, 0.0f}, {190.0f, 56.0f},
                             {320.0f, 116.0f},
                             {.color = kGold, .iconSprite = "Star", .caption = "Rate",
                              .hint = "Enter"},
                             clicks, call(&Manager::RateUSURL));
    Button& rx = roundButton("Close", rCard.owner(), {1.0f, 1.0f}, {-16.0f, 32.0f}, 92.0f,
                             "Close", clicks, call(&Manager::closeRateUs));
    rx.getComponent<Image>()->color = kRed;
    parts.rateClose = &rx;
    rate.owner().setActive(false);

    // -- The advertisement notice shown before an interstitial.
    RectTransform& advert = screenLayer("ViewAdvertisment", root, vec4(0.02f, 0.03f, 0.05f, 0.92f));
    parts.advert = &advert.owner();
    icon("Icon", advert.owner(), "Video", {0.5f, 0.5f}, {0.0f, 80.0f}, 150.0f, kMuted);
    labelAt("Text", advert.owner(), {0.5f, 0.5f}, {0.0f, -60.0f}, {800.0f, 80.0f},
            "Advertisement", {.size = 52.0f, .color = kWhite, .bold = true});
    advert.owner().setActive(false);

    parts.manager = &root.addComponent<Manager>([&](Manager& m) {
        m.SkipUI = *parts.skipUi;
        m.skipButton = parts.skip->owner();
        m.CompleteUI = complete;
        m.FailUI = fail;
        m.RateUsUI = *parts.rateUs;
        m.winImage = shine.owner();
        m.goldReward = gold;
        m.GameOverMenu = content.owner();
        m.ViewAdvertisment = advert.owner();
        m.Reward2xButton = twice.owner();
        m.Reward2xMenu = doubled.owner();
        m.CurrentGoldReward = single;
        m.DoubleGoldReward = twiceText;
    });
    *slot = *parts.manager;
    return parts;
}

// [SECTION] Pause screen

struct PauseParts {
    SceneObject* root = nullptr;
    game::PauseMenuManager* manager = nullptr;
    SceneObject* advert = nullptr;
    Button* resume = nullptr;
    Button* retry = nullptr;
    Button* home = nullptr;
};

PauseParts buildPause(SceneObject& canvas, const Clicks& clicks) {
    PauseParts parts;
    RectTransform& root = screenLayer("PauseMenu", canvas);
    root.owner().setActive(false);
    parts.root = &root.owner();
    using Manager = game::PauseMenuManager;
    auto slot = std::make_shared<engine::Ref<Manager>>();
    auto call = [slot](void (Manager::*op)()) {
        return [slot, op] {
            if (Manager* m = slot->get()) {
                (m->*op)();
            }
        };
    };
    RectTransform& body = card("Panel", root.owner(), {0.0f, 0.0f}, {760.0f, 700.0f});
    ribbon(body.owner(), 760.0f, "Paused", kBlue, "Pause");
    labelAt("Message", body.owner(), {0.5f, 1.0f}, {0.0f, -122.0f}, {640.0f, 70.0f},
            "Take a breath. The clock is stopped.", {.size = 36.0f, .color = kMuted});
    SceneObject& buttons = stretched("Buttons", body.owner()).owner();
    const vec2 size{560.0f, 128.0f};
    parts.resume = &textButton("Resume", buttons, {0.5f, 1.0f}, {0.0f, -240.0f}, size,
                               {.color = kGreen, .iconSprite = "Play", .caption = "Resume",
                                .hint = "Enter"},
                               clicks, call(&Manager::Resume));
    parts.retry = &textButton("Retry", buttons, {0.5f, 1.0f}, {0.0f, -396.0f}, size,
                              {.color = kBlue, .iconSprite = "Retry", .caption = "Restart",
                               .hint = "R"},
                              clicks, call(&Manager::Retry));
    parts.home = &textButton("Home", buttons, {0.5f, 1.0f}, {0.0f, -552.0f}, size,
                             {.color = kSlate, .iconSprite = "Home", .caption = "Main menu",
                              .hint = "H"},
                             clicks, call(&Manager::Continue));
    RectTransform& advert =
        screenLayer("ViewAdvertisment", root.owner(), vec4(0.02f, 0.03f, 0.05f, 0.92f));
    parts.advert = &advert.owner();
    icon("Icon", advert.owner(), "Video", {0.5f, 0.5f}, {0.0f, 80.0f}, 150.0f, kMuted);
    labelAt("Text", advert.owner(), {0.5f, 0.5f}, {0.0f, -60.0f}, {800.0f, 80.0f},
            "Advertisement", {.size = 52.0f, .color = kWhite, .bold = true});
    advert.owner().setActive(false);
    parts.manager = &root.owner().addComponent<Manager>(
        [&](Manager& m) { m.ViewAdvertisment = advert.owner(); });
    *slot = *parts.manager;
    return parts;
}

// [SECTION] Loading overlay and fireworks

SceneObject& buildLoading(SceneObject& canvas) {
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
    arcImage.fillAmount = 0.28f;
    arcImage.raycastTarget = false;
    arc.owner().addComponent<platform::Tween>([](platform::Tween& t) {
        t.config.kind = platform::TweenKind::ROTATION;
        t.config.from = glm::vec3(0.0f);
        t.config.to = glm::vec3(0.0f, 0.0f, -360.0f);
        t.config.duration = 0.9f;
        t.config.loop = platform::TweenLoop::LOOP;
        t.config.loops = -1;
        t.config.unscaled = true;
        t.config.playOnEnable = true;
    });
    labelAt("Text", root.owner(), {0.5f, 0.5f}, {0.0f, -70.0f}, {600.0f, 80.0f}, "Loading...",
            {.size = 50.0f, .color = kWhite, .bold = true});
    root.owner().setActive(false);
    return root.owner();
}

// Confetti over the scene when a level is completed: three cannons on a stage of their own, far
// below the level, seen through a camera that draws over the gameplay cameras.
SceneObject& buildFireWorks(SceneObject& sceneRoot) {
    SceneObject& root = SceneObject::create("FireWorks", &sceneRoot);
    root.setActive(false);
    root.transform().setPosition(kCelebrationStage);
    SceneObject& eye = SceneObject::create("CelebrationCamera", &root);
    eye.addComponent<engine::Camera>([](engine::Camera& c) {
        c.clearFlags = engine::CameraClearFlags::DEPTH;
        c.depth = 5.0f;  // over the chase camera and the corner view
        c.cullingMask = 1u << kCelebrationLayer;
        c.nearClipPlane = 0.5f;
        c.farClipPlane = 60.0f;
        c.fieldOfView = 60.0f;
    });
    struct Cannon {
        const char* name;
        glm::vec3 at;      // m from the camera
        glm::vec3 aim;     // m from the camera
        vec4 a, b;         // colours blended per piece
        float start;       // s into the cycle of its first burst
    };
    const Cannon cannons[] = {
        {"ConfettiLeft", {-2.6f, -5.0f, 9.0f}, {-0.6f, 3.0f, 9.0f}, {1.0f, 0.78f, 0.2f, 1.0f},
         {0.95f, 0.3f, 0.3f, 1.0f}, 0.0f},
        {"ConfettiRight", {2.6f, -5.0f, 9.0f}, {0.6f, 3.0f, 9.0f}, {0.25f, 0.6f, 1.0f, 1.0f},
         {0.35f, 0.9f, 0.45f, 1.0f}, 0.25f},
        {"ConfettiMiddle", {0.0f, -5.5f, 10.0f}, {0.0f, 3.0f, 10.5f}, {0.95f, 0.45f, 0.85f, 1.0f},
         {1.0f, 1.0f, 1.0f, 1.0f}, 0.55f},
    };
    auto pieces = engine::Material::create("Confetti");
    pieces->lit = false;
    pieces->renderMode = engine::RenderMode::TRANSPARENT;
    pieces->vertexColors = true;
    std::uint64_t seed = 11;
    for (const Cannon& c : cannons) {
        SceneObject& cannon = SceneObject::create(c.name, &root);
        cannon.setLayer(kCelebrationLayer);
        cannon.transform().setLocalPosition(c.at);
        cannon.transform().lookAt(kCelebrationStage + c.aim);
        cannon.addComponent<engine::ParticleSystem>([&](engine::ParticleSystem& ps) {
            ps.duration = 1.6f;
            ps.looping = true;
            ps.playOnAwake = true;
            ps.rateOverTime = 6.0f;
            ps.bursts = {{c.start, 45}};
            ps.shape = engine::ParticleShape::CONE;
            ps.shapeAngle = 22.0f;
            ps.shapeRadius = 0.2f;
            ps.startLifetime = {2.2f, 3.0f};
            ps.startSpeed = {8.0f, 12.0f};
            ps.startSize = {0.14f, 0.24f};
            ps.startSpin = {-400.0f, 400.0f};
            ps.startColorA = c.a;
            ps.startColorB = c.b;
            ps.gravityModifier = 0.55f;
            ps.drag = 0.9f;
            ps.colorOverLifetimeStart = vec4(1.0f);
            ps.colorOverLifetimeEnd = vec4(1.0f, 1.0f, 1.0f, 0.0f);
            ps.sizeOverLifetime = {1.0f, 0.7f};
            ps.maxParticles = 400;
            ps.seed = seed++;
            ps.material = pieces;
        });
    }
    return root;
}

// [SECTION] Warning marker

// A warning sign above a hurdle that was hit: a red-rimmed yellow triangle with an exclamation
// mark, turned to the camera every frame; it pops up as it appears.
engine::Template warningMarker() {
    engine::Template t;
    t.name = "WarningMarker";
    t.build = [](SceneObject& root) {
        root.addComponent<game::HealthUIKit>();
        auto flat = [](glm::vec3 color) {
            auto m = engine::Material::create("WarningSign");
            m->color = vec4(color, 1.0f);
            m->lit = false;
            return m;
        };
        auto red = flat({0.86f, 0.12f, 0.1f});
        auto yellow = flat({1.0f, 0.82f, 0.1f});
        auto black = flat({0.08f, 0.08f, 0.08f});
        // The outline lies in (z, y) and is extruded along x; the sign turns it to face +z,
        // the way HealthUIKit points the marker at the camera.
        auto triangle = [](float side) {
            const float h = side * 0.866f;
            return std::vector<glm::vec2>{{-side * 0.5f, -h / 3.0f}, {side * 0.5f, -h / 3.0f},
                                          {0.0f, h * 2.0f / 3.0f}};
        };
        SceneObject& sign = SceneObject::create("Sign", &root);
        sign.addComponent<engine::Animation>([](engine::Animation& a) {
            engine::AnimationClip pop;
            pop.name = "pop";
            pop.scale = {{0.0f, glm::vec3(0.0f)},
                         {0.18f, glm::vec3(1.25f)},
                         {0.32f, glm::vec3(1.0f)}};
            a.clips.push_back(std::move(pop));
            a.defaultClip = "pop";
            a.playAutomatically = true;
        });
        SceneObject& face = SceneObject::create("Face", &sign);
        face.transform().setLocalEulerAngles({0.0f, 90.0f, 0.0f});
        auto part = [&](const char* name, std::shared_ptr<engine::Mesh> mesh,
                        std::shared_ptr<engine::Material> material, glm::vec3 at) {
            SceneObject& o = SceneObject::create(name, &face);
            o.transform().setLocalPosition(at);
            o.addComponent<engine::MeshRenderer>([&](engine::MeshRenderer& r) {
                r.mesh = std::move(mesh);
                r.setMaterial(std::move(material));
                r.castShadows = false;
            });
        };
        part("Rim", engine::primitives::extrudedProfile(triangle(1.0f), 0.06f, 0.02f), red, {});
        part("Field", engine::primitives::extrudedProfile(triangle(0.74f), 0.1f), yellow,
             {0.0f, -0.02f, 0.0f});
        // The mark on both faces, so it reads whichever way the sign turned.
        for (float side : {-0.055f, 0.055f}) {
            part("Bar", engine::primitives::box({0.02f, 0.2f, 0.07f}), black,
                 {side, 0.03f, 0.0f});
            part("Dot", engine::primitives::box({0.02f, 0.065f, 0.07f}), black,
                 {side, -0.13f, 0.0f});
        }
    };
    return t;
}

// [SECTION] Keys

// [SECTION] Mission panel

constexpr float kMissionShowTime = 6.0f;  // s of scaled time the mission panel stays by itself

std::string missionGoal(const LevelHudOptions& options) {
    if (options.timeLimit > 0.0f && options.survival) {
        return "Stay in one piece for " + game::clockText(options.timeLimit);
    }
    if (options.timeLimit > 0.0f) {
        return "Make it in " + game::clockText(options.timeLimit);
    }
    return "Follow the arrow and mind the hurdles";
}

struct MissionParts {
    SceneObject* info = nullptr;      // ReadyToGO::MissionInfo
    SceneObject* controls = nullptr;  // ReadyToGO::blackImage: the driving keys while driving
    Button* start = nullptr;
};

MissionParts buildMission(SceneObject& canvas, const Clicks& clicks,
                          const LevelHudOptions& options) {
    MissionParts parts;
    SceneObject& root = stretched("Mission", canvas).owner();
    auto slot = std::make_shared<engine::Ref<game::ReadyToGO>>();

    RectTransform& info = placed("MissionInfo", root, {0.5f, 0.5f}, {0.0f, 40.0f}, {900.0f, 380.0f});
    fill(info, kPanel, "Panel", 0.7f);
    labelAt("Title", info.owner(), {0.5f, 1.0f}, {0.0f, -58.0f}, {820.0f, 70.0f},
            options.missionTitle.empty() ? "Your mission" : options.missionTitle,
            {.size = 52.0f, .color = kWhite, .bold = true});
    labelAt("Goal", info.owner(), {0.5f, 1.0f}, {0.0f, -128.0f}, {820.0f, 56.0f},
            missionGoal(options), {.size = 36.0f, .color = kMuted});
    parts.start = &textButton("Start", info.owner(), {0.5f, 0.0f}, {0.0f, 76.0f}, {360.0f, 96.0f},
                              {.color = kGreen, .iconSprite = "Play", .caption = "GO!",
                               .hint = "Enter", .captionSize = 44.0f},
                              clicks, [slot] {
                                  if (game::ReadyToGO* r = slot->get()) {
                                      r->StartGame();
                                  }
                              });
    info.owner().addComponent<LifecycleHooks>([&](LifecycleHooks& h) {
        h.afterSeconds = kMissionShowTime;
        h.runAfter = [&panel = info.owner()] { panel.setActive(false); };
    });
    parts.info = &info.owner();

    RectTransform& controls =
        placed("Controls", root, {0.5f, 0.0f}, {0.0f, 40.0f}, {1180.0f, 56.0f});
    fill(controls, vec4(0.0f, 0.0f, 0.0f, 0.38f), "Panel", 2.0f).raycastTarget = false;
    label("Keys", controls.owner(),
          "W S drive    A D steer    Space handbrake    E Q gears    Esc pause",
          {.size = 28.0f, .color = vec4(1.0f, 1.0f, 1.0f, 0.85f)});
    controls.owner().setActive(false);  // shown as the run starts
    parts.controls = &controls.owner();

    *slot = root.addComponent<game::ReadyToGO>([&](game::ReadyToGO& r) {
        r.MissionInfo = info.owner();
        r.blackImage = controls.owner();
    });
    return parts;
}

game::KeyBinding keyFor(std::vector<Key> keys, std::vector<PadButton> pads, Button* button) {
    return {std::move(keys), std::move(pads), button};
}

}  // namespace

// [SECTION] Building it all

LevelHud buildLevelHud(SceneObject& sceneRoot, const LevelHudOptions& options) {
    LevelHud result;
    SceneObject& canvas = SceneObject::create("LevelCanvas", &sceneRoot);
    screenCanvas(canvas, kSortOrder);
    result.canvas = canvas;
    const Clicks clicks{clickSound(canvas)};
    // The HUD is added last, when all its settings exist; buttons built before reach it here.
    auto hudSlot = std::make_shared<engine::Ref<game::HudMenuManager>>();
    auto hud = [hudSlot]() { return hudSlot->get(); };

    HudParts widgets = buildHudWidgets(canvas, clicks, hud, options.withSettings);
    buildPictureFrame(widgets);
    game::PictureInPicture& pip = buildPictureCamera(sceneRoot, widgets);
    result.pictureInPicture = pip;

    if (options.withTimer) {
        widgets.clock->addComponent<game::Timer>(
            [&](game::Timer& t) { t.timerLabel = *widgets.clockText; });
        result.timer = *widgets.clock;
    } else {
        widgets.clock->setActive(false);
    }

    // Popups, in drawing order: a notice raised from another popup (no video, from the coin
    // store) lies over it. The coin store offers a video for coins; short of coins leads there.
    SceneObject& popups = stretched("Popups", canvas).owner();
    PopupParts needMore = popup("NeedMoreCoinsPopup", popups, "Not enough coins",
                                "You need more coins for this. Get some in the coin store.",
                                "Coin", kRed, clicks, "Get coins", [hud] {
                                    if (auto* h = hud()) {
                                        h->showGoldStorePopup();
                                    }
                                }, "Cart");
    // Going to the store closes the notice that led there.
    needMore.primary->onClick.add([r = engine::Ref<SceneObject>(*needMore.root)] {
        if (r) {
            r->setActive(false);
        }
    });
    PopupParts store = popup("GoldStore", popups, "Coin store",
                             "Watch a short video and get free coins.", "Coin", kGold, clicks,
                             "Free coins", [hud] {
                                 if (auto* h = hud()) {
                                     h->showRewardedForCoins();
                                 }
                             }, "Video");
    PopupParts congrats = popup("CongratsPopup", popups, "Congratulations!",
                                "Your reward has been added to your coins.", "Gift", kGold,
                                clicks);
    PopupParts noVideo = popup("NoVideoPopup", popups, "No video",
                               "No video is ready right now. Please try again in a little while.",
                               "Video", kSlate, clicks);
    SettingsParts settings;
    if (options.withSettings) {
        settings = buildSettings(popups, clicks, hud);
    }

    const MissionParts mission = buildMission(canvas, clicks, options);
    EndParts end = buildLevelEnd(canvas, clicks);
    PauseParts pause = buildPause(canvas, clicks);
    SceneObject& loading = buildLoading(canvas);
    SceneObject& fireWorks = buildFireWorks(sceneRoot);
    result.gameOverMenu = end.manager;
    result.pauseMenu = pause.manager;

    // Sounds: the hit knock plays whenever the collision logic re-enables it; the music loops.
    SceneObject& sounds = SceneObject::create("Sounds", &sceneRoot);
    SceneObject& hitObject = SceneObject::create("HurdleSound", &sounds);
    auto& hurdleSound = hitObject.addComponent<engine::AudioSource>([](engine::AudioSource& s) {
        s.clip = engine::SynthClips::get(engine::SynthSound::HIT);
        s.playOnAwake = false;
    });
    hurdleSound.setEnabled(false);
    hurdleSound.playOnAwake = true;
    SceneObject& musicObject = SceneObject::create("BgSound", &sounds);
    auto& music = musicObject.addComponent<engine::AudioSource>([&](engine::AudioSource& s) {
        s.clip = engine::SynthClips::get(engine::SynthSound::LEVEL_MUSIC);
        s.loop = true;
        s.volume = 0.45f;
        s.playOnAwake = options.withMusic;
    });

    // Keys, in priority order: the first open screen takes them.
    const std::vector<Key> enter{Key::ENTER, Key::SPACE};
    const std::vector<Key> home{Key::H, Key::BACKSPACE};
    const std::vector<Key> back{Key::ESCAPE, Key::BACKSPACE};
    const std::vector<PadButton> padA{PadButton::A};
    const std::vector<PadButton> padB{PadButton::B};
    const std::vector<Key> pauseKeys{Key::ESCAPE, Key::P};
    const std::vector<PadButton> padStart{PadButton::START};
    std::vector<game::KeyScreen> screens;
    screens.push_back({"Loading", loading, {}});
    screens.push_back({"SkipUI", *end.skipUi,
                       {keyFor(enter, padA, end.skipYes), keyFor(back, padB, end.skipNo)}});
    screens.push_back({"RateUsUI", *end.rateUs,
                       {keyFor(enter, padA, end.rate), keyFor({Key::N}, {PadButton::Y}, end.never),
                        keyFor(back, padB, end.rateClose)}});
    screens.push_back({"Reward2xMenu", *end.reward2xMenu,
                       {keyFor(enter, padA, end.reward2xClose), keyFor(back, padB, end.reward2xClose)}});
    screens.push_back({"GameOverMenu", *end.content,
                       {keyFor(enter, padA, end.next), keyFor(enter, padA, end.failRetry),
                        keyFor({Key::R}, {PadButton::X}, end.winRetry),
                        keyFor({Key::R}, {PadButton::X}, end.failRetry),
                        keyFor({Key::N}, {}, end.next), keyFor(home, padB, end.winHome),
                        keyFor(home, padB, end.failHome), keyFor({Key::S}, {PadButton::Y}, end.skip)}});
    // The level-end screen open with its content hidden: the advertisement notice is up.
    screens.push_back({"ViewAdvertisment", *end.root, {}});
    screens.push_back({"PauseAdvert", *pause.advert, {}});
    screens.push_back({"PauseMenu", *pause.root,
                       {keyFor(enter, padA, pause.resume), keyFor(pauseKeys, padStart, pause.resume),
                        keyFor({}, padB, pause.resume), keyFor({Key::R}, {PadButton::X}, pause.retry),
                        keyFor(home, {}, pause.home)}});
    if (settings.root) {
        screens.push_back({"SettingMenu", *settings.root,
                           {keyFor(enter, padA, settings.close), keyFor(back, padB, settings.close)}});
    }
    for (const PopupParts* p : {&noVideo, &congrats, &store, &needMore}) {  // topmost first
        screens.push_back({p->root->name(), *p->root,
                           {keyFor(enter, padA, p->primary), keyFor(back, padB, p->close)}});
    }
    Button* pauseButton =
        widgets.root->owner().transform().find("TopBar/PauseButton")->owner().getComponent<Button>();
    // The run is on while the mission shows, so the pause keys work over it too.
    screens.push_back({"MissionInfo", *mission.info,
                       {keyFor({Key::ENTER}, padA, mission.start),
                        keyFor(pauseKeys, padStart, pauseButton)}});
    screens.push_back({"Hud", widgets.root->owner(), {keyFor(pauseKeys, padStart, pauseButton)}});
    canvas.addComponent<game::LevelScreenKeys>(
        [&](game::LevelScreenKeys& k) { k.screens = std::move(screens); });

    // Settings last: the HUD's awake reads them.
    auto& manager = canvas.addComponent<game::HudMenuManager>([&](game::HudMenuManager& h) {
        h.gameOverMenu = *end.root;
        h.timer = *widgets.clock;
        h.levelInfo = *widgets.levelInfo;
        h.loading = loading;
        h.fireWorks = fireWorks;
        h.BgSound = music;
        h.ReverseText = *widgets.reverseText;
        h.collisionCountText = *widgets.hits;
        h.hitPanelAnim = *widgets.hitPanelAnim;
        h.levelNumber = *widgets.levelNumber;
        h.renderCamera = *widgets.renderCamera;
        h.mirror = *widgets.mirror;
        h.resetCar = *widgets.resetCar;
        h.animResetbtn = *widgets.animResetbtn;
        h.PauseMenu = *pause.root;
        if (settings.root) {
            h.SettingMenu = *settings.root;
        }
        h.warningMarkerTemplate = warningMarker();
        h.fpsText = *widgets.fpsText;
        h.hurdleSound = hurdleSound;
        h.soundImage = *widgets.soundImage;
        h.soundSprite = {engine::SpriteLibrary::get("SoundOn"),
                         engine::SpriteLibrary::get("SoundOff")};
        h.noVideoPopup = *noVideo.root;
        h.congratsPopup = *congrats.root;
        h.goldStore = *store.root;
        h.needMoreCoinsPopup = *needMore.root;
        h.coinsAmount = *widgets.coinsAmount;
    });
    *hudSlot = manager;
    result.hud = manager;
    result.resetCarButton = widgets.resetCar->getComponent<Button>();
    result.animResetButton = widgets.animResetbtn->getComponent<Button>();
    // The settings button shows the popup with its switch where the sound stands now.
    if (settings.sound) {
        engine::Toggle* toggle = settings.sound;
        widgets.root->owner()
            .transform()
            .find("TopBar/SettingsButton")
            ->owner()
            .getComponent<Button>()
            ->onClick.add([t = engine::Ref<engine::Toggle>(toggle)] {
                if (t) {
                    t->setIsOnWithoutNotify(engine::AudioListener::volume() > 0.0f);
                }
            });
    }
    return result;
}

}  // namespace scenes
