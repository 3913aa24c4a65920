// scenes/level/SettingsCard.cpp
#include "scenes/level/SettingsCard.h"

#include <string>

#include "engine/core/SceneObject.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "game/ui/SensitivityController2.h"
#include "game/ui/SenstivityController.h"
#include "game/ui/SettingMenuManger.h"
#include "platform/vehicle/VehicleSettings.h"
#include "scenes/common/SettingRows.h"

namespace scenes {

using namespace scenes::ui;
using Volume = game::PlayerPreferences::Volume;

namespace {

constexpr float kWidth = 1040.0f;
constexpr float kHeight = 756.0f;
constexpr float kColumn = 490.0f;      // width of a row in either column
// Rows 490 wide centred at 255 reach from 10 to 500 on either side of the middle. That leaves 20
// between the columns and 20 to the card's edge at 520, so width, column and centre have to change
// together.
constexpr float kColumnX = 255.0f;     // centre of a column from the card's centre
constexpr float kRowStep = 96.0f;      // from one row's centre to the next
// Y grows upwards, so rows go down into negative values: four rows lie at -110, -206, -302 and
// -398.
constexpr float kFirstRowY = -110.0f;  // from the card's top
// The steppers stand outside the row grid, 100 below the fourth row. A fifth row at the usual step
// would land on them.
constexpr float kStepperY = -498.0f;
constexpr float kMostCameraSensitivity = 2.0f;  // turns per px dragged, as a share of the usual
constexpr float kLeastCameraSensitivity = 0.2f;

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
    // Kept by reference because the manager gets the warning as an object of its own, separate
    // from the notice around it.
    Text& warning =
        labelAt("HighQualityWarning", notice.owner(), {0.5f, 0.0f}, {0.0f, 30.0f}, {660.0f, 90.0f},
                "High quality looks best and needs a strong graphics card.",
                {.size = 32.0f, .color = kGold});
    // Shut only after its contents are built; from here on the manager holds it as its
    // qualityDialog.
    notice.owner().setActive(false);
    return {&notice.owner(), &warning.owner()};
}

// The column is a sign, -1 for left and 1 for right, and the index counts from 0 at the top:
// rowAt(1, 2) is (255, -302).
vec2 rowAt(float column, int index) {
    return {column * kColumnX, kFirstRowY - kRowStep * static_cast<float>(index)};
}

// Plain pointers that own nothing: the controls belong to the panel's objects, and this struct
// only carries them from building to wiring.
struct Controls {
    engine::Slider* volumes[3] = {};  // by PlayerPreferences::Volume
    engine::Toggle* sound = nullptr;
    engine::Toggle* fullScreen = nullptr;
    engine::Toggle* fps = nullptr;
    StepperParts quality;
    StepperParts layout;
    engine::Slider* steering = nullptr;
    engine::Slider* camera = nullptr;  ///< absent without the camera row
};

Controls buildRows(SceneObject& panel, const Clicks& clicks, bool withCamera) {
    Controls c;
    // The slots 0, 1 and 2 must agree with the values of Volume::MASTER, MUSIC and EFFECTS,
    // because wire() picks the slider by casting the enum.
    c.volumes[0] = &volumeRow(panel, "MasterVolume", "Master", rowAt(-1, 0), kColumn);
    c.volumes[1] = &volumeRow(panel, "MusicVolume", "Music", rowAt(-1, 1), kColumn);
    c.volumes[2] = &volumeRow(panel, "EffectsVolume", "Effects", rowAt(-1, 2), kColumn);
    c.sound = &switchRow(panel, "Sound", "Sound", rowAt(1, 0), kColumn);
    c.fullScreen = &switchRow(panel, "FullScreen", "Full screen", rowAt(1, 1), kColumn);
    c.fps = &switchRow(panel, "ShowFps", "Show FPS", rowAt(1, 2), kColumn);
    c.steering = &volumeRow(panel, "SteeringSensitivity", "Steering", rowAt(-1, 3), kColumn);
    // Raises the lower end of the slider to the least value the vehicle settings name, so it
    // cannot be dragged below that.
    c.steering->minValue = platform::VehicleSettings::kLeastSensitivity;
    // Without this row c.camera stays null, which is what addSensitivities() tests before adding
    // the camera's controller.
    if (withCamera) {
        c.camera = &volumeRow(panel, "CameraSensitivity", "Camera", rowAt(1, 3), kColumn);
        c.camera->minValue = kLeastCameraSensitivity;
        c.camera->maxValue = kMostCameraSensitivity;
    }
    // The steppers sit under the same two column centres but take their place directly, since
    // rowAt() would not give this height.
    c.quality =
        stepperRow(panel, "Quality", "Graphics quality", {-kColumnX, kStepperY}, kColumn, clicks);
    c.layout = stepperRow(panel, "Controls", "On-screen control layout", {kColumnX, kStepperY},
                          kColumn, clicks);
    return c;
}

// Every control but the sound switch reaches the manager through a reference that tests as
// absent once the popup is gone.
void wire(const Controls& c, game::SettingMenuManger& manager) {
    // Each handler below copies this reference and tests it before use, so a late event finds
    // nothing to call instead of a destroyed manager.
    const engine::Ref<game::SettingMenuManger> settings(manager);
    // The slider's new value is dropped: the manager is told only which volume changed, and it
    // holds the sliders itself.
    for (const Volume which : {Volume::MASTER, Volume::MUSIC, Volume::EFFECTS}) {
        c.volumes[static_cast<int>(which)]->onValueChanged.add([settings, which](float) {
            if (settings) {
                settings->ChangeVolume(which);
            }
        });
    }
    // The switch's new state is not passed on here either; the manager has its own reference to
    // this toggle.
    c.fullScreen->onValueChanged.add([settings](bool) {
        if (settings) {
            settings->ToggleFullScreen();
        }
    });
    c.fps->onValueChanged.add([settings](bool) {
        if (settings) {
            settings->ToggleFps();
        }
    });
    // Binds a manager method and a step count into a click handler, so the four arrow buttons
    // share one guarded call. The two methods must keep the same signature, void(int), to fit.
    const auto step = [settings](void (game::SettingMenuManger::*op)(int), int steps) {
        return [settings, op, steps] {
            if (settings) {
                (settings.get()->*op)(steps);
            }
        };
    };
    c.quality.previous->onClick.add(step(&game::SettingMenuManger::StepQuality, -1));
    c.quality.next->onClick.add(step(&game::SettingMenuManger::StepQuality, 1));
    c.layout.previous->onClick.add(step(&game::SettingMenuManger::StepControl, -1));
    c.layout.next->onClick.add(step(&game::SettingMenuManger::StepControl, 1));
}

// The sensitivity sliders' components sit on the popup's root, so they read the profile each
// time the popup opens and save a change as it closes.
void addSensitivities(SceneObject& root, const Controls& c) {
    // The slider is set in the initialiser, as part of adding the component.
    auto& steering = root.addComponent<game::SenstivityController>(
        [&](game::SenstivityController& s) { s.slider = *c.steering; });
    // Unlike the manager's handlers this one passes the value along, so the controller hears each
    // change while the popup is open.
    c.steering->onValueChanged.add(
        [ref = engine::Ref<game::SenstivityController>(steering)](float value) {
            if (ref) {
                ref->OnValueChanged(value);
            }
        });
    // The camera's controller gets its slider but no change handler here.
    if (c.camera) {
        root.addComponent<game::SensitivityController2>(
            [&](game::SensitivityController2& s) { s.slr = *c.camera; });
    }
}

}  // namespace

