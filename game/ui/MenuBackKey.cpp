// game/ui/MenuBackKey.cpp
#include "game/ui/MenuBackKey.h"

#include "engine/input/Input.h"
#include "game/ui/MainMenuManager.h"

namespace game {

void MenuBackKey::update() {
    auto* menu = MainMenuManager::Instance;
    if (!menu || !engine::Input::backPressed()) {
        return;
    }
    if (menu->isSubMenuVisible && menu->currentSubMenu == SubMenuNames::LOADING) {
        return;
    }
    menu->handleBackMenu();
}

}  // namespace game
