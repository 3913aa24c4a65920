// scenes/level/MissionPanel.h
// Builds the mission panel shown as a level starts ("Mission"): the level's own line, what ends
// it, a GO! button, and the driving keys shown along the bottom once the run is on (ReadyToGO).
// The panel goes by itself a few seconds after it shows.
#pragma once

#include "scenes/common/UiKit.h"

namespace scenes {

struct LevelHudOptions;

struct MissionParts {
    engine::SceneObject* info = nullptr;      ///< ReadyToGO::MissionInfo
    engine::SceneObject* controls = nullptr;  ///< ReadyToGO::blackImage: the keys while driving
    engine::Button* start = nullptr;
};

/// Builds "Mission" under `canvas`.
MissionParts buildMissionPanel(engine::SceneObject& canvas, const ui::Clicks& clicks,
                               const LevelHudOptions& options);

}  // namespace scenes
