// scenes/level/LevelEndDialogs.h
// Builds the dialogs over the level-end panel: the doubled reward after a video, "skip this
// level?" and "rate us"; their buttons call the level-end screen's manager.
#pragma once

#include "scenes/common/UiKit.h"

namespace game {
class GameOverMenuManager;
}  // namespace game

namespace scenes {

struct DoubledRewardParts {
    engine::SceneObject* root = nullptr;  ///< "Reward2xMenu", hidden
    engine::Text* single = nullptr;       ///< the coins won
    engine::Text* doubled = nullptr;      ///< twice as many
    engine::Button* close = nullptr;
};

struct SkipDialogParts {
    engine::SceneObject* root = nullptr;  ///< "SkipUI", hidden
    engine::Button* yes = nullptr;
    engine::Button* no = nullptr;
};

struct RateUsParts {
    engine::SceneObject* root = nullptr;  ///< "RateUsUI", hidden
    engine::Button* rate = nullptr;
    engine::Button* never = nullptr;
    engine::Button* close = nullptr;
};

using LevelEndSlot = ui::ComponentSlot<game::GameOverMenuManager>;

DoubledRewardParts buildDoubledReward(engine::SceneObject& parent, const ui::Clicks& clicks);
SkipDialogParts buildSkipDialog(engine::SceneObject& parent, const ui::Clicks& clicks,
                                const LevelEndSlot& manager);
RateUsParts buildRateUs(engine::SceneObject& parent, const ui::Clicks& clicks,
                        const LevelEndSlot& manager);

}  // namespace scenes
