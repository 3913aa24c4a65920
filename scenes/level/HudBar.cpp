// scenes/level/HudBar.cpp
// The HUD's widgets, corner by corner: the manager that drives them is added by LevelHud.
#include "scenes/level/HudBar.h"

#include <string>
#include <utility>

#include <glm/glm.hpp>

#include "engine/anim/Animation.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "game/fx/BlinkImage.h"
#include "game/ui/FpsCounter.h"
#include "game/ui/GearSpeedDisplay.h"
#include "game/ui/HudMenuManager.h"
#include "game/ui/RaceStanding.h"
#include "platform/tween/Tween.h"
#include "platform/vehicle/ChaseCamera.h"

namespace scenes {

namespace {

using namespace scenes::ui;
using Hud = game::HudMenuManager;

constexpr vec2 kClockSize{260.0f, 80.0f};  // canvas units
// The caption and the clock hang over the far end of the road, where the goal shows: the road
// stays visible through their backing, and their text keeps a shadow to read over it.
constexpr vec4 kSeeThroughInk{0.08f, 0.10f, 0.15f, 0.42f};

void seeThrough(RectTransform& chipRect, Text& value) {
    chipRect.getComponent<Image>()->color = kSeeThroughInk;
    value.shadowColor = vec4(0.0f, 0.0f, 0.0f, 0.6f);
    value.shadowOffset = vec2(0.0f, -3.0f);
}
constexpr vec2 kGearSpeedSize{250.0f, 104.0f};  // canvas units

// Pause, sound and settings on the left; the level in the middle; the clock and the coins on the
// right.
void buildTopBar(HudBarParts& parts, const Clicks& clicks, const ComponentSlot<Hud>& hud,
                 bool withSettings) {
    RectTransform& bar = widget("TopBar", parts.root->owner());
    bar.anchorMin = {0.0f, 1.0f};
    bar.anchorMax = {1.0f, 1.0f};
    bar.pivot = {0.5f, 1.0f};
    bar.sizeDelta = {-56.0f, 120.0f};
    bar.anchoredPosition = {0.0f, -30.0f};
    parts.pauseButton = &roundButton("PauseButton", bar.owner(), {0.0f, 0.5f}, {0.0f, 0.0f}, 112.0f,
                                     "Pause", "Pause", clicks, hud.call(&Hud::PauseGame));
    roundButton("SoundButton", bar.owner(), {0.0f, 0.5f}, {128.0f, 0.0f}, 112.0f, "SoundOn",
                "Sound on or off", clicks, hud.call(&Hud::soundChange), &parts.soundImage);
    if (withSettings) {
        parts.settingsButton =
            &roundButton("SettingsButton", bar.owner(), {0.0f, 0.5f}, {256.0f, 0.0f}, 112.0f,
                         "Settings", "Settings", clicks, hud.call(&Hud::GameSetting));
    }
    // Beside settings in a landscape bar; a portrait bar has no room left beside the caption, so
    // there it hangs at the right edge, under the clock.
    parts.customizationButton = &roundButton(
        "CustomizationButton", bar.owner(), {0.0f, 0.5f}, {384.0f, 0.0f}, 112.0f, "SteeringWheel",
        "Customize the cockpit", clicks, hud.call(&Hud::openCustomization));
    responsive(*parts.customizationButton->getComponent<RectTransform>(),
               Placement::at({0.0f, 0.5f}, {384.0f, 0.0f}, vec2(112.0f)),
               {.anchorMin = {1.0f, 0.0f},
                .anchorMax = {1.0f, 0.0f},
                .pivot = {1.0f, 1.0f},
                .position = {-8.0f, -112.0f},
                .size = vec2(112.0f)});
    // The level caption doubles as the hidden frame-rate switch: twenty taps do nothing.
    // Narrow enough to keep clear of the buttons on its left in a portrait window.
    RectTransform& level = chip("Level", bar.owner(), {0.5f, 0.5f}, {0.0f, 0.0f}, {280.0f, 96.0f},
                                nullptr, kWhite, &parts.levelNumber, "Level 1");
    seeThrough(level, *parts.levelNumber);
    parts.levelInfo = &level.owner();
    Button& fpsSwitch = level.owner().addComponent<Button>([](Button& b) {
        b.colors.highlighted = kWhite;  // a hidden switch does not light up under the mouse
        b.colors.pressed = kWhite;
    });
    clicks.wire(fpsSwitch, hud.call(&Hud::OnTestFpsEnable));
    chip("Coins", bar.owner(), {1.0f, 0.5f}, {0.0f, 0.0f}, {300.0f, 96.0f}, "Coin", kWhite,
         &parts.coinsAmount, "0", kGold, "Amount");
    // The clock of timed levels sits beside the coins, so that nothing of the HUD hangs over the
    // road ahead, where the next checkpoint or bay shows. A portrait bar has no room left for
    // it beside the caption: there it hangs under the coins, at the edge of the view.
    RectTransform& clock = chip("Clock", bar.owner(), {1.0f, 0.5f}, {0.0f, 0.0f}, kClockSize,
                                "Clock", kWhite, &parts.clockText, "00 : 00", kWhite, "Time");
    responsive(clock, Placement::at({1.0f, 0.5f}, {-320.0f, 0.0f}, kClockSize),
               {.anchorMin = {1.0f, 0.0f},
                .anchorMax = {1.0f, 0.0f},
                .pivot = {1.0f, 1.0f},
                .position = {0.0f, -16.0f},
                .size = kClockSize});
    seeThrough(clock, *parts.clockText);
    parts.clock = &clock.owner();
}

// Beside the hits, under the top bar: the bar's left end holds the pause, sound, settings and
// cockpit buttons, and its right end the clock and coins; the corner view hangs at the right.
void buildCameraButton(HudBarParts& parts, const Clicks& clicks) {
    parts.cameraButton =
        &roundButton("CameraButton", parts.root->owner(), {0.0f, 1.0f}, {276.0f, -168.0f}, 112.0f,
                     "Camera", "Camera view (C)", clicks, [] {
                         if (auto* chase = platform::ChaseCamera::instance) {
                             chase->nextMode();
                         }
                     });
}

// On the left, the hits left before the level is lost, popping on every hit.
void buildCounters(HudBarParts& parts) {
    SceneObject& root = parts.root->owner();

    RectTransform& hitPanel =
        placed("HitPanel", root, {0.0f, 1.0f}, {28.0f, -168.0f}, {232.0f, 160.0f});
    hitPanel.pivot = {0.0f, 1.0f};
    fill(hitPanel, kInk, "Panel", 1.4f);
    labelAt("Caption", hitPanel.owner(), {0.5f, 1.0f}, {0.0f, -14.0f}, {210.0f, 36.0f}, "HITS LEFT",
            {.size = 26.0f, .color = kMuted, .bold = true});
    icon("Icon", hitPanel.owner(), "Circle", {0.5f, 0.0f}, {-58.0f, 44.0f}, 30.0f, kRed);
    parts.hits = &labelAt("Count", hitPanel.owner(), {0.5f, 0.0f}, {20.0f, 14.0f}, {120.0f, 90.0f},
                          "3", {.size = 72.0f, .color = kWhite, .bold = true});
    parts.hitPanelAnim =
        &hitPanel.owner().addComponent<engine::Animation>([](engine::Animation& a) {
            engine::AnimationClip zoom;
            zoom.name = "zoom";
            zoom.scale = {{0.0f, glm::vec3(1.0f)},
                          {0.09f, glm::vec3(1.32f)},
                          {0.26f, glm::vec3(0.96f)},
                          {0.34f, glm::vec3(1.0f)}};
            a.clips.push_back(std::move(zoom));
            a.defaultClip = "zoom";
        });
}

// Under the hits in a lap race: the lap being driven and the player's place in the field.
void buildRaceStanding(HudBarParts& parts) {
    SceneObject& root = parts.root->owner();
    RectTransform& panel =
        placed("RacePanel", root, {0.0f, 1.0f}, {28.0f, -344.0f}, {232.0f, 150.0f});
    panel.pivot = {0.0f, 1.0f};
    fill(panel, kInk, "Panel", 1.4f);
    const auto row = [&](const char* name, float y, const char* caption, vec4 color) -> Text& {
        labelAt(std::string(name) + "Caption", panel.owner(), {0.5f, 1.0f}, {-58.0f, y},
                {90.0f, 50.0f}, caption, {.size = 26.0f, .color = kMuted, .bold = true});
        return labelAt(name, panel.owner(), {0.5f, 1.0f}, {46.0f, y}, {110.0f, 60.0f}, "1/1",
                       {.size = 44.0f, .color = color, .bold = true});
    };
    Text& lap = row("Lap", -42.0f, "LAP", kWhite);
    Text& position = row("Position", -108.0f, "POS", kGold);
    root.addComponent<game::RaceStanding>([&](game::RaceStanding& r) {
        r.panel = panel.owner();
        r.lapText = lap;
        r.positionText = position;
    });
    panel.owner().setActive(false);
}

// Right edge, mid height: puts the car back on its wheels where it stands (amusement parking).
SceneObject& resetButton(const std::string& name, SceneObject& root, vec4 color,
                         const Clicks& clicks) {
    RectTransform& rt = placed(name, root, {1.0f, 0.5f}, {-28.0f, 120.0f}, {220.0f, 96.0f});
    rt.pivot = {1.0f, 0.5f};
    fill(rt, color, "Panel", 0.9f);
    Button& b = rt.owner().addComponent<Button>();
    icon("Icon", rt.owner(), "Retry", {0.0f, 0.5f}, {18.0f, 0.0f}, 56.0f);
    labelAt("Caption", rt.owner(), {0.5f, 0.5f}, {30.0f, 0.0f}, {140.0f, 80.0f}, "Reset",
            {.size = 40.0f, .bold = true, .shadow = true});
    // The vehicle controller's reset is not reachable from here yet, so the level scene wires
    // the button's action itself.
    clicks.wire(b, nullptr);
    rt.owner().setActive(false);
    return rt.owner();
}

// The reverse-parking hint over the road ahead, and the two reset buttons: the plain one and
// its pulsing variant.
void buildHints(HudBarParts& parts, const Clicks& clicks) {
    SceneObject& root = parts.root->owner();
    RectTransform& reverse = chip("ReverseText", root, {0.5f, 0.72f}, {0.0f, 0.0f}, {620.0f, 92.0f},
                                  "Back", kGold, nullptr, "Reverse into the bay!");
    // Its arrow blinks while it shows; the words stay to be read.
    reverse.owner().addComponent<game::BlinkImage>([&reverse](game::BlinkImage& b) {
        b.flashingText = reverse.transform().find("Icon")->owner().getComponent<Image>();
    });
    reverse.owner().setActive(false);
    parts.reverseText = &reverse.owner();

    parts.resetCar = &resetButton("ResetCar", root, kSlate, clicks);
    parts.animResetbtn = &resetButton("AnimResetBtn", root, kGold, clicks);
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
}

// Small, under the hits: frames per second, switched on by the hidden switch.
void buildFpsText(HudBarParts& parts) {
    RectTransform& fps =
        placed("FpsText", parts.root->owner(), {0.0f, 1.0f}, {30.0f, -344.0f}, {180.0f, 40.0f});
    fps.pivot = {0.0f, 1.0f};
    write(fps, "-- FPS",
          {.size = 28.0f,
           .color = vec4(0.6f, 1.0f, 0.6f, 1.0f),
           .bold = true,
           .horizontal = engine::HorizontalAlign::LEFT,
           .shadow = true});
    RectTransform& detail =
        placed("Detail", fps.owner(), {0.0f, 0.0f}, {0.0f, -4.0f}, {360.0f, 52.0f});
    detail.pivot = {0.0f, 1.0f};
    write(detail, "",
          {.size = 20.0f,
           .color = vec4(0.6f, 1.0f, 0.6f, 1.0f),
           .horizontal = engine::HorizontalAlign::LEFT,
           .shadow = true});
    fps.owner().addComponent<game::FpsCounter>(
        [&detail](game::FpsCounter& c) { c.detail = detail.owner().getComponent<engine::Text>(); });
    fps.owner().setActive(false);
    parts.fpsText = &fps.owner();
}

// Lower right, beside the road rather than on it: the gear in use, large, and the speed.
void buildGearSpeed(HudBarParts& parts) {
    // Above the on-screen pedals, which stand above the key list under the briefing.
    RectTransform& panel =
        placed("GearSpeed", parts.root->owner(), {1.0f, 0.0f}, {-40.0f, 440.0f}, kGearSpeedSize);
    fill(panel, kInk, "Panel", 1.4f);
    Text& gear = labelAt("Gear", panel.owner(), {0.5f, 0.5f}, {-80.0f, 0.0f}, {70.0f, 90.0f}, "1",
                         {.size = 72.0f, .color = kGold, .bold = true});
    Text& speed = labelAt("Speed", panel.owner(), {0.5f, 0.5f}, {35.0f, 0.0f}, {160.0f, 60.0f},
                          "0 km/h", {.size = 38.0f, .color = kWhite, .bold = true});
    panel.owner().addComponent<game::GearSpeedDisplay>([&](game::GearSpeedDisplay& d) {
        d.gearText = gear;
        d.speedText = speed;
    });
    parts.gearSpeed = &panel.owner();
}

}  // namespace

HudBarParts buildHudBar(SceneObject& canvas, const Clicks& clicks, const ComponentSlot<Hud>& hud,
                        bool withSettings) {
    HudBarParts parts;
    parts.root = &stretched("Hud", canvas);
    buildTopBar(parts, clicks, hud, withSettings);
    buildCameraButton(parts, clicks);
    buildCounters(parts);
    buildRaceStanding(parts);
    buildHints(parts, clicks);
    buildFpsText(parts);
    buildGearSpeed(parts);
    return parts;
}

}  // namespace scenes
