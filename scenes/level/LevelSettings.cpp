// scenes/level/LevelSettings.cpp
// The in-level settings popup and its sound switch, kept in step with the HUD.
#include "scenes/level/LevelSettings.h"

#include "engine/audio/AudioListener.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Toggle.h"
#include "game/ui/HudMenuManager.h"

namespace scenes {

using namespace scenes::ui;

namespace {

bool soundIsOn() {
    return engine::AudioListener::volume() > 0.0f;
}

}  // namespace

LevelSettingsParts buildLevelSettings(SceneObject& popups, const Clicks& clicks,
                                      const ComponentSlot<game::HudMenuManager>& hud) {
    LevelSettingsParts parts;
    RectTransform& root = screenLayer("SettingMenu", popups);
    parts.root = &root.owner();
    RectTransform& body = card("Panel", root.owner(), {0.0f, 0.0f}, {760.0f, 560.0f});
    ribbon(body.owner(), 760.0f, "Settings", kBlue, "Settings");
    RectTransform& row =
        placed("Sound", body.owner(), {0.5f, 0.5f}, {0.0f, 20.0f}, {620.0f, 120.0f});
    fill(row, vec4(1, 1, 1, 0.06f), "Panel", 1.2f).raycastTarget = false;
    icon("Icon", row.owner(), "SoundOn", {0.0f, 0.5f}, {26.0f, 0.0f}, 64.0f);
    labelAt("Caption", row.owner(), {0.0f, 0.5f}, {110.0f, 0.0f}, {300.0f, 80.0f}, "Sound",
            {.size = 44.0f, .bold = true, .horizontal = engine::HorizontalAlign::LEFT})
        .owner()
        .getComponent<RectTransform>()
        ->pivot = {0.0f, 0.5f};
    parts.sound = &switchToggle("Toggle", row.owner(), {1.0f, 0.5f}, {-101.0f, 0.0f});
    parts.sound->onValueChanged.add([hud](bool wantOn) {
        game::HudMenuManager* h = hud.get();
        if (h && wantOn != soundIsOn()) {
            h->soundChange();  // keeps the HUD's sound button face in step
        }
    });
    parts.close =
        &textButton("Close", body.owner(), {0.5f, 0.0f}, {0.0f, 56.0f}, {360.0f, 112.0f},
                    {.color = kGreen, .iconSprite = "Check", .caption = "Done", .hint = "Esc"},
                    clicks, hideAction(root.owner()));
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
