// scenes/level/TutorialOverlays.cpp
// The four tutorial overlays: what each step says, on which device, and how it looks.
#include "scenes/level/TutorialOverlays.h"

#include <cstddef>
#include <string>
#include <utility>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "game/ui/InputHintSwitch.h"
#include "game/ui/TutorialManagerSc.h"
#include "platform/vehicle/VehicleSettings.h"

namespace scenes {

using namespace scenes::ui;

namespace {

using game::InputDevice;
using Layout = platform::MobileController;

constexpr vec4 kBackdrop{0.02f, 0.03f, 0.05f, 0.5f};  // the level still shows through
// Canvas units the backdrop reaches past its overlay each way: an overlay inside the top bar
// (the customization button's) still dims the whole window at any shape.
constexpr float kBackdropReach = 20000.0f;
// The card hangs just under the top bar (its bottom edge 150 units under the HUD's top), above
// the mission panel, so the briefing and the lesson read together at every window shape, clear
// of the controls along the bottom; in a portrait window it hangs lower, under the buttons that
// hang from the bar's right end there.
constexpr vec2 kCardSize{1000.0f, 132.0f};
constexpr float kBarBottom = 150.0f;
constexpr float kLandscapeGap = 5.0f;
constexpr float kPortraitGap = 240.0f;

// Where the card hangs, `gap` under the top bar, from an overlay over the whole HUD or from one
// inside the bar.
Placement underTheBar(bool inTopBar, float gap) {
    const vec2 anchor{0.5f, inTopBar ? 0.0f : 1.0f};
    return {.anchorMin = anchor,
            .anchorMax = anchor,
            .pivot = {0.5f, 1.0f},
            .position = {0.0f, -(inTopBar ? gap : kBarBottom + gap)},
            .size = kCardSize};
}

// What a step says: its title, its icon, and one hint per device. The touch or mouse hint
// speaks of the on-screen layout in use, which the player may change in the level's settings.
struct Lesson {
    const char* name;
    const char* title;
    const char* iconSprite;
    vec4 accent;
    std::string (*pointer)(Layout);
    const char* keyboard;
    const char* pad;
};

std::string steerByPointer(Layout layout) {
    switch (layout) {
        case Layout::TOUCH_BUTTONS:
            return "Hold the left and right arrows to steer";
        case Layout::TILT:
            return "Move the mouse left and right to steer";
        case Layout::JOYSTICK:
            return "Push the stick left and right to steer";
        case Layout::STEERING_WHEEL:
            break;
    }
    return "Touch the wheel and turn it to steer";
}

std::string driveByPointer(Layout layout) {
    switch (layout) {
        case Layout::TOUCH_BUTTONS:
            return "Hold the green pedal to drive, then the arrows steer";
        case Layout::TILT:
            return "Hold the green pedal to drive, then move the mouse";
        case Layout::JOYSTICK:
            return "Push the stick up to drive, then sideways to steer";
        case Layout::STEERING_WHEEL:
            break;
    }
    return "Hold the green pedal to drive, then turn the wheel";
}

std::string gearByPointer(Layout) {
    return "Tap the gear button to switch drive and reverse";
}

std::string customizeByPointer(Layout) {
    return "Tap the cockpit button to fit new parts";
}

const std::array<Lesson, 4> kLessons{{
    {"TutorialDrive", "Drive off", "Pedal", kGreen, driveByPointer,
     "W or Up drives, then A D or the arrows steer",
     "The right trigger drives, then the left stick steers"},
    {"TutorialSteering", "Steer the car", "SteeringWheel", kBlue, steerByPointer,
     "Press A and D, or Left and Right, to steer", "Tilt the left stick to steer"},
    {"TutorialGearSwitch", "Change gear", "Gear", kPurple, gearByPointer,
     "E shifts up, Q shifts down to reverse", "The shoulder buttons shift up and down"},
    {"TutorialCustomize", "Make the cockpit yours", "Star", kGold, customizeByPointer,
     "Press Enter to open the cockpit shop", "Press A to open the cockpit shop"},
}};

// The hint card: a rimmed panel, the lesson's icon in its colour, the title and one hint line
// per device, of which the hint switch shows one.
void hintCard(SceneObject& overlay, bool inTopBar, const Lesson& lesson,
              game::InputHintSwitch& hints) {
    RectTransform& card = widget("Hint", overlay);
    responsive(card, underTheBar(inTopBar, kLandscapeGap), underTheBar(inTopBar, kPortraitGap));
    RectTransform& rim = stretched("Rim", card.owner());
    rim.anchoredPosition = {0.0f, -8.0f};
    fill(rim, kPanelLine, "Panel", 0.7f).raycastTarget = false;
    fill(stretched("Face", card.owner()), kPanel, "Panel", 0.7f).raycastTarget = false;
    RectTransform& badge =
        placed("Badge", card.owner(), {0.0f, 0.5f}, {22.0f, 0.0f}, {100.0f, 100.0f});
    fill(badge, lesson.accent, "Circle").raycastTarget = false;
    icon("Icon", badge.owner(), lesson.iconSprite, {0.5f, 0.5f}, {0.0f, 0.0f}, 66.0f);
    const TextLook left{.horizontal = engine::HorizontalAlign::LEFT};
    TextLook title = left;
    title.size = 40.0f;
    title.bold = true;
    labelAt("Title", card.owner(), {0.0f, 1.0f}, {148.0f, -12.0f}, {830.0f, 56.0f}, lesson.title,
            title);
    TextLook line = left;
    line.size = 30.0f;
    line.color = kMuted;
    const auto hintLine = [&](InputDevice device, std::string text) -> Text& {
        Text& hint = labelAt("Device" + std::to_string(static_cast<int>(device)), card.owner(),
                             {0.0f, 0.0f}, {148.0f, 14.0f}, {830.0f, 52.0f}, std::move(text), line);
        hints.hints[static_cast<std::size_t>(device)].push_back(hint.owner());
        return hint;
    };
    const auto pointerHint = [pointer = lesson.pointer] {
        return pointer(platform::VehicleSettings::mobileController());
    };
    bind(hintLine(InputDevice::POINTER, pointerHint()), pointerHint);
    hintLine(InputDevice::KEYBOARD, lesson.keyboard);
    hintLine(InputDevice::PAD, lesson.pad);
}

}  // namespace

TutorialParts buildTutorialOverlays(SceneObject& hud, const TutorialControls& controls) {
    TutorialParts parts;
    auto& hints = hud.addComponent<game::InputHintSwitch>();
    const std::array<Lesson, 4>& all = kLessons;
    const std::array<RectTransform*, 4> lifted{controls.drive, controls.drive, controls.gear,
                                               controls.customize};
    for (std::size_t step = 0; step < all.size(); ++step) {
        // Beside the control it lifts, so the control keeps its place while it is lifted.
        engine::Transform* home = lifted[step] ? lifted[step]->transform().parent() : nullptr;
        SceneObject& parent = home ? home->owner() : hud;
        SceneObject& overlay = stretched(all[step].name, parent).owner();
        RectTransform& backdrop = screenLayer("Backdrop", overlay, kBackdrop);  // drawn first
        backdrop.sizeDelta = vec2(kBackdropReach);
        hintCard(overlay, &parent != &hud, all[step], hints);
        overlay.setActive(false);
        parts.overlays[step] = &overlay;
    }
    parts.manager = &hud.addComponent<game::TutorialManagerSc>([&](game::TutorialManagerSc& t) {
        for (std::size_t step = 0; step < parts.overlays.size(); ++step) {
            t.tutorialUiObjects[step] = parts.overlays[step];
        }
        t.driveObjectsTohide = controls.drive;
        t.gearTransform = controls.gear;
        t.customizeTransform = controls.customize;
    });
    return parts;
}

}  // namespace scenes
