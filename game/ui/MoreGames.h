// game/ui/MoreGames.h
// The more-games panel: each promoted game's button opens that game's page in the store. The
// banner is taken away while the panel is open.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "game/core/GameSettings.h"

namespace game {

class MoreGames final : public engine::Component {
public:
    /// The store's details page up to the package identifier ("...details?id=").
    std::string storeDetailsPage = GameSettings::active().storeDetailsPage;

    /// Opens the store page of the game with package identifier `url`.
    void oNMoreGames(const std::string& url);

private:
    void onEnable() override;
    void onDisable() override;
};

}  // namespace game
