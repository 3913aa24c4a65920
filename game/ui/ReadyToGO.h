// game/ui/ReadyToGO.h
// The mission panel's start: the run counts as started before the first frame (the timer runs
// from then), and the start button hides the mission statement.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace game {

class ReadyToGO final : public engine::Component {
public:
    engine::Ref<engine::SceneObject> blackImage;
    engine::Ref<engine::SceneObject> MissionInfo;  ///< the mission statement panel

    /// Start button of the mission panel.
    void StartGame();
    void readyToGo();

private:
    void start() override;
};

}  // namespace game
