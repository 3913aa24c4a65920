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

namespace {

// Hides the top-most open screen of `screens` (listed bottom first); whether there was one.
bool hideTopmost(const std::vector<engine::Ref<engine::SceneObject>>& screens) {
    for (auto it = screens.rbegin(); it != screens.rend(); ++it) {
        if (*it && (*it)->activeInHierarchy()) {
            (*it)->setActive(false);  // what the screen's own close button does
            return true;
        }
    }
    return false;
}

}  // namespace

void MenuBackKey::back() {
    if (hideTopmost(overlays)) {
        return;
    }
    auto* menu = MainMenuManager::Instance;
    if (!menu) {
        return;
    }
    if (menu->isSubMenuVisible && menu->currentSubMenu == SubMenuNames::LOADING) {
        return;
    }
    if (!menu->isSubMenuVisible && hideTopmost(underlays)) {
        return;
    }
    menu->handleBackMenu();
}

}  // namespace game
