// scenes/level/DriveControls.cpp
// The on-screen driving controls, in the lower corners above the key list: steering on the
// left, pedals on the right, the gear button and the gear and speed display above the pedals.
// Tilt, steered by the pointer's place across the window, has its pedals side by side in the
// middle, where pressing them does not steer, and says how it steers where the others steer.
// [SECTION] Pieces
// [SECTION] Layouts
// [SECTION] Gear button
#include "scenes/level/DriveControls.h"

#include <algorithm>
#include <string>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/DragArea.h"
#include "game/ui/ControlLayoutSwitcher.h"
#include "game/ui/DashboardGearButton.h"
#include "game/ui/DriveButton.h"
#include "game/ui/GearChanger.h"
#include "game/ui/HoodSteeringWheel.h"
#include "game/ui/MouseTilt.h"
#include "game/ui/OnScreenJoystick.h"
#include "game/ui/UISteeringWheelController.h"
#include "platform/vehicle/MobileDriveInput.h"

namespace scenes {

namespace {

using namespace scenes::ui;
using Input = platform::MobileDriveInput;

// Canvas units. The controls stand above the key list shown along the bottom while driving.
constexpr float kBottom = 120.0f;
constexpr float kEdge = 40.0f;
constexpr vec2 kLeftCorner{0.0f, 0.0f};
constexpr vec2 kRightCorner{1.0f, 0.0f};
constexpr vec2 kBottomMiddle{0.5f, 0.0f};
constexpr vec2 kGasSize{180.0f, 280.0f};
constexpr vec2 kBrakeSize{180.0f, 200.0f};
constexpr float kSteerButton = 180.0f;
constexpr float kWheelSize = 400.0f;
constexpr float kStickSize = 360.0f;
constexpr float kKnobSize = 150.0f;
constexpr vec2 kGearButtonSize{130.0f, 104.0f};          // as high as the gear display beside it
constexpr vec4 kControlInk{0.08f, 0.10f, 0.15f, 0.62f};  // the road shows through a little
constexpr vec4 kHeldInk{0.30f, 0.36f, 0.48f, 0.85f};     // lit while a finger holds it

// [SECTION] Pieces

// A button held to drive: where it stands, its picture, and a caption where the picture alone
// does not say what it does. The pedals and arrows go without words: the interface batches its
// pictures, and every caption between them costs the level draw calls.
struct HeldButton {
    vec2 anchor{0.0f};
    vec2 position{0.0f};
    vec2 size{0.0f};
    float Input::*input = nullptr;  ///< what holding it sets
    const char* sprite = "Pedal";
    vec4 tint = kWhite;
    float spriteTurn = 0.0f;  ///< degrees
    std::string caption{};
};

RectTransform& driveButton(const std::string& name, SceneObject& parent, const HeldButton& look) {
    RectTransform& rt = placed(name, parent, look.anchor, look.position, look.size);
    Image& back = fill(rt, kControlInk, "Panel", 1.2f);
    rt.owner().addComponent<engine::DragArea>();
    rt.owner().addComponent<game::DriveButton>([&](game::DriveButton& b) {
        b.input = look.input;
        b.face = back;
        b.idleColor = kControlInk;
        b.heldColor = kHeldInk;
    });
    const float captionRoom = look.caption.empty() ? 0.0f : 50.0f;
    const float picture = std::min(look.size.x, look.size.y - captionRoom) * 0.7f;
    Image& face = icon("Icon", rt.owner(), look.sprite, {0.5f, 0.5f}, {0.0f, captionRoom * 0.5f},
                       picture, look.tint);
    face.raycastTarget = false;
    face.owner().transform().setLocalEulerAngles({0.0f, 0.0f, look.spriteTurn});
    if (!look.caption.empty()) {
        labelAt("Caption", rt.owner(), {0.5f, 0.0f}, {0.0f, 12.0f}, {look.size.x - 16.0f, 40.0f},
                look.caption, {.size = 28.0f, .color = kWhite, .bold = true, .shadow = true});
    }
    return rt;
}

// Gas and brake, the brake on the inside, in the lower right corner.
void cornerPedals(SceneObject& layout) {
    driveButton("Gas", layout,
                {.anchor = kRightCorner,
                 .position = {-kEdge, kBottom},
                 .size = kGasSize,
                 .input = &Input::gasInput,
                 .tint = kGreen});
    driveButton("Brake", layout,
                {.anchor = kRightCorner,
                 .position = {-kEdge - kGasSize.x - 20.0f, kBottom},
                 .size = kBrakeSize,
                 .input = &Input::brakeInput,
                 .tint = kRed});
}

SceneObject& layoutRoot(const std::string& name, RectTransform& root) {
    SceneObject& layout = stretched(name, root.owner()).owner();
    layout.setActive(false);  // the switcher shows the chosen one
    return layout;
}

// [SECTION] Layouts

SceneObject& buttonsLayout(RectTransform& root) {
    SceneObject& layout = layoutRoot("Buttons", root);
    driveButton("Left", layout,
                {.anchor = kLeftCorner,
                 .position = {kEdge, kBottom},
                 .size = vec2(kSteerButton),
                 .input = &Input::leftInput,
                 .sprite = "Arrow",
                 .spriteTurn = 180.0f});
    driveButton("Right", layout,
                {.anchor = kLeftCorner,
                 .position = {kEdge + kSteerButton + 20.0f, kBottom},
                 .size = vec2(kSteerButton),
                 .input = &Input::rightInput,
                 .sprite = "Arrow"});
    cornerPedals(layout);
    driveButton("Handbrake", layout,
                {.anchor = kRightCorner,
                 .position = {-kEdge - kGasSize.x - kBrakeSize.x - 40.0f, kBottom},
                 .size = {170.0f, 150.0f},
                 .input = &Input::handbrakeInput,
                 .sprite = "Lock",
                 .tint = kGold,
                 .caption = "HANDBRAKE"});
    return layout;
}

SceneObject& tiltLayout(RectTransform& root) {
    SceneObject& layout = layoutRoot("Tilt", root);
    layout.addComponent<game::MouseTilt>();
    constexpr vec2 kTiltGas{120.0f, 200.0f};
    constexpr vec2 kTiltBrake{120.0f, 160.0f};
    driveButton("Brake", layout,
                {.anchor = kBottomMiddle,
                 .position = {-70.0f, kBottom},
                 .size = kTiltBrake,
                 .input = &Input::brakeInput,
                 .tint = kRed});
    driveButton("Gas", layout,
                {.anchor = kBottomMiddle,
                 .position = {70.0f, kBottom},
                 .size = kTiltGas,
                 .input = &Input::gasInput,
                 .tint = kGreen});
    // Where the other layouts steer: the way this one does.
    RectTransform& hint = placed("Hint", layout, kLeftCorner, {kEdge, kBottom}, {400.0f, 130.0f});
    fill(hint, kControlInk, "Panel", 1.2f).raycastTarget = false;
    RectTransform& words =
        placed("Text", hint.owner(), {0.5f, 0.5f}, {0.0f, 0.0f}, {370.0f, 110.0f});
    write(words, "Tilt: the mouse's place across the window steers",
          {.size = 30.0f, .color = kWhite, .shadow = true});
    return layout;
}

SceneObject& wheelLayout(RectTransform& root, Input& input, RectTransform& cockpitWheel) {
    SceneObject& layout = layoutRoot("Wheel", root);
    RectTransform& area =
        placed("SteeringWheel", layout, kLeftCorner, {kEdge, kBottom}, vec2(kWheelSize));
    fill(area, kControlInk, "Circle");
    area.owner().addComponent<engine::DragArea>();
    Image& picture = icon("Wheel", area.owner(), "SteeringWheel", {0.5f, 0.5f}, {0.0f, 0.0f},
                          kWheelSize * 0.94f);
    picture.raycastTarget = false;
    area.owner().addComponent<game::UISteeringWheelController>(
        [&](game::UISteeringWheelController& w) {
            w.Wheel = *picture.owner().getComponent<RectTransform>();
            w.mobileButtons = input;
        });
    area.owner().addComponent<game::HoodSteeringWheel>([&](game::HoodSteeringWheel& h) {
        h.cockpitWheel = cockpitWheel;
        h.backing = *area.owner().getComponent<Image>();
        h.face = picture;
    });
    cornerPedals(layout);
    return layout;
}

SceneObject& joystickLayout(RectTransform& root) {
    SceneObject& layout = layoutRoot("Joystick", root);
    RectTransform& base = placed("Stick", layout, kLeftCorner, {kEdge, kBottom}, vec2(kStickSize));
    fill(base, kControlInk, "Circle");
    Image& rim = icon("Rim", base.owner(), "Ring", {0.5f, 0.5f}, {0.0f, 0.0f}, kStickSize, kMuted);
    rim.raycastTarget = false;
    Image& knob = icon("Knob", rim.owner(), "Circle", {0.5f, 0.5f}, {0.0f, 0.0f}, kKnobSize, kBlue);
    knob.raycastTarget = false;
    base.owner().addComponent<engine::DragArea>();
    base.owner().addComponent<game::OnScreenJoystick>(
        [&](game::OnScreenJoystick& j) { j.knob = *knob.owner().getComponent<RectTransform>(); });
    cornerPedals(layout);  // the stick drives too; the pedals are there for a second finger
    return layout;
}

// [SECTION] Gear button

// Beside the gear and speed display, above the pedals.
RectTransform& buildGearButton(DriveControlsParts& parts, SceneObject& hudRoot,
                               const Clicks& clicks) {
    RectTransform& rt =
        placed("GearButton", hudRoot, kRightCorner, {-310.0f, 440.0f}, kGearButtonSize);
    Image& face = fill(rt, kGreen, "Panel", 1.4f);
    Button& button = rt.owner().addComponent<Button>();
    Text& direction = labelAt("Direction", rt.owner(), {0.5f, 0.5f}, {0.0f, 0.0f}, {110.0f, 90.0f},
                              "D", {.size = 64.0f, .color = kWhite, .bold = true, .shadow = true});
    parts.gear =
        &rt.owner().addComponent<game::DashboardGearButton>([&](game::DashboardGearButton& g) {
            g.directionText = direction;
            g.face = face;
        });
    clicks.wire(button, callOn(engine::Ref<game::DashboardGearButton>(parts.gear),
                               &game::DashboardGearButton::toggle));
    rt.owner().addComponent<game::GearChanger>();
    return rt;
}

}  // namespace

DriveControlsParts buildDriveControls(SceneObject& hudRoot, const Clicks& clicks,
                                      RectTransform& cockpitWheel) {
    DriveControlsParts parts;
    parts.root = &stretched("DriveControls", hudRoot);
    // The values every control below writes and the player's car reads.
    Input& input = parts.root->owner().addComponent<Input>();
    RectTransform& root = *parts.root;
    parts.root->owner().addComponent<game::ControlLayoutSwitcher>(
        [&](game::ControlLayoutSwitcher& s) {
            s.layouts = {buttonsLayout(root), tiltLayout(root),
                         wheelLayout(root, input, cockpitWheel), joystickLayout(root)};
        });
    parts.gearButton = &buildGearButton(parts, hudRoot, clicks);
    return parts;
}

}  // namespace scenes
