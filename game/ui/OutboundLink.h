// game/ui/OutboundLink.h
// The menus' ways out of the game (rate us, more games, the studio's social pages, privacy, a
// promoted game): the page opens in the browser, or, when it cannot, its address goes to the
// clipboard and a notice tells the player so, with the address itself when even the clipboard
// refused it. An address the desktop must not open (not a web page) is neither opened nor
// copied, and the notice says so.
#pragma once

#include <string>

namespace game {

inline constexpr const char* kLinkCopiedNotice =
    "The page could not be opened. Its address is on the clipboard: paste it into a browser.";
inline constexpr const char* kLinkNotCopiedNotice =
    "The page could not be opened, nor its address copied: ";  ///< then the address
inline constexpr const char* kLinkRefusedNotice = "This link is not a web page, so it stays shut.";

/// Opens `url`; returns whether the browser was started. Main thread.
bool openOutboundLink(const std::string& url);

}  // namespace game
