// scenes/menu/PopupList.h
// The menu's popups as they are built: each is put at its SubMenuNames place in the main menu's
// list, closes through the main menu so it knows none is open, and offers its main button to the
// focus ring. Also the builders of each popup, one file per family, which buildPopups calls in
// SubMenuNames order.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/Ref.h"
#include "game/ui/MenuNames.h"
#include "scenes/menu/MenuParts.h"

namespace scenes::menu {

/// What a popup from the kit says and does.
struct PopupContent {
    std::string title;
    std::string message;
    const char* sprite = nullptr;  ///< the picture under the title
    ui::vec4 accent = ui::kBlue;
    std::string action{};              ///< the main button's caption; none: "OK", which closes
    std::function<void()> onAction{};  ///< what the main button does
    const char* actionIcon = nullptr;  ///< on the main button
    bool thenClose = true;             ///< close the popup once `onAction` ran
};

class PopupList {
public:
    PopupList(SceneObject& parent, const MenuContext& menu);

    /// A popup from the kit, put at its place in the list.
    ui::PopupParts add(game::SubMenuNames which, PopupContent content);

    /// Puts a popup built otherwise at its place in the list.
    void put(game::SubMenuNames which, SceneObject& root, SceneObject& primary);

    /// Closes whichever popup the main menu has open.
    std::function<void()> closer() const;

    SceneObject& parent() const { return m_parent; }
    const MenuContext& menu() const { return m_menu; }
    PopupsParts& parts() { return m_parts; }

private:
    SceneObject& m_parent;
    const MenuContext& m_menu;
    PopupsParts m_parts;
};

/// A popup's object name: its SubMenuNames member.
std::string popupName(game::SubMenuNames which);

/// Makes a popup's card taller by `extra` canvas units, its rim with it; what is anchored to the
/// top or the bottom stays there.
void growCard(const ui::PopupParts& popup, float extra);

/// Moves the object `name` of a popup's card to `position` from the card's centre.
void moveOnCard(const ui::PopupParts& popup, const char* name, ui::vec2 position);

/// The popup's card made room for one row of chips, the message moved up over them.
void roomForChips(const ui::PopupParts& popup);

// [SECTION] The families

void addSettingsPopup(PopupList& list);  // SettingsPopup.cpp

// PurchasePopups.cpp
void addCarPurchasePopup(PopupList& list, bool isUpgrade,
                         const engine::Ref<game::VehicleMenuManager>& garage);
void addOutOfCashPopup(PopupList& list);
void addEnvironmentUnlockPopup(PopupList& list,
                               const engine::Ref<game::EnviornmentSelectionMenu>& environments);
void addThankYouPopup(PopupList& list, std::int32_t pack);  ///< pack 1 or 2
void addAdsPurchasedPopup(PopupList& list);
void addGoldToCashPopup(PopupList& list);

void addLoadingPopup(PopupList& list);  // LoadingPopup.cpp

// RewardPopups.cpp
void addCongratsPopup(PopupList& list);
void addFreeGoldPopup(PopupList& list);
void addLevelUpPopup(PopupList& list);
void addLevelUnlockPopup(PopupList& list,
                         const engine::Ref<game::LevelSelectionMenuManager>& levels);
void addNoVideoPopup(PopupList& list);
void addViewingAdPopup(PopupList& list);

void addExitPopup(PopupList& list);  // ExitAndRatingPopups.cpp

// PrivacyAndMoreGamesPopups.cpp
void addPrivacyPopup(PopupList& list);
void addMoreGamesPopup(PopupList& list, const game::ProfileDefaults& defaults);

}  // namespace scenes::menu
