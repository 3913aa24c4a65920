// game/ui/MenuBackKey.h
// The menu scene's back key (Escape, or B on any pad): the main menu's back action, except while
// a level is loading behind the loading popup, which must stay up until the level starts.
#pragma once

#include "engine/core/Component.h"

namespace game {

class MenuBackKey final : public engine::Component {
private:
    void update() override;
};

}  // namespace game
