// scenes/menu/MenuScene.h
// The menu scene "UIScene": the 3D showroom with the selected car turning on its turntable, and
// in front of it the main menu's four panels (start, mode selection with its level selection,
// environment selection, garage), the top bar with the wallet, and all nineteen popups, each
// wired to the component that holds its logic; the back key, keyboard and pad focus, the click
// sound, the coin sound and a quiet music loop.
#pragma once

#include <string_view>

#include "engine/core/Ref.h"

namespace engine {
class Scene;
class SceneObject;
}  // namespace engine

namespace game {
class MainMenuManager;
}  // namespace game

namespace scenes {

inline constexpr std::string_view kMenuSceneName = "UIScene";

/// What a build made that a caller (a test) may want to reach.
struct MenuScene {
    engine::Ref<game::MainMenuManager> menu;  ///< on "Interface"
    engine::Ref<engine::SceneObject> canvas;  ///< "Interface/MenuCanvas"
};

/// Builds the menu into `scene`, the scene being loaded: its components wake with it, after
/// every setting is made. Reads data/defaults.json (the profile owner's defaults: a bad file is
/// logged, "Menu scene: <file>: <JSON path>: <what is wrong>", and nothing is built),
/// data/levels/Car_Parking.json (one level button per level) and data/vehicles.json (the
/// garage's names). Modes and environments whose scene is not registered show "Coming soon".
///
/// Object paths, for scripts and tests (all below "Interface/MenuCanvas"):
///   TopBar/Gold/Amount (Text: the gold), TopBar/Cash/Amount (Text), TopBar/Cash/Add (gold into
///   cash), TopBar/FreeGold, TopBar/Settings;
///   MAIN_MENU/Play, MAIN_MENU/Garage, MAIN_MENU/Title/Name, MAIN_MENU/Promo,
///   MAIN_MENU/Links/Settings|Rate|Share|MoreGames|Social|Videos|Privacy|Exit,
///   MAIN_MENU/Shop/RemoveAds|Coins10000|Coins20000;
///   MODE_SELCT_MENU/Back, MODE_SELCT_MENU/Title (11 taps: the test unlock),
///   MODE_SELCT_MENU/Modes/Mode<id>/Play (ids 1 to 5), MODE_SELCT_MENU/Modes/Mode2/Levels,
///   MODE_SELCT_MENU/Modes/Mode<id>/ComingSoon (a mode whose scene is not built),
///   MODE_SELCT_MENU/Modes/Mode1/TrafficJamLock,
///   MODE_SELCT_MENU/LevelSelection/Panel/Pages/Page<p>/Level<n> (each with Unlocked, Current,
///   Free, Lock looks and a Number Text), MODE_SELCT_MENU/LevelSelection/Panel/Left|Right|
///   Back|Continue;
///   ENVIORNMENT_SELECTION/Back, ENVIORNMENT_SELECTION/Environments/Env<id> (ids 1 to 4; the
///   card is the button), .../Env<id>/Lock/Price (Text), .../Env<id>/ComingSoon;
///   VEHICLE_MENU/Back|Previous|Next|Buy|Upgrade|Drive|FreeGold|DragArea, VEHICLE_MENU/Name
///   (Text), VEHICLE_MENU/Count (Text), VEHICLE_MENU/Buy/Price, VEHICLE_MENU/Upgrade/Price
///   (Texts), VEHICLE_MENU/FullyUpgraded, VEHICLE_MENU/CarLock,
///   VEHICLE_MENU/Stats/Speed|Acceleration|Control|N2O/Track/Now|Next (the bars);
///   Popups/<SubMenuNames member> for all nineteen; in most, Panel/Ok (the main button, "Stay"
///   in EXIT beside Panel/Quit) and Panel/Close; Panel/Price/Amount in CAR_UNLOCK_POPUP,
///   CAR_UPGRADE_POPUP and ENV_UNLOCK_POPUP, Panel/Reward/Amount in CONGRATS_POPUP and LEVEL_UP,
///   Panel/Rank/Amount in LEVEL_UP, Panel/Shortfall/Amount and Panel/Balance/Amount in
///   OUT_OF_CASH, Panel/Game<id> in MORE_GAMES; SETTING_MENU/Panel/Sound/Toggle,
///   SETTING_MENU/Panel/Quality/Toggle, SETTING_MENU/Panel/QualityNotice, SETTING_MENU/Panel/
///   Close; LOADING/Bar/Fill; Popups/RateUs/Ask/Yes|No, Popups/RateUs/Rate/RateNow|Never.
/// The game's notices (a share, a store refusal, a page that did not open, progress not read
/// or saved) show in the root "Notices": Notices/Notice/Message (Text).
/// The no-video notice is a root of its own while NO_VIDEO_POPUP is open, because its OK
/// destroys the whole tree it stands in: "NoVideoDialog/Dialog/Panel/Ok".
/// Keys: Escape or pad B is the back action (the level selection closes first while it is
/// open); arrows or the d-pad move the focus ring, Enter or pad A presses.
MenuScene buildMenuScene(engine::Scene& scene);

}  // namespace scenes
