// game/ui/OwnVehicle.h
// The car the player chose, kept apart from the car a level lends. A fresh level start selects
// the level's car (CurrentSelectedVehicle), locked or not, and browsing the garage selects each
// car shown; neither may stop the player at the menu's unlock gate for a car they never chose.
// The garage remembers each unlocked car the player settles on in the key-value store
// ("OwnVehicle"), and the main menu gives it back whenever it finds a locked car selected: when
// it opens and when it leaves the garage panel for another.
#pragma once

#include <cstdint>
#include <string_view>

namespace game {

struct PlayerDataSerializeable;

/// Key-value store key of the player's own choice: a 1-based vehicle number.
inline constexpr std::string_view kOwnVehicleKey = "OwnVehicle";

/// Remembers the selected vehicle as the player's own choice, if it is unlocked.
void rememberOwnVehicle(const PlayerDataSerializeable& data);

/// With a locked vehicle selected: selects the player's own choice again, or, if that is not
/// an unlocked car of the profile, the unlocked car with the highest number; saves the profile.
/// Changes nothing when the selection is unlocked or no car of the profile, or when no car is
/// unlocked. Returns whether it changed.
bool restoreOwnVehicle(PlayerDataSerializeable& data);

}  // namespace game
