// scenes/common/AdObject.h
// The ad object: one scene object for the whole process carrying the ad facade, the low-end
// check and the ad network's side (dispatcher, probe, mediation start-up, adapter). The game's
// commands want ads; scenes built without them (tests, tools) make no ad object, so nothing probes
// the network or loads an ad behind their back.
#pragma once

#include "engine/core/Template.h"

namespace scenes {

/// Switched on by the game's commands as they start the game; off at program start.
void setAdsWanted(bool wanted);
[[nodiscard]] bool adsWanted();

/// The template the main menu copies when no ad facade exists; empty while ads are not wanted.
[[nodiscard]] engine::Template adObjectTemplate();

/// Creates the ad object when ads are wanted and none exists: for the scenes that come before
/// the menu (the splash) and a level started straight from the command line.
void ensureAdObject();

}  // namespace scenes
