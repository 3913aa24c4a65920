// scenes/menu/PopupList.cpp
#include "scenes/menu/PopupList.h"

#include <array>
#include <string_view>
#include <utility>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "game/ui/MainMenuManager.h"

namespace scenes::menu {

using namespace scenes::ui;
using game::SubMenuNames;

namespace {

/// The popups' object names: their SubMenuNames members, in order.
constexpr std::array<std::string_view, 19> kPopupNames{"SETTING_MENU",
                                                       "CAR_UNLOCK_POPUP",
                                                       "CAR_UPGRADE_POPUP",
                                                       "OUT_OF_CASH",
                                                       "ENV_UNLOCK_POPUP",
                                                       "LOADING",
                                                       "CONGRATS_POPUP",
                                                       "FREE_GOLD_POPUP",
                                                       "LEVEL_UP",
                                                       "LEVEL_UNLOCK_POPUP",
                                                       "NO_VIDEO_POPUP",
                                                       "VIEWING_AD",
                                                       "EXIT",
                                                       "PRIVACY_POLICY",
                                                       "COINS10000",
                                                       "COINS20000",
                                                       "AdsPurchased",
                                                       "GOLD_TO_CASH",
                                                       "MORE_GAMES"};

}  // namespace

// The enumerator's value is the index, unchecked, so it must lie in 0 to 18 and the name table
// must keep the enum's order.
std::string popupName(SubMenuNames which) {
    return std::string(kPopupNames[static_cast<std::size_t>(which)]);
}

// The list starts with nineteen empty references, so put can fill a slot by index in whatever
// order popups arrive; the primaries start empty and grow.
PopupList::PopupList(SceneObject& parent, const MenuContext& menu)
    : m_parent(parent),
      m_menu(menu),
      m_parts{std::vector<engine::Ref<SceneObject>>(kPopupNames.size()), {}, {}} {}

PopupParts PopupList::add(SubMenuNames which, PopupContent content) {
    std::function<void()> run;
    if (content.onAction) {
        // Captured by value, because content is gone once add returns while the button may be
        // pressed much later.
        run = [onAction = std::move(content.onAction), thenClose = content.thenClose,
               close = closer()] {
            onAction();
            // Closing comes after the action, so the action still runs with its popup open.
            if (thenClose) {
                close();
            }
        };
    }
    PopupParts parts =
        popup(popupName(which), m_parent, content.title, content.message, content.sprite,
              content.accent, m_menu.clicks, content.action, std::move(run), content.actionIcon);
    parts.close->onClick.add(closer());
    // Without an action caption the main button acts as a second close button.
    if (content.action.empty()) {
        parts.primary->onClick.add(closer());
    }
    put(which, *parts.root, parts.primary->owner());
    return parts;
}

// The list is filled by enum slot but the primaries by call order, so the order of the add calls
// sets the order of the main buttons. A second put for the same popup replaces its slot yet leaves
// both primaries.
void PopupList::put(SubMenuNames which, SceneObject& root, SceneObject& primary) {
    m_parts.list[static_cast<std::size_t>(which)] = root;
    m_parts.primaries.emplace_back(primary);
}

// Names no popup: which one closes is left to CloseSubMenu.
std::function<void()> PopupList::closer() const {
    return m_menu.call(&game::MainMenuManager::CloseSubMenu);
}

// Panel and rim grow by the same amount, so the rim keeps its margin; a missing one is skipped.
// The height is added to, so a second call grows the card again.
void growCard(const PopupParts& popup, float extra) {
    for (const char* name : {"Panel", "PanelRim"}) {
        if (engine::Transform* t = popup.root->transform().find(name)) {
            t->owner().getComponent<RectTransform>()->sizeDelta.y += extra;
        }
    }
}

// The child must exist on the card, since the result of find is used unchecked. The position
// replaces the old one.
void moveOnCard(const PopupParts& popup, const char* name, vec2 position) {
    popup.card->transform().find(name)->owner().getComponent<RectTransform>()->anchoredPosition =
        position;
}

// Call once per popup: a second call adds another 120 of height, while the message stays at 60.
void roomForChips(const PopupParts& popup) {
    growCard(popup, 120.0f);
    moveOnCard(popup, "Message", {0.0f, 60.0f});
}

}  // namespace scenes::menu
