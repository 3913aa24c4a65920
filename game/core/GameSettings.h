// game/core/GameSettings.h
// The game's own addresses and studio name (data/settings.json): the store page the rate button
// opens, the studio's social, video and privacy pages; and how often the stand-in store declines
// a purchase; the ads' probe, units and network. Read once at start-up by the application, which
// makes them the active settings before the first scene.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "game/core/AdSettings.h"

namespace game {

/// An http:// or https:// address with something after the scheme.
[[nodiscard]] bool isWebAddress(std::string_view address);

struct GameSettings {
    std::string storeDetailsPage;  ///< the store's details page, up to the package id
    std::string packageId;
    std::string studioName;
    std::string socialPage;
    std::string videoPage;
    std::string privacyPage;
    /// Optional "storeFailureRate", 0 to 1: the share of purchases the stand-in store declines
    /// once the player bought them (1: every one, for trying the refusal); 0 when absent.
    float storeFailureRate = 0.0f;
    /// Optional "ads": the probe's address, the ad units and the local ad network's behaviour.
    /// Absent: no probe is sent and no ad shows.
    AdSettings ads;

    /// The game's own page in the store: the details page followed by the package id.
    std::string rateUs() const { return storeDetailsPage + packageId; }

    /// The settings the game runs with: empty until the application sets them at start-up.
    static GameSettings& active();

    bool operator==(const GameSettings&) const = default;
};

struct GameSettingsLoad {
    std::optional<GameSettings> settings;
    std::string error;  ///< "<file>: <JSON pointer>: <what>"

    explicit operator bool() const { return settings.has_value(); }
};

/// Reads and checks the file: an object holding each text setting above as a string and
/// optionally the failure rate as a number from 0 to 1, no other key; the addresses are http(s)
/// addresses and the package id and studio name not empty.
[[nodiscard]] GameSettingsLoad loadGameSettings(const std::filesystem::path& file);
/// The same checks on JSON text; `fileName` names it in errors.
[[nodiscard]] GameSettingsLoad parseGameSettings(std::string_view json, std::string_view fileName);

}  // namespace game
