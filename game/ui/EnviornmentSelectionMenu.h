// game/ui/EnviornmentSelectionMenu.h
// The environment selection panel: an unlocked environment starts at once; a locked one offers
// its unlock popup, or the out-of-cash notice when the gold does not reach its price.
#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace game {

class MainMenuManager;

class EnviornmentSelectionMenu final : public engine::Component {
public:
    engine::Ref<MainMenuManager> menuManger;  ///< the scene's main menu

    /// An environment button (numbers 1 to 4). Leaves the game mode and the level as they are.
    void SelectEnviornMent(std::int32_t id);
    /// The unlock popup's confirm: buys the picked environment with gold, then starts it.
    void UnlockEnviornment();
};

}  // namespace game
