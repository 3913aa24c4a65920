// game/ui/LevelSelectionBackKey.cpp
#include "game/ui/LevelSelectionBackKey.h"

#include "engine/core/SceneObject.h"
#include "engine/input/Input.h"
#include "game/ui/MainMenuManager.h"
#include "game/ui/MenuBackKey.h"

namespace game {

void LevelSelectionBackKey::update() {
    const MainMenuManager* menu = MainMenuManager::Instance;
    const bool mine =
        levelSelection && levelSelection->activeInHierarchy() && !(menu && menu->isSubMenuVisible);
    if (mine && engine::Input::backPressed()) {
        levelSelection->setActive(false);
        return;  // the menu's key stays off for this frame: one press, one step back
    }
    if (menuBackKey) {
        menuBackKey->setEnabled(!mine);
    }
}

}  // namespace game
