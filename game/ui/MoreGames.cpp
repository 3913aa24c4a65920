// game/ui/MoreGames.cpp
#include "game/ui/MoreGames.h"

#include "engine/system/Application.h"

namespace game {

void MoreGames::oNMoreGames(const std::string& url) {
    engine::Application::openURL(storeDetailsPage + url);
}

}  // namespace game
