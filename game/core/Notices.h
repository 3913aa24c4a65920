// game/core/Notices.h
// The one on-screen notice of the whole game: a short line for the player (progress that could
// not be read or saved, a page that could not be opened, a store refusal), raised from any game
// code with one call. Notices wait in the order they came; each stays kSeconds of real time once
// on screen, then the next one shows. The banner the scene builders put in the menu and level
// scenes draws the first one and counts its time. Main thread only.
#pragma once

#include <cstddef>
#include <string>

namespace game {

class Notices final {
public:
    static constexpr float kSeconds = 4.5f;         ///< s of real time a notice stays up
    static constexpr std::size_t kMostWaiting = 8;  ///< the shown one included

    /// Queues `text` and logs it. A text already showing or waiting is not queued again, so a
    /// fault met on every try tells the player once per showing; past kMostWaiting the newest
    /// is dropped (the first faults usually explain the later ones).
    static void show(std::string text);
    /// The notice on screen, or null when there is none.
    [[nodiscard]] static const std::string* current();
    /// Counts `seconds` of real time on the notice on screen; once its time is up the next one
    /// shows, with its own full time.
    static void advance(float seconds);
    /// Notices showing or waiting.
    [[nodiscard]] static std::size_t count();
    /// Forgets every notice: program start (resetClassWideState).
    static void clear();
};

}  // namespace game
