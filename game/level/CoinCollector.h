// game/level/CoinCollector.h
// A coin on the track: the player's car picking it up pays 10 gold into the profile (saved
// within a second: PlayerDataController::SaveSoon), plays the level's pickup effect where the coin
// was for a second, and takes the coin away.
#pragma once

#include "engine/core/Component.h"

namespace game {

class CoinCollector final : public engine::Component {
public:
    static constexpr int kGoldPerCoin = 10;

    /// Hides the pickup effect again.
    void stopAnim();

private:
    void onTriggerEnter(engine::Collider& other) override;

    // The car's body is two boxes: both may enter in the same step, the coin pays once.
    bool m_collected = false;
};

}  // namespace game
