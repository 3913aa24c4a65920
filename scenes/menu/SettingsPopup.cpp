// scenes/menu/SettingsPopup.cpp
// Builds the settings popup, "Popups/SETTING_MENU": the sound and quality switches, done, and
// the notice shown over the rows while the graphics quality changes.
#include <string>

#include "engine/core/SceneObject.h"
#include "engine/ui/Toggle.h"
#include "game/ui/SettingMenuManger.h"
#include "scenes/menu/PopupList.h"

namespace scenes::menu {

using namespace scenes::ui;
using game::SubMenuNames;

namespace {

constexpr float kWidth = 820.0f;

engine::Toggle& settingRow(SceneObject& card, const char* name, const char* sprite,
                           const std::string& caption, float y) {
    RectTransform& row = placed(name, card, {0.5f, 1.0f}, {0.0f, y}, {680.0f, 120.0f});
    fill(row, vec4(1.0f, 1.0f, 1.0f, 0.06f), "Panel", 1.2f).raycastTarget = false;
    icon("Icon", row.owner(), sprite, {0.0f, 0.5f}, {26.0f, 0.0f}, 64.0f);
    RectTransform& text =
        placed("Caption", row.owner(), {0.0f, 0.5f}, {110.0f, 0.0f}, {360.0f, 80.0f});
    write(text, caption,
          {.size = 42.0f, .bold = true, .horizontal = engine::HorizontalAlign::LEFT});
    return switchToggle("Toggle", row.owner(), {1.0f, 0.5f}, {-26.0f, 0.0f});
}

struct QualityNotice {
    SceneObject* notice = nullptr;
    SceneObject* highQualityWarning = nullptr;
};

// The notice while the quality changes, over the rows; shut until then.
QualityNotice qualityNotice(SceneObject& body) {
    RectTransform& notice =
        placed("QualityNotice", body, {0.5f, 0.5f}, {0.0f, 20.0f}, {720.0f, 360.0f});
    fill(notice, kInk, "Panel", 0.8f);  // holds presses off the rows below
    icon("Icon", notice.owner(), "Clock", {0.5f, 1.0f}, {0.0f, -30.0f}, 90.0f, kGold);
    labelAt("Text", notice.owner(), {0.5f, 0.5f}, {0.0f, -20.0f}, {660.0f, 70.0f},
            "Changing the graphics quality...", {.size = 38.0f, .color = kWhite, .bold = true});
    Text& warning =
        labelAt("HighQualityWarning", notice.owner(), {0.5f, 0.0f}, {0.0f, 30.0f}, {660.0f, 90.0f},
                "High quality looks best and needs a strong graphics card.",
                {.size = 32.0f, .color = kGold});
    notice.owner().setActive(false);
    return {&notice.owner(), &warning.owner()};
}

}  // namespace

void addSettingsPopup(PopupList& list) {
    const MenuContext& menu = list.menu();
    RectTransform& root = screenLayer(popupName(SubMenuNames::SETTING_MENU), list.parent());
    RectTransform& body = card("Panel", root.owner(), {0.0f, 0.0f}, {kWidth, 620.0f});
    ribbon(body.owner(), kWidth, "Settings", kBlue, "Settings");
    engine::Toggle& sound = settingRow(body.owner(), "Sound", "SoundOn", "Sound", -130.0f);
    engine::Toggle& quality = settingRow(body.owner(), "Quality", "Star", "High quality", -270.0f);
    Button& done =
        textButton("Close", body.owner(), {0.5f, 0.0f}, {0.0f, 56.0f}, {420.0f, 112.0f},
                   {.color = kGreen, .iconSprite = "Check", .caption = "Done", .hint = "Enter"},
                   menu.clicks, list.closer());
    const QualityNotice notice = qualityNotice(body.owner());

    auto& manager =
        root.owner().addComponent<game::SettingMenuManger>([&](game::SettingMenuManger& s) {
            s.toggleSound = sound;
            s.toggleQuality = quality;
            s.qualityDialog = *notice.notice;
            s.highQualityWarning = *notice.highQualityWarning;
        });
    const engine::Ref<game::SettingMenuManger> settings(manager);
    sound.onValueChanged.add([settings](bool) {
        if (settings) {
            settings->ToggleSound();
        }
    });
    quality.onValueChanged.add([settings](bool) {
        if (settings) {
            settings->ToggleQuality();
        }
    });
    root.owner().setActive(false);
    list.put(SubMenuNames::SETTING_MENU, root.owner(), done.owner());
    list.parts().sound = sound;
}

}  // namespace scenes::menu
