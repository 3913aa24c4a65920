// game/ui/MenuBackKey.cpp
#include "game/ui/MenuBackKey.h"

#include "engine/core/SceneObject.h"
#include "engine/input/Input.h"
#include "game/ui/MainMenuManager.h"

namespace game {

void MenuBackKey::update() {
    if (engine::Input::backPressed()) {
        back();
    }
}

void MenuBackKey::back() {
    for (auto it = overlays.rbegin(); it != overlays.rend(); ++it) {
        if (*it && (*it)->activeInHierarchy()) {
            (*it)->setActive(false);  // what the overlay's own close button does
            return;
        }
    }
    auto* menu = MainMenuManager::Instance;
    if (!menu) {
        return;
    }
    if (menu->isSubMenuVisible && menu->currentSubMenu == SubMenuNames::LOADING) {
        return;
    }
    menu->handleBackMenu();
}

}  // namespace game
