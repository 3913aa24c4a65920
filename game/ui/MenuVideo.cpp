// game/ui/MenuVideo.cpp
#include "game/ui/MenuVideo.h"

#include "game/ui/MainMenuManager.h"

namespace game {

// Opens the no-video popup through the live main menu; without one, nothing happens.
void requestRewardedVideo() {
    if (auto* menu = MainMenuManager::Instance) {
        menu->showSubMenu(SubMenuNames::NO_VIDEO_POPUP);
    }
}

}  // namespace game
