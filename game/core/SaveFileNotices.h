// game/core/SaveFileNotices.h
// What the player is told when a save file lets them down: the words of the notices the profile
// and promo owners raise, with the system's reason cut short enough for one banner.
#pragma once

#include <string>
#include <string_view>

namespace game {

/// The system's part of a reader's or writer's reason ("cannot write \"...\" (writing): No space
/// left on device" gives "No space left on device"); the whole reason when it has no such part.
[[nodiscard]] std::string shortReason(std::string_view reason);

/// `subject` could not be read and is left alone: "Your progress could not be read (Permission
/// denied). The game will not save until this is fixed."
[[nodiscard]] std::string unreadNotice(std::string_view subject, std::string_view reason);

/// A save failed: "Your progress could not be saved (No space left on device)."
[[nodiscard]] std::string unsavedNotice(std::string_view subject, std::string_view reason);

}  // namespace game
