// scenes/level/LevelEndDialogs.cpp
// The doubled reward, skip and rate-us dialogs of the level-end screen.
#include "scenes/level/LevelEndDialogs.h"

#include <string>

#include "engine/core/SceneObject.h"
#include "game/ui/GameOverMenuManager.h"

namespace scenes {

using namespace scenes::ui;
using Manager = game::GameOverMenuManager;

// Lays out three dialogs for the level-end screen, each a full layer holding a card with a ribbon,
// text and buttons. Every builder deactivates its layer at the end and returns pointers to the
// parts, so showing a dialog takes no more than activating its root. The skip and rating buttons
// act through the manager slot, which the level-end screen fills only after these builders have
// run. The doubled reward needs no slot, as its one button merely hides the dialog.
DoubledRewardParts buildDoubledReward(SceneObject& parent, const Clicks& clicks) {
    DoubledRewardParts parts;
    // Passes its own tint, black at 35% opacity; the other two dialogs take the default of
    // screenLayer.
    RectTransform& root = screenLayer("Reward2xMenu", parent, vec4(0, 0, 0, 0.35f));
    parts.root = &root.owner();
    RectTransform& body = card("Panel", root.owner(), {0.0f, 0.0f}, {760.0f, 560.0f});
    ribbon(body.owner(), 760.0f, "Coins doubled!", kPurple, "Coin");
    RectTransform& sum = placed("Sum", body.owner(), {0.5f, 0.5f}, {0.0f, 20.0f}, {680.0f, 120.0f});
    // Both figures start as "0". Their Text pointers go out in the parts so that the manager can
    // be given them as CurrentGoldReward and DoubleGoldReward.
    parts.single = &write(
        placed("CurrentGoldReward", sum.owner(), {0.0f, 0.5f}, {120.0f, 0.0f}, {220.0f, 100.0f}),
        "0", {.size = 52.0f, .color = kMuted, .bold = true});
    labelAt("Times", sum.owner(), {0.5f, 0.5f}, {-20.0f, 0.0f}, {120.0f, 100.0f},
            "x2  =", {.size = 44.0f, .color = kMuted});
    parts.doubled = &write(
        placed("DoubleGoldReward", sum.owner(), {1.0f, 0.5f}, {-150.0f, 0.0f}, {260.0f, 100.0f}),
        "0", {.size = 64.0f, .color = kGold, .bold = true});
    icon("Coin", sum.owner(), "Coin", {1.0f, 0.5f}, {-10.0f, 0.0f}, 70.0f);
    parts.close =
        &textButton("Close", body.owner(), {0.5f, 0.0f}, {0.0f, 56.0f}, {360.0f, 112.0f},
                    {.color = kGreen, .iconSprite = "Check", .caption = "Great", .hint = "Enter"},
                    clicks, hideAction(root.owner()));
    root.owner().setActive(false);
    return parts;
}

SkipDialogParts buildSkipDialog(SceneObject& parent, const Clicks& clicks,
                                const LevelEndSlot& manager) {
    SkipDialogParts parts;
    RectTransform& root = screenLayer("SkipUI", parent);
    parts.root = &root.owner();
    RectTransform& body = card("Panel", root.owner(), {0.0f, 0.0f}, {820.0f, 600.0f});
    ribbon(body.owner(), 820.0f, "Skip this level?", kPurple, "Video");
    labelAt("Message", body.owner(), {0.5f, 0.5f}, {0.0f, 40.0f}, {700.0f, 160.0f},
            "Watch a short video and go straight on to the next level.",
            {.size = 40.0f, .color = kMuted});
    // The two answers share one height and a width of 320; their centres lie 380 apart, at -190
    // and 190, which leaves a gap of 60.
    parts.no = &textButton("No", body.owner(), {0.5f, 0.0f}, {-190.0f, 56.0f}, {320.0f, 116.0f},
                           {.color = kSlate, .caption = "No", .hint = "Esc"}, clicks,
                           manager.call(&Manager::skipLevelNoClick));
    parts.yes =
        &textButton("Yes", body.owner(), {0.5f, 0.0f}, {190.0f, 56.0f}, {320.0f, 116.0f},
                    {.color = kPurple, .iconSprite = "Video", .caption = "Skip", .hint = "Enter"},
                    clicks, manager.call(&Manager::SkipLevelButtonClik));
    root.owner().setActive(false);
    return parts;
}

RateUsParts buildRateUs(SceneObject& parent, const Clicks& clicks, const LevelEndSlot& manager) {
    RateUsParts parts;
    RectTransform& root = screenLayer("RateUsUI", parent);
    parts.root = &root.owner();
    RectTransform& body = card("Panel", root.owner(), {0.0f, 0.0f}, {820.0f, 700.0f});
    ribbon(body.owner(), 820.0f, "Enjoying CarPark?", kGold);
    // The index is shifted by 2 to centre the row: i = 0 gives x = -248, i = 2 gives 0 and i = 4
    // gives 248. With icons of 104 at a pitch of 124, 20 units stay free between neighbours.
    for (int i = 0; i < 5; ++i) {
        icon("Star" + std::to_string(i + 1), body.owner(), "Star", {0.5f, 1.0f},
             {static_cast<float>(i - 2) * 124.0f, -126.0f}, 104.0f, kGold);
    }
    labelAt("Message", body.owner(), {0.5f, 0.5f}, {0.0f, -20.0f}, {700.0f, 120.0f},
            "Tell other drivers what you think: rate us in the store.",
            {.size = 38.0f, .color = kMuted});
    parts.never =
        &textButton("Never", body.owner(), {0.5f, 0.0f}, {-190.0f, 56.0f}, {320.0f, 116.0f},
                    {.color = kSlate, .caption = "Never", .hint = "N", .captionSize = 40.0f},
                    clicks, manager.call(&Manager::NeverShoRateUS));
    parts.rate =
        &textButton("Rate", body.owner(), {0.5f, 0.0f}, {190.0f, 56.0f}, {320.0f, 116.0f},
                    {.color = kGold, .iconSprite = "Star", .caption = "Rate", .hint = "Enter"},
                    clicks, manager.call(&Manager::RateUSURL));
    parts.close = &roundButton("Close", body.owner(), {1.0f, 1.0f}, {-16.0f, 32.0f}, 92.0f, "Close",
                               "Close", clicks, manager.call(&Manager::closeRateUs));
    // The colour is set after building, as this call to roundButton passes none. The Image must
    // sit on the button's own object, because the result is dereferenced directly.
    parts.close->getComponent<Image>()->color = kRed;
    root.owner().setActive(false);
    return parts;
}

}  // namespace scenes
