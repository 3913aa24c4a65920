// game/core/ProfileObjects.h
// Object templates for the process-wide profile owners: the menu scene instantiates them when
// they do not exist yet. Each carries its controller and the default data it falls back on,
// filled from data/defaults.json.
#pragma once

#include "engine/core/Template.h"
#include "game/core/ProfileDefaults.h"

namespace game {

/// "PlayerData": PlayerDataController with a PlayerData of these defaults (one child object per
/// default vehicle and environment). Instantiating it loads or creates the profile.
engine::Template playerDataTemplate(const ProfileDefaults& defaults);

/// "PromoData": PromoDataController with a PromoData of these defaults.
engine::Template promoDataTemplate(const ProfileDefaults& defaults);

}  // namespace game
