// scenes/level/LevelSettings.cpp
// The in-level settings popup: the shared settings card, its sound switch kept in step with the
// HUD's sound button, its frame-counter switch showing the HUD's counter at once, its rows
// reached by the arrow keys or a pad as in the menu.
#include "scenes/level/LevelSettings.h"

#include "engine/audio/AudioListener.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiNavigator.h"
#include "game/ui/HudMenuManager.h"
#include "game/ui/SettingMenuManger.h"
#include "scenes/level/SettingsCard.h"

namespace scenes {

using namespace scenes::ui;

namespace {

bool soundIsOn() {
    return engine::AudioListener::volume() > 0.0f;
}

}  // namespace

LevelSettingsParts buildLevelSettings(SceneObject& popups, const Clicks& clicks,
                                      const ComponentSlot<game::HudMenuManager>& hud,
                                      SceneObject& fpsCounter) {
    LevelSettingsParts parts;
    RectTransform& root = screenLayer("SettingMenu", popups);
    parts.root = &root.owner();
    const SettingsCardParts card =
        buildSettingsCard(root.owner(), clicks, "Esc", hideAction(root.owner()));
    card.manager->fpsCounter = fpsCounter;
    parts.sound = card.sound;
    parts.sound->onValueChanged.add([hud](bool wantOn) {
        game::HudMenuManager* h = hud.get();
        if (h && wantOn != soundIsOn()) {
            h->soundChange();  // keeps the HUD's sound button face in step
        }
    });
    parts.close = card.close;
    // The level's screens keep their own keys; this popup's rows are reached like the menu's.
    root.owner().addComponent<engine::UiNavigator>([&](engine::UiNavigator& n) {
        n.preferred = {engine::Ref<SceneObject>(card.close->owner())};
    });
    root.owner().setActive(false);
    return parts;
}

void syncSoundSwitchOnOpening(Button& settingsButton, engine::Toggle& sound) {
    settingsButton.onClick.add([toggle = engine::Ref<engine::Toggle>(sound)] {
        if (toggle) {
            toggle->setIsOnWithoutNotify(soundIsOn());
        }
    });
}

}  // namespace scenes
