// game/ui/Customization_Type.h
// The six kinds of cockpit item the player can fit. Which items are owned is kept in the engine's
// key-value store, one integer per item (CustomizationManager's prefixes).
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace game {

enum class Customization_Type : std::int32_t {
    STEERING = 0,
    HANGING = 1,
    DASH_ITEMS = 2,
    GEARS = 3,
    DASHBOARD = 4,
    STICKERS = 5,
};

inline constexpr int kCustomizationTypeCount = 6;

/// Every kind, in value order: the order in which the item lists are owned, chosen and cleared.
inline constexpr std::array<Customization_Type, kCustomizationTypeCount> kCustomizationTypes = {
    Customization_Type::STEERING, Customization_Type::HANGING,   Customization_Type::DASH_ITEMS,
    Customization_Type::GEARS,    Customization_Type::DASHBOARD, Customization_Type::STICKERS,
};

/// Written 1 by unlocking every item, 0 by forgetting them; nothing reads it.
inline constexpr std::string_view kUnlockAllPaintsKey = "UnlockAllPaints";

}  // namespace game
