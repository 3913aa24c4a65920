// scenes/menu/SettingsPopup.cpp
// Builds the settings popup, "Popups/SETTING_MENU": the shared settings card, whose sound switch
// the menu saves in the profile.
#include "engine/core/SceneObject.h"
#include "engine/ui/Toggle.h"
#include "game/ui/SettingMenuManger.h"
#include "scenes/level/SettingsCard.h"
#include "scenes/menu/PopupList.h"

namespace scenes::menu {

using namespace scenes::ui;
using game::SubMenuNames;

void addSettingsPopup(PopupList& list) {
    RectTransform& root = screenLayer(popupName(SubMenuNames::SETTING_MENU), list.parent());
    const SettingsCardParts card =
        buildSettingsCard(root.owner(), list.menu().clicks, "Enter", list.closer(),
                          /*withCameraSensitivity=*/true);
    card.manager->toggleSound = *card.sound;
    const engine::Ref<game::SettingMenuManger> settings(*card.manager);
    card.sound->onValueChanged.add([settings](bool) {
        if (settings) {
            settings->ToggleSound();
        }
    });
    root.owner().setActive(false);
    list.put(SubMenuNames::SETTING_MENU, root.owner(), card.close->owner());
    list.parts().sound = *card.sound;
}

}  // namespace scenes::menu
