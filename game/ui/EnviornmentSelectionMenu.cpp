// game/ui/EnviornmentSelectionMenu.cpp
#include "game/ui/EnviornmentSelectionMenu.h"

#include "engine/core/Log.h"
#include "engine/scene/SceneManager.h"
#include "game/core/BuiltLevels.h"
#include "game/core/MConstants.h"
#include "game/ui/MainMenuManager.h"
#include "game/ui/MenuHelpers.h"

namespace game {

namespace {

void showPopup(SubMenuNames popup) {
    if (auto* menu = MainMenuManager::Instance) {
        menu->showSubMenu(popup);
    }
}

}  // namespace

void EnviornmentSelectionMenu::SelectEnviornMent(std::int32_t id) {
    PlayerDataSerializeable* data = liveProfile();
    if (!data) {
        engine::Log::warn("EnviornmentSelectionMenu: no profile, so no environment to start");
        return;
    }
    data->CurrentEnvironment = id;  // saved with the next save
    // A record whose ID is not its position + 1 does not count as locked.
    const PlayerEnvironment* environment = recordAt(data->envioronmentList, id);
    if (environment && environment->ID == id && environment->isLocked) {
        if (data->PlayerGold >= environment->UnlockPrice) {
            showPopup(SubMenuNames::ENV_UNLOCK_POPUP);
        } else if (auto* menu = MainMenuManager::Instance) {
            menu->refuse(environment->UnlockPrice, OutOfCashMenu::Currency::GOLD);
        }
        return;
    }
    const auto scene = MConstants::sceneForEnvironment(id);
    if (!scene) {
        engine::Log::warn("EnviornmentSelectionMenu: no scene for environment " +
                          std::to_string(id));
        return;
    }
    keepToBuiltLevels(*scene, *data);
    engine::SceneManager::instance().loadScene(*scene);  // at the end of this frame
    showPopup(SubMenuNames::LOADING);
}

void EnviornmentSelectionMenu::UnlockEnviornment() {
    PlayerDataSerializeable* data = liveProfile();
    if (!data) {
        return;
    }
    PlayerEnvironment* environment = recordAt(data->envioronmentList, data->CurrentEnvironment);
    if (!environment) {
        engine::Log::warn("EnviornmentSelectionMenu: the profile has no environment " +
                          std::to_string(data->CurrentEnvironment));
        return;
    }
    // The popup opened only when the gold reached the price. A second press on the confirm
    // finds the environment unlocked and starts it without charging again.
    if (environment->isLocked) {
        data->PlayerGold -= environment->UnlockPrice;
        environment->isLocked = false;
        saveProfile();
        if (menuManger) {
            menuManger->RefreshData();
        }
    }
    SelectEnviornMent(data->CurrentEnvironment);
}

}  // namespace game
