// scenes/level/LevelKeys.cpp
// The key rows of every in-level screen, in the order the screens take keys.
#include "scenes/level/LevelKeys.h"

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "game/ui/PauseMenuManager.h"
#include "game/vehicle/BrakeZonesContainer.h"
#include "scenes/level/CustomizationScreen.h"
#include "scenes/level/HudBar.h"
#include "scenes/level/LevelEndScreen.h"
#include "scenes/level/LevelPopups.h"
#include "scenes/level/LevelSettings.h"
#include "scenes/level/MissionPanel.h"
#include "scenes/level/PauseScreen.h"
#include "scenes/level/TutorialOverlays.h"

namespace scenes {

namespace {

using engine::Key;
using engine::PadButton;
using Keys = std::vector<Key>;
using Pads = std::vector<PadButton>;

const Keys kConfirm{Key::ENTER, Key::SPACE};
const Keys kBack{Key::ESCAPE, Key::BACKSPACE};
const Keys kHome{Key::H, Key::BACKSPACE};
const Keys kPause{Key::ESCAPE, Key::P};
const Keys kRetry{Key::R};
const Keys kNone{};
const Pads kPadA{PadButton::A};
const Pads kPadB{PadButton::B};
const Pads kPadX{PadButton::X};
const Pads kPadY{PadButton::Y};
const Pads kPadStart{PadButton::START};
const Pads kPadBack{PadButton::BACK};
const Pads kNoPad{};

}  // namespace

std::vector<game::KeyScreen> levelKeyTable(const LevelKeyScreens& s) {
    const LevelEndParts& end = s.end;
    const PauseScreenParts& pause = s.pause;
    // Each row: keys, pad buttons, the button they press. Within a screen the first row whose
    // button is shown takes the key: Enter is Next after a win and Retry after a loss.
    std::vector<game::KeyScreen> screens{
        {"Loading", s.loading, {}},
        {"SkipUI",
         *end.skipDialog.root,
         {{kConfirm, kPadA, end.skipDialog.yes}, {kBack, kPadB, end.skipDialog.no}}},
        {"RateUsUI",
         *end.rateUs.root,
         {{kConfirm, kPadA, end.rateUs.rate},
          {{Key::N}, kPadY, end.rateUs.never},
          {kBack, kPadB, end.rateUs.close}}},
        {"Reward2xMenu",
         *end.doubled.root,
         {{kConfirm, kPadA, end.doubled.close}, {kBack, kPadB, end.doubled.close}}},
        {"GameOverMenu",
         *end.content,
         {{kConfirm, kPadA, end.win.next},
          {kConfirm, kPadA, end.fail.retry},
          {kRetry, kPadX, end.win.retry},
          {kRetry, kPadX, end.fail.retry},
          {{Key::N}, kNoPad, end.win.next},
          {kHome, kPadB, end.win.home},
          {kHome, kPadB, end.fail.home},
          {{Key::S}, kPadY, end.fail.skip}}},
        // The level-end screen open with its content hidden: the advertisement notice is up.
        {"ViewAdvertisment", *end.root, {}},
        {"PauseAdvert", *pause.advert, {}},
        {"PauseMenu",
         *pause.root,
         {{kConfirm, kPadA, pause.resume},
          {kPause, kPadStart, pause.resume},
          {kNone, kPadB, pause.resume},
          {kRetry, kPadX, pause.retry},
          {kHome, kNoPad, pause.home}}},
    };
    if (s.settings.root) {
        screens.push_back(
            {"SettingMenu",
             *s.settings.root,
             // Enter and pad A press the focused row: the popup's own navigator reads them.
             {{kBack, kPadB, s.settings.close}}});
    }
    const LevelPopupsParts& p = s.popups;
    for (const ui::PopupParts* popup : {&p.noVideo, &p.congrats, &p.goldStore, &p.needMoreCoins}) {
        screens.push_back({popup->root->name(),  // topmost first
                           *popup->root,
                           {{kConfirm, kPadA, popup->primary}, {kBack, kPadB, popup->close}}});
    }
    // Under its own notices (more coins, no video); its navigator presses the focused widget.
    screens.push_back(
        {"CustomizationMenu", *s.customization.root, {{kBack, kPadB, s.customization.close}}});
    // R or the pad's Back restarts the level while driving, as the pause screen's Restart does.
    const game::KeyBinding restart{kRetry, kPadBack, nullptr,
                                   [pause = engine::Ref<game::PauseMenuManager>(pause.manager)] {
                                       if (pause) {
                                           pause->Retry();
                                       }
                                   }};
    // The pause and restart keys work over the mission panel too.
    screens.push_back({"MissionInfo",
                       *s.mission.info,
                       {{{Key::ENTER}, kPadA, s.mission.start},
                        {kPause, kPadStart, s.hud.pauseButton},
                        restart}});
    // The cockpit lesson lifts a button no key stands for on the HUD: Enter or pad A presses it
    // while the lesson shows, so a player on keys or pad gets through it too.
    screens.push_back({"TutorialCustomize",
                       *s.tutorial.overlays[3],
                       {{{Key::ENTER}, kPadA, s.hud.customizationButton},
                        {kPause, kPadStart, s.hud.pauseButton},
                        restart}});
    // B draws the brake zones of the level in play, for the developer laying out a route.
    const game::KeyBinding brakeZones{
        {Key::B}, kNoPad, nullptr, [] {
            for (auto* zones : engine::findObjectsOfType<game::BrakeZonesContainer>()) {
                zones->toggleOverlay();
            }
        }};
    screens.push_back({"Hud",
                       s.hud.root->owner(),
                       {{kPause, kPadStart, s.hud.pauseButton},
                        {{Key::C}, kPadY, s.hud.cameraButton},
                        restart,
                        brakeZones}});
    return screens;
}

}  // namespace scenes
