// game/core/ProfileDefaults.h
// The designers' starting profile and promo list (data/defaults.json): starting balances, the
// vehicles with prices and ratings, the environments with prices and locks, the promos. A new
// profile is built from these, and an older profile gains the vehicles it lacks from them.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace game {

struct CarDefaults {
    std::int32_t ID = 0;
    std::int32_t UnlockPrice = 0;  ///< gold
    std::int32_t UnlockLevel = 0;
    std::int32_t UpgradePrice = 0;  ///< cash
    std::int32_t UpgradeLevel = 0;
    float Speed = 0.0f;
    float Acceleration = 0.0f;
    float Control = 0.0f;
    float N2O = 0.0f;
    bool isLocked = false;
    bool isFullyUpgraded = false;  ///< kept with the vehicle data; a new profile starts false

    bool operator==(const CarDefaults&) const = default;
};

struct EnvironmentDefaults {
    std::int32_t ID = 0;
    std::int32_t UnlockPrice = 0;  ///< gold
    bool isLocked = false;

    bool operator==(const EnvironmentDefaults&) const = default;
};

struct PromoDefaults {
    std::int32_t Id = 0;
    std::string gameLink;
    bool isPromoClicked = false;

    bool operator==(const PromoDefaults&) const = default;
};

struct ProfileDefaults {
    std::int32_t PlayerGold = 100;
    std::int32_t PlayerCash = 100;
    std::int32_t CurrentPlayerLevel = 1;  ///< kept with the data; nothing reads it
    std::int32_t CurrentMode = 1;         ///< kept with the data; nothing reads it
    std::vector<CarDefaults> CarsList;
    std::vector<EnvironmentDefaults> envioronmentList;
    std::vector<PromoDefaults> PromoListList;

    bool operator==(const ProfileDefaults&) const = default;
};

struct DefaultsLoad {
    std::optional<ProfileDefaults> defaults;
    std::string error;  ///< "<file>: <JSON path>: <what>"

    explicit operator bool() const { return defaults.has_value(); }
};

/// Reads and checks the file: every key known and of its type, vehicles and environments
/// numbered 1, 2, ... in order (the game finds them by position), prices not negative, ratings
/// finite and not negative, the first vehicle and the first environment unlocked, five
/// environments (one per environment scene).
[[nodiscard]] DefaultsLoad loadProfileDefaults(const std::filesystem::path& file);
/// The same checks on JSON text; `fileName` names it in errors.
[[nodiscard]] DefaultsLoad parseProfileDefaults(std::string_view json, std::string_view fileName);

}  // namespace game
