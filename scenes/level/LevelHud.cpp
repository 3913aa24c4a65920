// scenes/level/LevelHud.cpp
// Puts the in-level interface together: builds each screen (one file each under scenes/level),
// the level's sounds, the key table, and hands the HUD's manager what it drives.
#include "scenes/level/LevelHud.h"

#include <utility>

#include "content/SoundClips.h"
#include "engine/anim/Animation.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SpriteLibrary.h"
#include "engine/ui/UiNavigator.h"
#include "game/level/Timer.h"
#include "game/ui/CockpitSteering.h"
#include "game/ui/CustomizationManager.h"
#include "game/ui/DashboardController.h"
#include "game/ui/DashboardGearButton.h"
#include "game/ui/GameOverMenuManager.h"
#include "game/ui/HudMenuManager.h"
#include "game/ui/LevelScreenKeys.h"
#include "game/ui/PauseMenuManager.h"
#include "game/ui/PictureInPicture.h"
#include "game/ui/ScreenOverLevel.h"
#include "game/ui/TutorialManagerSc.h"
#include "scenes/common/UiKit.h"
#include "scenes/level/Celebration.h"
#include "scenes/level/CockpitView.h"
#include "scenes/level/CustomizationScreen.h"
#include "scenes/level/DriveControls.h"
#include "scenes/level/HudBar.h"
#include "scenes/level/LevelEndScreen.h"
#include "scenes/level/LevelKeys.h"
#include "scenes/level/LevelPopups.h"
#include "scenes/level/LevelSettings.h"
#include "scenes/level/LoadingOverlay.h"
#include "scenes/level/MissionPanel.h"
#include "scenes/level/PauseScreen.h"
#include "scenes/level/PictureFrame.h"
#include "scenes/level/TutorialOverlays.h"
#include "scenes/level/WarningMarker.h"

