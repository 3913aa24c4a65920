// content/CockpitPictures.h
// The pictures of the car's cockpit that the player fits in the customization screen: steering
// wheels, hanging ornaments, dashboard ornaments, gear sticks with their shift plates,
// dashboards and stickers, eight of each, painted by code into an atlas of their own (the
// "Cockpit" atlas), so nothing of them is painted until a cockpit is first drawn.
#pragma once

#include <string>

namespace content {

/// One kind of cockpit picture. Every kind has kCockpitItems pictures.
enum class CockpitPart : int {
    STEERING = 0,
    HANGING = 1,
    DASH_ITEM = 2,
    GEAR = 3,
    DASHBOARD = 4,
    STICKER = 5,
    REVERSE = 6,  ///< the shift plate under each gear stick, its reverse gate marked
};

inline constexpr int kCockpitItems = 8;

/// The sprite name of item `item` (0 to kCockpitItems - 1) of `part`: "Steering3", "Reverse0".
std::string cockpitPicture(CockpitPart part, int item);

/// The faces of the customization screen's tabs and item slots, plain and lit, in the same atlas.
inline constexpr const char* kCockpitTab = "CockpitTab";
inline constexpr const char* kCockpitTabLit = "CockpitTabLit";
inline constexpr const char* kCockpitSlot = "CockpitSlot";
inline constexpr const char* kCockpitSlotLit = "CockpitSlotLit";

/// Registers every cockpit picture with engine::SpriteLibrary; registerIcons() calls it.
void registerCockpitPictures();

}  // namespace content
