// scenes/level/LevelHud.h
// Builds the in-level interface of a level scene: the heads-up display with its counters, the
// picture-in-picture frame, the in-level popups, the cockpit customization screen and the car's
// cockpit for the hood view, the level-end screen and the pause screen, each
// wired to the component that holds its logic (HudMenuManager, GameOverMenuManager,
// PauseMenuManager), plus the keyboard and gamepad control of those screens.
#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Ref.h"

namespace engine {
class Button;
class RectTransform;
class SceneObject;
}  // namespace engine

namespace game {
class CustomizationManager;
class GameOverMenuManager;
class HudMenuManager;
class PauseMenuManager;
class PictureInPicture;
class TutorialManagerSc;
}  // namespace game

namespace scenes {

struct LevelHudOptions {
    /// The level timer's clock label is built and a game::Timer, on the canvas, writes it. The
    /// clock object is HudMenuManager::timer; the HUD hides it in draw-and-play, where the time
    /// is counted all the same.
    bool withTimer = true;
    /// Level music on BgSound, looping from the start.
    bool withMusic = true;
    /// The HUD's settings button and its small in-level sound popup (SettingMenu).
    bool withSettings = true;
    /// The mission panel shown as the level starts: the level's own line, and what ends it.
    std::string missionTitle;
    float timeLimit = 0.0f;     ///< s; 0: the level has no time limit
    bool survival = false;      ///< the player must last `timeLimit` rather than beat it
    std::int32_t raceLaps = 0;  ///< laps of the level's race after the start; 0: no race
    bool chase = false;         ///< computer cars hunt the player to the flag
};

/// What the scene builder may need after the HUD is built. Every object is a child of the
/// `sceneRoot` given to buildLevelHud.
struct LevelHud {
    engine::Ref<engine::SceneObject> canvas;  ///< "LevelCanvas", the root of every widget
    engine::Ref<game::HudMenuManager> hud;
    engine::Ref<game::GameOverMenuManager> gameOverMenu;  ///< on the inactive "GameOverMenu"
    engine::Ref<game::PauseMenuManager> pauseMenu;        ///< on the inactive "PauseMenu"
    /// The corner camera of the picture-in-picture view; it follows the object tagged
    /// "PlayerMain" by itself, so the builder need not wire it.
    engine::Ref<game::PictureInPicture> pictureInPicture;
    engine::Ref<engine::SceneObject> timer;  ///< the clock object, or absent without a timer
    /// The reset-car buttons (HudMenuManager::resetCar and its animated animResetbtn): they
    /// click, and the level scene adds what a reset does to their onClick.
    engine::Ref<engine::Button> resetCarButton;
    engine::Ref<engine::Button> animResetButton;
    /// "Hud/DriveControls": the parent of every on-screen driving control of the layout in use.
    engine::Ref<engine::RectTransform> driveControls;
    /// "Hud/GearButton": the dashboard's drive/reverse button
    /// (HudMenuManager::dashboardGearButton).
    engine::Ref<engine::RectTransform> gearButton;
    /// The level's tutorial, with its overlays "Hud/Tutorial<Step>" (hidden but the step's).
    engine::Ref<game::TutorialManagerSc> tutorial;
    /// "HoodCockpit": the car's cockpit drawn over the lower part of the view, under the HUD,
    /// inactive until the hood view shows it. Its steering wheel turns with the car's.
    engine::Ref<engine::SceneObject> hoodCockpit;
    /// The cockpit customization screen ("Popups/CustomizationMenu"), opened by the HUD's button.
    engine::Ref<game::CustomizationManager> customization;
};

/// Builds the whole in-level interface under `sceneRoot` (a plain object of the level scene)
/// before the scene wakes: the HudMenuManager's settings are all set, so its awake finds them.
/// Object paths, for scripts and tests (all below "<sceneRoot>/LevelCanvas"):
///   Hud/TopBar/PauseButton, Hud/TopBar/SoundButton, Hud/TopBar/SettingsButton,
///   Hud/TopBar/CustomizationButton, Hud/CameraButton, HoodCockpit/Dashboard/Steering,
///   Popups/CustomizationMenu,
///   Hud/TopBar/Level/Text, Hud/TopBar/Coins/Amount, Hud/HitPanel/Count, Hud/TopBar/Clock/Time,
///   Hud/GearSpeed/Gear, Hud/GearSpeed/Speed, Hud/DriveControls, Hud/GearButton,
///   Hud/TutorialDrive|TutorialSteering|TutorialGearSwitch, Hud/TopBar/TutorialCustomize (each
///   with Hint/Device0|1|2: the touch or mouse, keyboard and pad hints),
///   GameOverMenu/GameOverMenu/CompleteUI/Panel/Buttons/Next|Retry|Home,
///   GameOverMenu/GameOverMenu/FailUI/Panel/Buttons/Retry|Home|Skip,
///   PauseMenu/Panel/Buttons/Resume|Retry|Home, Mission/MissionInfo/Start, Mission/Controls.
/// Keys: Escape, P or the pad's Start pause and resume; on the level-end screen Enter (pad A)
/// presses Next after a win and Retry after a loss, R (pad X) retries, H or Backspace (pad B)
/// goes home; on the pause screen Enter (pad A, pad B) resumes, R restarts, H goes home; Enter
/// (pad A) closes the mission panel, which also goes by itself after a few seconds; while the
/// cockpit lesson shows, Enter (pad A) presses the customization button it lifts; while driving
/// C (pad Y) goes on to the next camera view, as the HUD's camera button does.
LevelHud buildLevelHud(engine::SceneObject& sceneRoot, const LevelHudOptions& options = {});

}  // namespace scenes
