// app/SavedProgress.h
// Whether the player's progress is stored after a command has played: what turns a run whose
// profile or promo list could not be read, or whose latest save failed, into exit status 1.
#pragma once

#include <string>

namespace app {

/// Why what the player did is not on disk: a save file that could not be read (so nothing was
/// saved over it) or the latest save that failed, with the reason. Empty when both owners stored
/// their data, or when no owner lives. A profile change still waiting for its save is saved first.
[[nodiscard]] std::string unsavedProgress();

}  // namespace app
