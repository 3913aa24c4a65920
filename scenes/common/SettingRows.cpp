// scenes/common/SettingRows.cpp
#include "scenes/common/SettingRows.h"

#include <cmath>
#include <string>

#include "engine/core/Ref.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"

namespace scenes::ui {

namespace {

// Builds the rows of a settings popup from the UiKit parts. Each public function starts with
// row(), which hangs a faint panel from the card's top centre, then adds a caption and its
// control. A volume row keeps its percentage current by itself through bind(), while a stepper row
// returns pointers to its parts and leaves the choice's name and the arrows' effect to the caller.
constexpr float kSettingRowHeight = 88.0f;  // canvas units
constexpr float kCaptionSize = 36.0f;
constexpr float kStepperHeight = 120.0f;  // canvas units: caption line and stepper line
constexpr float kSliderWidth = 180.0f;
constexpr float kPercentWidth = 90.0f;

RectTransform& row(SceneObject& card, const std::string& name, vec2 position, vec2 size) {
    RectTransform& rt = placed(name, card, {0.5f, 1.0f}, position, size);
    fill(rt, vec4(1.0f, 1.0f, 1.0f, 0.06f), "Panel", 1.2f).raycastTarget = false;
    return rt;
}

Text& caption(SceneObject& rowObject, const std::string& text, vec2 anchor, vec2 position,
              float width, engine::HorizontalAlign align = engine::HorizontalAlign::LEFT) {
    RectTransform& rt = placed("Caption", rowObject, anchor, position, {width, 60.0f});
    return write(rt, text, {.size = kCaptionSize, .bold = true, .horizontal = align});
}

// Rounds rather than truncates: 0.666 reads "67 %", not "66 %".
std::string percent(float value) {
    return std::to_string(static_cast<int>(std::lround(value * 100.0f))) + " %";
}

RectTransform& settingRow(SceneObject& card, const std::string& name, const std::string& text,
                          vec2 position, float width) {
    RectTransform& rt = row(card, name, position, {width, kSettingRowHeight});
    caption(rt.owner(), text, {0.0f, 0.5f}, {24.0f, 0.0f}, width - 230.0f);
    return rt;
}

}  // namespace

engine::Toggle& switchRow(SceneObject& card, const std::string& name, const std::string& text,
                          vec2 position, float width) {
    RectTransform& rt = settingRow(card, name, text, position, width);
    return switchToggle("Toggle", rt.owner(), {1.0f, 0.5f}, {-95.0f, 0.0f});
}

engine::Slider& volumeRow(SceneObject& card, const std::string& name, const std::string& text,
                          vec2 position, float width) {
    RectTransform& rt = row(card, name, position, {width, kSettingRowHeight});
    // The caption gets what the slider and percentage leave over. In a row 700 wide it spans 20 to
    // 380, the slider 385 to 565 and the percentage 594 to 684, so a change to one width has to be
    // carried through the other offsets.
    caption(rt.owner(), text, {0.0f, 0.5f}, {20.0f, 0.0f},
            width - kSliderWidth - kPercentWidth - 70.0f);
    // The slider's own rectangle is the whole height of the row, so a press need not hit the bar.
    RectTransform& area = placed("Slider", rt.owner(), {1.0f, 0.5f}, {-kPercentWidth - 45.0f, 0.0f},
                                 {kSliderWidth, kSettingRowHeight});
    // This image stays a raycast target while the track, fill and handle give theirs up, so a
    // press anywhere in the area lands on the object that carries the Slider.
    fill(area, kClear);
    RectTransform& track =
        placed("Track", area.owner(), {0.5f, 0.5f}, {0.0f, 0.0f}, {kSliderWidth, 18.0f});
    fill(track, kSlate, "Bar").raycastTarget = false;
    RectTransform& filled = stretched("Fill", track.owner());
    fill(filled, kGreen, "Bar").raycastTarget = false;
    // placed() takes the anchor as pivot too, which here would hang the handle by its left edge;
    // the pivot is therefore set again below.
    RectTransform& handle =
        placed("Handle", track.owner(), {0.0f, 0.5f}, {0.0f, 0.0f}, {46.0f, 46.0f});
    handle.pivot = {0.5f, 0.5f};  // centred on the value
    fill(handle, kWhite, "Circle").raycastTarget = false;
    auto& slider = area.owner().addComponent<engine::Slider>([&](engine::Slider& s) {
        s.fillRect = filled;
        s.handleRect = handle;
    });
    // The text is right from the first frame because the slider already exists; the binding only
    // has to follow later changes.
    Text& value = labelAt("Value", rt.owner(), {1.0f, 0.5f}, {-16.0f, 0.0f}, {kPercentWidth, 60.0f},
                          percent(slider.value()), {.size = 32.0f, .color = kMuted});
    // The lambda outlives this call, so it holds a Ref and tests it: once the slider is gone the
    // label goes blank instead of reading a dead object.
    bind(value, [s = engine::Ref<engine::Slider>(slider)] { return s ? percent(s->value()) : ""; });
    return slider;
}

StepperParts stepperRow(SceneObject& card, const std::string& name, const std::string& text,
                        vec2 position, float width, const Clicks& clicks) {
    RectTransform& rt = row(card, name, position, {width, kStepperHeight});
    caption(rt.owner(), text, {0.5f, 1.0f}, {0.0f, -4.0f}, width - 40.0f,
            engine::HorizontalAlign::CENTER);
    StepperParts parts;
    const vec2 buttonSize{64.0f, 56.0f};
    const auto arrow = [](const char* face) {
        return ButtonLook{kSlate, nullptr, face, "", 40.0f};
    };
    // No action is passed for either arrow. The caller receives both buttons in StepperParts and
    // attaches the stepping itself.
    parts.previous = &textButton("Previous", rt.owner(), {0.0f, 0.0f}, {20.0f, 8.0f}, buttonSize,
                                 arrow("<"), clicks, nullptr);
    parts.next = &textButton("Next", rt.owner(), {1.0f, 0.0f}, {-20.0f, 8.0f}, buttonSize,
                             arrow(">"), clicks, nullptr);
    // The arrows end 84 units from the row's sides (20 of margin and 64 of button). Taking 200 off
    // the width leaves 100 on each side, so 16 units stay free between an arrow and the name.
    parts.value = &labelAt("Value", rt.owner(), {0.5f, 0.0f}, {0.0f, 8.0f}, {width - 200.0f, 56.0f},
                           "", {.size = 34.0f, .color = kGold});
    return parts;
}

}  // namespace scenes::ui
