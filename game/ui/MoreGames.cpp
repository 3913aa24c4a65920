// game/ui/MoreGames.cpp
#include "game/ui/MoreGames.h"

#include "game/ui/AdRewardScreens.h"
#include "game/ui/OutboundLink.h"

namespace game {

// Pairs coverBanner(true) on enabling with coverBanner(false) on disabling, and appends a package
// identifier to storeDetailsPage for the link.
void MoreGames::onEnable() {
    coverBanner(true);
}

void MoreGames::onDisable() {
    coverBanner(false);
}

void MoreGames::oNMoreGames(const std::string& url) {
    openOutboundLink(storeDetailsPage + url);
}

}  // namespace game
