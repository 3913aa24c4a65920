// game/ui/AdRewardScreens.h
// The screens' side of the ad facade's hooks: a rewarded video's reward goes to the screen that
// asked for it (level selection, the level end, the cockpit customization, the menu's or the
// HUD's free gold), and the menu opens its no-video notice. The main menu and the HUD publish it
// as they wake. Beside it, the requests several screens make of the facade alike: a rewarded
// video for a reward button, the banner taken away while a screen covers it, and the app-open ad
// when the player comes back to the game.
#pragma once

#include "game/ads/AdRewardHooks.h"

namespace game {

class AdRewardScreens final : public AdRewardHooks {
public:
    /// Makes the screens' side the facade's hooks; any number of calls, any scene.
    static void publish();

    void payReward(AdReward reward) override;
    void showNoVideoNotice() override;
};

/// A reward button's request: clears the facade's purposes, sets `purpose` (one of the facade's
/// flags; none for free gold), and shows the rewarded video, or the no-video notice without
/// one. Without the facade (ads never started) the menu's no-video notice opens at once.
void askForRewardedVideo(bool* purpose = nullptr);

/// A screen that covers the banner opens (`covered`: the banner goes) or closes (it comes back,
/// unless ads were bought). Nothing without the facade.
void coverBanner(bool covered);

/// The player is back in the game after being away: the app-open ad, when the profile allows
/// it (`ShowAppOpen`) and the facade exists.
void askForAppOpen();

}  // namespace game
