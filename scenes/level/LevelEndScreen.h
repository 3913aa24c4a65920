// scenes/level/LevelEndScreen.h
// Builds the level-end screen ("GameOverMenu"): the win panel (stars, rewards, the doubling
// offer, next / retry / home), the fail panel (the wreck appearing, what is still paid, retry /
// home / skip), their dialogs and the advertisement notice; GameOverMenuManager holds its logic.
#pragma once

#include "scenes/level/LevelEndDialogs.h"

namespace scenes {

struct WinPanelParts {
    engine::SceneObject* root = nullptr;  ///< "CompleteUI"
    engine::Image* shine = nullptr;
    engine::Text* gold = nullptr;
    engine::Text* cheer = nullptr;  ///< the line under the stars, for the kind of run won
    engine::Text* stats = nullptr;  ///< the clock and the hits of the run
    engine::Button* doubleReward = nullptr;
    engine::Button* next = nullptr;
    engine::Button* retry = nullptr;
    engine::Button* home = nullptr;
};

struct FailPanelParts {
    engine::SceneObject* root = nullptr;  ///< "FailUI"
    engine::Text* message = nullptr;      ///< what lost the level, the clock and the hits
    engine::Button* retry = nullptr;
    engine::Button* home = nullptr;
    engine::Button* skip = nullptr;  ///< hidden until a video is loaded
};

struct LevelEndParts {
    engine::SceneObject* root = nullptr;     ///< inactive until the level ends
    engine::SceneObject* content = nullptr;  ///< the panels, hidden while the notice is up
    game::GameOverMenuManager* manager = nullptr;
    WinPanelParts win;
    FailPanelParts fail;
    DoubledRewardParts doubled;
    SkipDialogParts skipDialog;
    RateUsParts rateUs;
    engine::SceneObject* advert = nullptr;
};

/// Builds "GameOverMenu" under `canvas`.
LevelEndParts buildLevelEndScreen(engine::SceneObject& canvas, const ui::Clicks& clicks);

}  // namespace scenes
