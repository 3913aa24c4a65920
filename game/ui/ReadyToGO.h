// game/ui/ReadyToGO.h
// The mission panel's start. The run, and with it the level clock, starts at GO: the start
// button, the panel going by itself, or the player's first driving input, whichever comes first;
// never under the briefing.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace game {

class ReadyToGO final : public engine::Component {
public:
    engine::Ref<engine::SceneObject> blackImage;   ///< the driving keys, shown from the start
    engine::Ref<engine::SceneObject> MissionInfo;  ///< the mission statement panel

    /// GO: starts the run and hides the mission statement. Start button of the mission panel.
    void StartGame();
    void readyToGo();

private:
    void awake() override;
    void start() override;
    void update() override;
};

}  // namespace game
