// game/ui/GearChanger.h
// Puts the dashboard's gear toggle to drive shortly after the level starts, once the spawned car
// is there to take it.
#pragma once

#include "engine/core/Component.h"

namespace game {

class GearChanger final : public engine::Component {
public:
    static constexpr float kDelay = 0.1f;  ///< s of scaled time after the first frame

    /// The HUD's dashboard gear button to drive, if the HUD and its button exist.
    void ChangeGear();

private:
    void start() override;
};

}  // namespace game
