// game/core/SaveFileNotices.cpp
#include "game/core/SaveFileNotices.h"

namespace game {

// Words the banners for a failed read or save; both notices pass their reason through shortReason,
// so only its tail reaches the player.
std::string shortReason(std::string_view reason) {
    // The last separator counts: "a: b: c" gives "c", and a reason ending in ": " gives an empty
    // string.
    const std::size_t cut = reason.rfind(": ");
    return std::string(cut == std::string_view::npos ? reason : reason.substr(cut + 2));
}

std::string unreadNotice(std::string_view subject, std::string_view reason) {
    return std::string(subject) + " could not be read (" + shortReason(reason) +
           "). The game will not save until this is fixed.";
}

std::string unsavedNotice(std::string_view subject, std::string_view reason) {
    return std::string(subject) + " could not be saved (" + shortReason(reason) + ").";
}

}  // namespace game
