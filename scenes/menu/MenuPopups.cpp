// scenes/menu/MenuPopups.cpp
// Builds all nineteen of the menu's popups under "Popups", in SubMenuNames order: the order of
// the main menu's list, of their drawing and of their main buttons in the focus ring.
#include <cstdint>
#include <utility>

#include "scenes/menu/PopupList.h"

namespace scenes::menu {

PopupsParts buildPopups(SceneObject& canvas, const MenuContext& menu, const ModePanelParts& modes,
                        const GaragePanelParts& garage,
                        const engine::Ref<game::EnviornmentSelectionMenu>& environments,
                        const game::ProfileDefaults& defaults) {
    PopupList list(ui::stretched("Popups", canvas).owner(), menu);
    addSettingsPopup(list);
    addCarPurchasePopup(list, false, garage.garage);
    addCarPurchasePopup(list, true, garage.garage);
    addOutOfCashPopup(list);
    addEnvironmentUnlockPopup(list, environments);
    addLoadingPopup(list);
    addCongratsPopup(list);
    addFreeGoldPopup(list);
    addLevelUpPopup(list);
    addLevelUnlockPopup(list, modes.levels);
    addNoVideoPopup(list);
    addViewingAdPopup(list);
    addExitPopup(list);
    addPrivacyPopup(list);
    for (const std::int32_t pack : {1, 2}) {
        addThankYouPopup(list, pack);
    }
    addAdsPurchasedPopup(list);
    addGoldToCashPopup(list);
    addMoreGamesPopup(list, defaults);
    return std::move(list.parts());
}

}  // namespace scenes::menu
