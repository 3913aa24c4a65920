// platform/ads/AdTypes.cpp
#include "platform/ads/AdTypes.h"

namespace platform {

// Turns ad error codes and precision values into fixed English text. Neither switch has a default
// label; a number outside the enum, which a cast can produce, drops to the last return and still
// yields text. The views point at string literals, so they stay valid for the whole run.
std::string_view adErrorMessage(AdErrorCode code) {
    switch (code) {
        case AdErrorCode::INTERNAL_ERROR:
            return "Internal error.";
        case AdErrorCode::INVALID_REQUEST:
            return "Invalid request.";
        case AdErrorCode::NETWORK_ERROR:
            return "Network error.";
        case AdErrorCode::NO_FILL:
            return "No fill.";
        case AdErrorCode::ALREADY_SHOWN:
            return "The ad has already been shown, or another ad is showing.";
        case AdErrorCode::NOT_READY:
            return "The ad is not ready.";
    }
    return "Unknown error.";
}

std::string_view adPrecisionName(AdPrecision precision) {
    switch (precision) {
        case AdPrecision::ESTIMATED:
            return "Estimated";
        case AdPrecision::PUBLISHER_PROVIDED:
            return "PublisherProvided";
        case AdPrecision::PRECISE:
            return "Precise";
        case AdPrecision::UNKNOWN:
            break;
    }
    return "Unknown";
}

}  // namespace platform
