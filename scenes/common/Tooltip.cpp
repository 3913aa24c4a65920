// scenes/common/Tooltip.cpp
#include "scenes/common/Tooltip.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/TextLayout.h"
#include "scenes/common/UiKit.h"

namespace scenes::ui {

namespace {

// Shows a button's name on a label shared by its whole canvas. Every Tooltip decides in update
// whether its button is hovered or focused, then finds or creates the label, measures the words,
// places the box and shows it. No owner is recorded on the label: a Tooltip takes it down only
// while it still carries that Tooltip's own text, so a button that loses the pointer does not hide
// the words another one has just put up. onDisable does the same clean-up for a button that is
// switched off while its name is showing.
constexpr const char* kLabelName = "Tooltip";
constexpr float kHeight = 64.0f;   // canvas units
constexpr float kPadding = 22.0f;  // canvas units either side of the words
constexpr float kGap = 10.0f;      // canvas units between the button and the label
constexpr float kMargin = 8.0f;    // canvas units kept from the window's edges
constexpr TextLook kLook{.size = 32.0f, .color = kWhite, .bold = true};

// The label a canvas shares, made the first time one of its buttons needs it.
SceneObject& labelOf(SceneObject& canvasObject) {
    // The child's name is the only record of the label, so no other child of the canvas may be
    // called "Tooltip".
    if (engine::Transform* found = canvasObject.transform().find(kLabelName)) {
        return found->owner();
    }
    RectTransform& box = placed(kLabelName, canvasObject, {0.0f, 0.0f}, {0.0f, 0.0f}, {0.0f, 0.0f});
    fill(box, vec4(0.03f, 0.04f, 0.07f, 0.94f), "Panel", 1.6f).raycastTarget = false;
    label("Text", box.owner(), "", kLook);
    box.owner().setActive(false);
    return box.owner();
}

SceneObject* canvasObjectAbove(const engine::Component& component) {
    auto* canvas = component.getComponentInParent<engine::Canvas>(true);
    return canvas ? &canvas->owner() : nullptr;
}

Text* wordsOf(SceneObject& tipLabel) {
    engine::Transform* t = tipLabel.transform().find("Text");
    return t ? t->owner().getComponent<Text>() : nullptr;
}

// Places the label for a button whose rectangle spans `low` to `high` in canvas units.
void place(RectTransform& box, vec2 low, vec2 high, vec2 canvasSize, float width) {
    // Centres the label on the button but keeps it inside the canvas. On a canvas 1000 wide, a
    // label of 300 may centre between 158 and 842, so a button at 950 gets 842. The inner max
    // matters when the label is wider than the canvas: std::clamp needs an upper bound that is not
    // below the lower one.
    const float x =
        std::clamp((low.x + high.x) * 0.5f, width * 0.5f + kMargin,
                   std::max(width * 0.5f + kMargin, canvasSize.x - width * 0.5f - kMargin));
    // Heights count upwards here. A button whose lower edge is at 100 leaves 26 under the label,
    // which is enough; at 80 only 6 would be left, less than the margin, so the label goes above.
    const bool roomBelow = low.y - kGap - kHeight >= kMargin;
    // The pivot is the edge facing the button, so the gap is measured from that edge whichever
    // side is chosen.
    box.pivot = {0.5f, roomBelow ? 1.0f : 0.0f};
    box.anchoredPosition = {x, roomBelow ? low.y - kGap : high.y + kGap};
    box.sizeDelta = {width, kHeight};
}

}  // namespace

std::string Tooltip::shownOn(const SceneObject& canvasObject) {
    engine::Transform* found = canvasObject.transform().find(kLabelName);
    if (!found || !found->owner().activeSelf()) {
        return {};
    }
    const Text* words = wordsOf(found->owner());
    return words ? words->text : std::string();
}

void Tooltip::update() {
    const auto* button = getComponent<Button>();
    const bool wanted =
        button && button->isInteractable() && (button->isHovered() || button->isFocused());
    // Until the label has been made once, even an idle button goes on past this point, so the
    // label is created before the first hover. If the layout is not ready yet, the flag stays
    // false and the next frame tries again.
    if (!wanted && m_labelMade && !m_showing) {
        return;  // nothing of this button's to show or to take away
    }
    const auto* rt = getComponent<RectTransform>();
    SceneObject* canvasObject = canvasObjectAbove(*this);
    if (!button || !rt || !rt->isLaidOut() || !canvasObject) {
        return;
    }
    SceneObject& tipLabel = labelOf(*canvasObject);
    m_labelMade = true;
    Text* words = wordsOf(tipLabel);
    if (!wanted) {
        // Another button may have written its words since this one last showed; then the label is
        // left alone and only this button's flag is cleared.
        if (tipLabel.activeSelf() && words && words->text == text) {
            tipLabel.setActive(false);
        }
        m_showing = false;
        return;
    }
    const auto* canvas = canvasObject->getComponent<engine::Canvas>();
    const float scale = canvas->scaleFactor();
    const engine::UiRect r = rt->rect();  // window px, y down
    const float windowHeight = rt->geometry().windowHeight;
    // Turns window pixels with y down into canvas units with y up. With a window height of 1080
    // and a scale of 2, a button at y 100 and 80 high spans 450 to 490.
    const vec2 low{r.x / scale, (windowHeight - r.y - r.height) / scale};
    const vec2 high{(r.x + r.width) / scale, (windowHeight - r.y) / scale};
    // Has to match the look the label was created with, or the measured width would not fit the
    // drawn words. Wrapping is off so that the width is that of a single line.
    engine::TextStyle style;
    style.fontSize = kLook.size;
    style.font = engine::FontStyle::BOLD;
    style.wrap = false;
    const float width = engine::layoutText(text, style, {4096.0f, kHeight}, scale).extent.x;
    place(*tipLabel.getComponent<RectTransform>(), low, high, canvas->size(),
          width + 2.0f * kPadding);
    if (words) {
        words->text = text;
    }
    // Repeated on every frame the label is shown, so a sibling added later does not end up over
    // it.
    tipLabel.transform().setAsLastSibling();
    tipLabel.setActive(true);
    m_showing = true;
}

void Tooltip::onDisable() {
    m_showing = false;
    SceneObject* canvasObject = canvasObjectAbove(*this);
    // Uses find rather than labelOf, so switching a button off never creates a label.
    engine::Transform* found = canvasObject ? canvasObject->transform().find(kLabelName) : nullptr;
    if (found && found->owner().activeSelf()) {
        const Text* words = wordsOf(found->owner());
        if (words && words->text == text) {
            found->owner().setActive(false);
        }
    }
}

}  // namespace scenes::ui
