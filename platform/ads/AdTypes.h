// platform/ads/AdTypes.h
// The small values the local ad network hands the game: where an ad sits and how large it is,
// the (empty) request an ad is loaded with, a load or show error, the value a paid impression
// earned, which mediation adapter served an ad, and the state of each adapter at start-up.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace platform {

/// Where a banner sits on the screen, with the network's own numbers.
enum class AdPosition : std::int32_t { TOP = 0, BOTTOM = 1, TOP_RIGHT = 3, BOTTOM_LEFT = 4 };

/// A banner's size in density units (a unit is a pixel at 160 dpi).
struct AdSize {
    std::int32_t width = 0;
    std::int32_t height = 0;

    static constexpr AdSize banner() { return {320, 50}; }
    static constexpr AdSize mediumRectangle() { return {300, 250}; }
    bool operator==(const AdSize&) const = default;
};

/// What an ad is loaded with: no targeting, no extras, nothing about the player.
struct AdRequest {};

/// The network's error codes, as a load or a show fails.
enum class AdErrorCode : std::int32_t {
    INTERNAL_ERROR = 0,
    INVALID_REQUEST = 1,
    NETWORK_ERROR = 2,
    NO_FILL = 3,
    ALREADY_SHOWN = 4,  ///< a full-screen ad shown twice, or while another shows
    NOT_READY = 5,      ///< shown before it loaded
};

struct AdError {
    AdErrorCode code = AdErrorCode::INTERNAL_ERROR;
    std::string message;
};

/// The network's text for a code ("No fill.", ...).
std::string_view adErrorMessage(AdErrorCode code);

enum class AdPrecision : std::int32_t {
    UNKNOWN = 0,
    ESTIMATED = 1,
    PUBLISHER_PROVIDED = 2,
    PRECISE = 3
};

/// "Unknown", "Estimated", "PublisherProvided", "Precise".
std::string_view adPrecisionName(AdPrecision precision);

/// What one impression earned.
struct AdValue {
    std::int64_t valueMicros = 0;  ///< millionths of the currency's unit
    std::string currencyCode;      ///< ISO 4217, "USD"
    AdPrecision precision = AdPrecision::UNKNOWN;
};

/// Which mediation adapter filled the ad.
struct ResponseInfo {
    std::string mediationAdapterClassName;
};

/// A mediation adapter's state when the network has started.
enum class AdapterState : std::int32_t { NOT_READY = 0, READY = 1 };

struct AdapterStatus {
    std::string name;       ///< the adapter as the start-up completion names it
    std::string className;  ///< as an ad's response information names it
    AdapterState state = AdapterState::NOT_READY;
};

enum class ScreenOrientation : std::int32_t { PORTRAIT = 1, LANDSCAPE = 2 };

/// What a rewarded ad pays once watched to its end.
struct Reward {
    std::string type;
    double amount = 0.0;
};

}  // namespace platform