namespace scenes {

namespace {

using engine::SceneObject;
using ui::Button;
using ui::RectTransform;
using ui::vec2;
using ui::vec4;

// The canvas is matched half by width, half by height to the kit's reference, so a portrait 9:16
// view is 1080 units wide and a 16:9 window 1080 units high. Everything centred fits a 1080
// square; the HUD's chips hug the corners of whichever shape the window has.
constexpr int kSortOrder = 10;  // above the vehicle controller's on-screen driving controls

struct LevelSounds {
    engine::AudioSource* hurdle = nullptr;
    engine::AudioSource* music = nullptr;
};

// The hit knock plays whenever the collision logic re-enables it; the music loops.
LevelSounds buildSounds(SceneObject& sceneRoot, bool withMusic) {
    LevelSounds sounds;
    SceneObject& root = SceneObject::create("Sounds", &sceneRoot);
    SceneObject& hitObject = SceneObject::create("HurdleSound", &root);
    sounds.hurdle = &hitObject.addComponent<engine::AudioSource>([](engine::AudioSource& s) {
        s.clip = content::SoundClips::get(content::Sound::HIT);
        s.playOnAwake = false;
    });
    sounds.hurdle->setEnabled(false);
    sounds.hurdle->playOnAwake = true;
    SceneObject& musicObject = SceneObject::create("BgSound", &root);
    sounds.music = &musicObject.addComponent<engine::AudioSource>([&](engine::AudioSource& s) {
        s.clip = content::SoundClips::get(content::Sound::LEVEL_MUSIC);
        s.loop = true;
        s.volume = 0.45f;
        s.bus = engine::AudioBus::MUSIC;
        s.playOnAwake = withMusic;
    });
    return sounds;
}

// The car's cockpit in the hood view: as wide as a landscape window at a little under half its
// height, the dashboard's ends cut by the window's when it is narrower, and a dark lower dash
// across the whole width when it is wider. Drawn first, under the whole HUD.
constexpr vec2 kHoodDashboardLandscape{1920.0f, 1920.0f / kDashboardAspect};
constexpr vec2 kHoodDashboardPortrait{1080.0f, 1080.0f / kDashboardAspect};

CockpitParts buildHoodCockpit(SceneObject& canvas) {
    RectTransform& root = ui::stretched("HoodCockpit", canvas);
    root.owner().addComponent<engine::Mask>();
    RectTransform& lowerDash = ui::widget("LowerDash", root.owner());
    ui::responsive(lowerDash,
                   {{0.0f, 0.0f},
                    {1.0f, 0.0f},
                    {0.5f, 0.0f},
                    {0.0f, 0.0f},
                    {0.0f, kHoodDashboardLandscape.y * 0.55f}},
                   {{0.0f, 0.0f},
                    {1.0f, 0.0f},
                    {0.5f, 0.0f},
                    {0.0f, 0.0f},
                    {0.0f, kHoodDashboardPortrait.y * 0.55f}});
    ui::fill(lowerDash, vec4(0.06f, 0.07f, 0.09f, 1.0f), nullptr).raycastTarget = false;
    const CockpitParts cockpit = buildCockpit(root.owner(), kHoodDashboardLandscape);
    ui::responsive(*cockpit.dashboard,
                   ui::Placement::at({0.5f, 0.0f}, {0.0f, 0.0f}, kHoodDashboardLandscape),
                   ui::Placement::at({0.5f, 0.0f}, {0.0f, 0.0f}, kHoodDashboardPortrait));
    cockpit.steering->owner().addComponent<game::CockpitSteering>();
    root.owner().setActive(false);
    return cockpit;
}

// The HUD's button opens the screen; the screen's own navigator moves the focus over its tabs,
// slots and buttons, as the level's settings popup does.
void wireCustomization(const CustomizationScreenParts& screen, Button& openButton) {
    openButton.onClick.add([m = engine::Ref<game::CustomizationManager>(*screen.manager)] {
        if (m) {
            m->OnCustomizationActive(true);
        }
    });
    screen.root->addComponent<engine::UiNavigator>([&](engine::UiNavigator& n) {
        n.preferred = {engine::Ref<SceneObject>(screen.firstSlot->owner())};
    });
}

// Everything the HUD's manager drives, gathered from the screens built.
struct HudWiring {
    const HudBarParts& bar;
    const DriveControlsParts& drive;
    const PictureFrameParts& picture;
    const LevelPopupsParts& popups;
    const LevelSettingsParts& settings;
    const CustomizationScreenParts& customization;
    const LevelEndParts& end;
    const PauseScreenParts& pause;
    SceneObject& loading;
    SceneObject& fireWorks;
    const LevelSounds& sounds;
};

// Added last, when all its settings exist: its awake reads them.
game::HudMenuManager& addHudManager(SceneObject& canvas, const HudWiring& w) {
    return canvas.addComponent<game::HudMenuManager>([&](game::HudMenuManager& h) {
        h.gameOverMenu = *w.end.root;
        h.timer = *w.bar.clock;
        h.levelInfo = *w.bar.levelInfo;
        h.loading = w.loading;
        h.fireWorks = w.fireWorks;
        h.BgSound = *w.sounds.music;
        h.ReverseText = *w.bar.reverseText;
        h.collisionCountText = *w.bar.hits;
        h.hitPanelAnim = *w.bar.hitPanelAnim;
        h.levelNumber = *w.bar.levelNumber;
        h.renderCamera = *w.picture.renderCamera;
        h.mirror = *w.picture.mirror;
        h.resetCar = *w.bar.resetCar;
        h.animResetbtn = *w.bar.animResetbtn;
        h.PauseMenu = *w.pause.root;
        if (w.settings.root) {
            h.SettingMenu = *w.settings.root;
        }
        h.warningMarkerTemplate = warningMarker();
        h.fpsText = *w.bar.fpsText;
        h.hurdleSound = *w.sounds.hurdle;
        h.soundImage = *w.bar.soundImage;
        h.soundSprite = {engine::SpriteLibrary::get("SoundOn"),
                         engine::SpriteLibrary::get("SoundOff")};
        h.noVideoPopup = *w.popups.noVideo.root;
        h.congratsPopup = *w.popups.congrats.root;
        h.goldStore = *w.popups.goldStore.root;
        h.needMoreCoinsPopup = *w.popups.needMoreCoins.root;
        h.coinsAmount = *w.bar.coinsAmount;
        h.customizationBtn = w.bar.customizationButton->owner();
        h.customizationManager = *w.customization.manager;
        h.dashboardGearButton = *w.drive.gear;
    });
}

}  // namespace

LevelHud buildLevelHud(SceneObject& sceneRoot, const LevelHudOptions& options) {
    LevelHud result;
    SceneObject& canvas = SceneObject::create("LevelCanvas", &sceneRoot);
    ui::screenCanvas(canvas, kSortOrder);
    result.canvas = canvas;
    const ui::Clicks clicks{ui::clickSound(canvas)};
    const ui::ComponentSlot<game::HudMenuManager> hud;  // filled last: see addHudManager

    const CockpitParts hoodCockpit = buildHoodCockpit(canvas);
    result.hoodCockpit = hoodCockpit.controller->owner();
    const HudBarParts bar = buildHudBar(canvas, clicks, hud, options.withSettings);
    const DriveControlsParts drive = buildDriveControls(
        bar.root->owner(), clicks, *hoodCockpit.steering->owner().getComponent<RectTransform>());
    result.driveControls = *drive.root;
    result.gearButton = *drive.gearButton;
    const PictureFrameParts picture = buildPictureFrame(bar.root->owner(), sceneRoot);
    result.pictureInPicture = *picture.pictureInPicture;
    if (options.withTimer) {
        // On the canvas, not the clock it writes: the clock the HUD hides (draw-and-play) still
        // counts.
        canvas.addComponent<game::Timer>([&](game::Timer& t) { t.timerLabel = *bar.clockText; });
        result.timer = *bar.clock;
    } else {
        bar.clock->setActive(false);
    }
    // Last in the HUD but for the top bar, so an overlay's backdrop covers every other part of
    // it; the top bar, drawn over nothing, goes last so its buttons stay in reach.
    const TutorialParts tutorial = buildTutorialOverlays(
        bar.root->owner(),
        {.drive = drive.root,
         .gear = drive.gearButton,
         .customize = bar.customizationButton->getComponent<engine::RectTransform>()});
    result.tutorial = *tutorial.manager;
    bar.root->transform().find("TopBar")->setAsLastSibling();

    SceneObject& popupsRoot = ui::stretched("Popups", canvas).owner();
    // First of the popups, so that a notice it raises (more coins, no video) lies over it.
    const CustomizationScreenParts customization = buildCustomizationScreen(popupsRoot, clicks);
    customization.manager->gameController = *hoodCockpit.controller;
    result.customization = *customization.manager;
    wireCustomization(customization, *bar.customizationButton);
    const LevelPopupsParts popups = buildLevelPopups(popupsRoot, clicks, hud);
    LevelSettingsParts settings;
    if (options.withSettings) {
        settings = buildLevelSettings(popupsRoot, clicks, hud, *bar.fpsText);
    }
    const MissionParts mission = buildMissionPanel(canvas, clicks, options);
    const LevelEndParts end = buildLevelEndScreen(canvas, clicks);
    const PauseScreenParts pause = buildPauseScreen(canvas, clicks);
    // Over the briefing, the level end and the pause, whose buttons open them, under the loading.
    popupsRoot.transform().setAsLastSibling();
    SceneObject& loading = buildLoadingOverlay(canvas);
    SceneObject& fireWorks = buildCelebration(sceneRoot);
    result.gameOverMenu = end.manager;
    result.pauseMenu = pause.manager;
    const LevelSounds sounds = buildSounds(sceneRoot, options.withMusic);

    // Every screen over the running level that takes the input holds the level as the pause does.
    for (const ui::PopupParts* popup :
         {&popups.noVideo, &popups.congrats, &popups.goldStore, &popups.needMoreCoins}) {
        popup->root->addComponent<game::ScreenOverLevel>();
    }
    if (settings.root) {
        settings.root->addComponent<game::ScreenOverLevel>();
    }
    customization.root->addComponent<game::ScreenOverLevel>();

    canvas.addComponent<game::LevelScreenKeys>([&](game::LevelScreenKeys& k) {
        k.screens = levelKeyTable(
            {loading, end, pause, settings, customization, popups, mission, bar, tutorial});
    });
    game::HudMenuManager& manager =
        addHudManager(canvas, {bar, drive, picture, popups, settings, customization, end, pause,
                               loading, fireWorks, sounds});
    manager.tutorialManagerSc = *tutorial.manager;
    hud.set(manager);
    result.hud = manager;
    result.resetCarButton = bar.resetCar->getComponent<engine::Button>();
    result.animResetButton = bar.animResetbtn->getComponent<engine::Button>();
    if (settings.sound) {
        syncSoundSwitchOnOpening(*bar.settingsButton, *settings.sound);
    }
    return result;
}

}  // namespace scenes
