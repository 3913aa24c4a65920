// game/ads/AdRewardHooks.h
// What the ad facade asks of the screens when a rewarded video pays out or cannot be shown: to
// pay the reward the player watched for, or to say that no video is ready. The interface
// library implements it over its screens, so the ads code does not depend on the interface.
#pragma once

namespace game {

/// What a rewarded video pays for; each is paid by the screen that asked for it.
enum class AdReward {
    UNLOCK_LEVEL,  ///< level selection unlocks the level the player chose
    DOUBLE_COIN,   ///< the level end doubles the level's reward
    SKIP_LEVEL,    ///< the level end skips the level
    BUY_ITEM,      ///< the HUD's cockpit customization gives the chosen item
    FREE_GOLD,     ///< no purpose: the menu's or the HUD's free gold with its congratulations
};

class AdRewardHooks {
public:
    /// The screens' side; set while the interface library's screens are in play, else null.
    static inline AdRewardHooks* instance = nullptr;

    /// Pays `reward` through the screen that pays it; a screen that is not there pays nothing.
    virtual void payReward(AdReward reward) = 0;
    /// The main menu, when it is there, opens its no-video notice; in a level nothing shows.
    virtual void showNoVideoNotice() = 0;

protected:
    ~AdRewardHooks() = default;  // never deleted through this interface
};

}  // namespace game
