// scenes/menu/MenuParts.h
// What the builders of the menu scene's panels and popups share: the click sound, the main menu
// they report to, the top bar's measures the panels line up with, and the builders of each
// screen with the objects each hands back for wiring. Used only by the files of scenes/menu.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "scenes/common/UiKit.h"
#include "scenes/menu/Showroom.h"

namespace engine {
class SceneObject;
class Toggle;
}  // namespace engine

namespace game {
class CustomizationManager;
class EnviornmentSelectionMenu;
class LevelSelectionMenuManager;
class MainMenuManager;
class VehicleMenuManager;
struct ProfileDefaults;
}  // namespace game

namespace platform {
class InAppStoreComponent;
}  // namespace platform

namespace scenes::menu {

/// The store's products behind the start panel's shop.
inline constexpr const char* kCoins10000Product = "coins_10000";
inline constexpr const char* kCoins20000Product = "coins_20000";
inline constexpr const char* kRemoveAdsProduct = "remove_ads";

/// Canvas units: the top bar's top edge below the canvas top, the height of its buttons and
/// chips, and the top of what sits under it.
inline constexpr float kBarTop = -26.0f;
inline constexpr float kBarHeight = 112.0f;
inline constexpr float kUnderBar = -160.0f;

using engine::SceneObject;

/// Built first, on the "Interface" object; it wakes with the scene, after every field is set,
/// so the builders may capture it and call it from their buttons.
struct MenuContext {
    ui::Clicks clicks;
    engine::Ref<game::MainMenuManager> menu;
    engine::Ref<platform::InAppStoreComponent> store;
    std::function<void(const std::string&)> notify;  ///< a short notice for the player

    /// A button action calling `op` on the main menu, if it still exists.
    std::function<void()> call(void (game::MainMenuManager::*op)()) const;
};

// [SECTION] What every panel shares (MenuParts.cpp)

/// The round back button at the top left of a panel, level with the top bar.
engine::Button& backButton(SceneObject& panel, const MenuContext& menu,
                           std::function<void()> action);

/// A screen's title in a dark chip at the top centre, under the top bar.
ui::Text& screenTitle(SceneObject& panel, const std::string& title, const char* iconSprite);

// [SECTION] Panels, in MenuNames order, and the bar over them

struct StartPanelParts {
    SceneObject* root = nullptr;
    SceneObject* play = nullptr;
    engine::Ref<engine::Image> promoImage;
    engine::Ref<engine::Button> removeAds;
};
StartPanelParts buildStartPanel(SceneObject& canvas, const MenuContext& menu);

struct ModePanelParts {
    SceneObject* root = nullptr;
    SceneObject* levelSelection = nullptr;  ///< the level selection screen inside it
    engine::Ref<game::LevelSelectionMenuManager> levels;
};
ModePanelParts buildModePanel(SceneObject& canvas, const MenuContext& menu, int levelCount);

struct LevelSelectionParts {
    SceneObject* root = nullptr;
    engine::Ref<game::LevelSelectionMenuManager> screen;
};
/// The mode panel's level selection: pages of `levelCount` level buttons, hidden until opened.
LevelSelectionParts buildLevelSelection(SceneObject& modePanel, const MenuContext& menu,
                                        int levelCount);

engine::Ref<game::EnviornmentSelectionMenu> buildEnvironmentPanel(SceneObject& canvas,
                                                                  const MenuContext& menu);

struct GaragePanelParts {
    SceneObject* root = nullptr;
    engine::Ref<game::VehicleMenuManager> garage;
    /// The cockpit customization screen the garage's "Cockpit" button opens: the menu scene
    /// builds it among the popups and fills this in.
    ui::ComponentSlot<game::CustomizationManager> customization;
};
GaragePanelParts buildGaragePanel(SceneObject& canvas, const MenuContext& menu,
                                  const ShowroomParts& showroom,
                                  std::vector<std::string> vehicleNames);

struct TopBarParts {
    engine::Ref<engine::Text> gold;  ///< MainMenuManager::PlayerGoldText
};
TopBarParts buildTopBar(SceneObject& canvas, const MenuContext& menu);

// [SECTION] Popups (MenuPopups.cpp, and one file per family)

struct PopupsParts {
    /// Every popup in SubMenuNames order.
    std::vector<engine::Ref<SceneObject>> list;
    engine::Ref<engine::Toggle> sound;                ///< MainMenuManager::toggleSound
    std::vector<engine::Ref<SceneObject>> primaries;  ///< each popup's main button
};
PopupsParts buildPopups(SceneObject& canvas, const MenuContext& menu, const ModePanelParts& modes,
                        const GaragePanelParts& garage,
                        const engine::Ref<game::EnviornmentSelectionMenu>& environments,
                        const game::ProfileDefaults& defaults);

/// The rating prompt of the start panel's rate button ("Popups/RateUs"): not one of the
/// menu's popups, it opens and closes itself.
SceneObject& buildRatePrompt(SceneObject& popups, const MenuContext& menu);
/// The store's purchase sheet ("Popups/PurchaseSheet"), over everything: the product's name and
/// price with Buy and Cancel. The store opens it; hiding it any other way than Buy cancels.
SceneObject& buildPurchaseSheet(SceneObject& popups, const MenuContext& menu);

}  // namespace scenes::menu