// The order matters: the rows and the notice come first because the manager takes references to
// them, and wire() comes after because its handlers need the manager.
SettingsCardParts buildSettingsCard(SceneObject& root, const Clicks& clicks, const char* closeHint,
                                    std::function<void()> close, bool withCameraSensitivity) {
    // Lowered by half the ribbon that stands above it, so the whole fits a short window.
    RectTransform& body = card("Panel", root, {0.0f, -45.0f}, {kWidth, kHeight});
    SceneObject& panel = body.owner();
    ribbon(panel, kWidth, "Settings", kBlue, "Settings");
    const Controls c = buildRows(panel, clicks, withCameraSensitivity);
    Button& done =
        textButton("Close", panel, {0.5f, 0.0f}, {0.0f, 30.0f}, {420.0f, 100.0f},
                   {.color = kGreen, .iconSprite = "Check", .caption = "Done", .hint = closeHint},
                   clicks, std::move(close));
    // Made after the rows and the close button, as the last child of the panel, since it has to
    // cover them.
    const QualityNotice notice = qualityNotice(panel);
    // Each pointer is dereferenced here without a test, so buildRows() must have set all of these;
    // the camera slider, the only optional one, is left to addSensitivities().
    auto& manager = root.addComponent<game::SettingMenuManger>([&](game::SettingMenuManger& s) {
        s.qualityDialog = *notice.notice;
        s.highQualityWarning = *notice.highQualityWarning;
        s.qualityName = *c.quality.value;
        s.sliderMasterVolume = *c.volumes[0];
        s.sliderMusicVolume = *c.volumes[1];
        s.sliderEffectsVolume = *c.volumes[2];
        s.toggleFullScreen = *c.fullScreen;
        s.toggleFps = *c.fps;
        s.controlName = *c.layout.value;
    });
    wire(c, manager);
    addSensitivities(root, c);
    // The local structs end here, but the pointers returned lead to components in the scene and
    // stay valid as long as the popup's objects do.
    return {&manager, c.sound, &done};
}

}  // namespace scenes
