// game/ui/OutboundLink.cpp
#include "game/ui/OutboundLink.h"

#include "engine/system/Application.h"
#include "engine/system/Clipboard.h"
#include "engine/system/UrlOpener.h"
#include "game/core/Notices.h"

namespace game {

// Tries the browser first and checks the address only on failure, so a refused one gets a notice
// and never reaches the clipboard.
bool openOutboundLink(const std::string& url) {
    if (engine::Application::openURL(url)) {
        return true;
    }
    if (!engine::UrlOpener::check(url).accepted) {
        Notices::show(kLinkRefusedNotice);  // a refused address is not handed to the player
        return false;
    }
    Notices::show(engine::Clipboard::setText(url) ? std::string(kLinkCopiedNotice)
                                                  : kLinkNotCopiedNotice + url);
    // False even after a successful copy, as the browser did not start.
    return false;
}

}  // namespace game
