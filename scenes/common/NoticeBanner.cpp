// scenes/common/NoticeBanner.cpp
#include "scenes/common/NoticeBanner.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/time/Time.h"
#include "game/core/Notices.h"
#include "scenes/common/UiKit.h"

namespace scenes::ui {

void NoticeBanner::update() {
    game::Notices::advance(std::min(engine::Time::unscaledDeltaTime(), kLongestFrame));
    const std::string* text = game::Notices::current();
    if (text && message) {
        message->text = *text;
    }
    if (chip) {
        chip->setActive(text != nullptr);
    }
}

NoticeBanner& noticeBanner() {
    SceneObject& root = SceneObject::create("Notices");
    screenCanvas(root, NoticeBanner::kSortOrder);
    Text* line = nullptr;
    // Below the top bar of the menus and the HUD's counters, clear of the driving controls.
    RectTransform& rt = chip("Notice", root, {0.5f, 1.0f}, {0.0f, -250.0f}, {1000.0f, 132.0f},
                             nullptr, kWhite, &line, "", kWhite, "Message");
    rt.owner().getComponent<Image>()->raycastTarget = false;  // presses reach what is below
    line->style.fontSize = 36.0f;
    line->style.bestFit = true;
    line->style.bestFitMinSize = 24.0f;  // a long notice shrinks to fit its two lines
    rt.owner().setActive(false);
    return root.addComponent<NoticeBanner>([&](NoticeBanner& banner) {
        banner.chip = rt.owner();
        banner.message = *line;
    });
}

}  // namespace scenes::ui
