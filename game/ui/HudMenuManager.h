// game/ui/HudMenuManager.h
// The in-level hub: resets the per-level game state when the level scene starts, shows the
// level, coin balance and remaining hits, hosts the in-level popups, and is the one place
// through which the level logic ends a level (GameOver, GameComplete): it implements HudHooks,
// the part of it the level code sees.
#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Template.h"
#include "game/level/HudHooks.h"

namespace engine {
class Animation;
class AudioSource;
class Image;
class Text;
class Transform;
struct Sprite;
}  // namespace engine

namespace game {

class CustomizationManager;
class DashboardGearButton;
class NearCollider;
class TutorialManagerSc;

class HudMenuManager final : public engine::Component, public HudHooks {
public:
    /// The HUD of the current level scene; set in awake, cleared in onDestroy (as is
    /// HudHooks::instance, through which the level logic reaches it).
    static inline HudMenuManager* instance = nullptr;
    /// The steering sensitivity last set by the sensitivity control.
    static inline float sensitivity = 1.0f;

    // [SECTION] Scene settings
    engine::Ref<engine::SceneObject> gameOverMenu;  ///< the level-end screen; activating opens it
    engine::Ref<engine::SceneObject> timer;
    engine::Ref<engine::SceneObject> levelInfo;
    engine::Ref<engine::SceneObject> loading;       ///< shown before a scene load
    engine::Ref<engine::SceneObject> blackImage;    ///< hidden by the finish step
    engine::Ref<engine::SceneObject> fireWorks;     ///< optional celebration at completion
    engine::Ref<engine::AudioSource> BgSound;       ///< level music
    engine::Ref<engine::SceneObject> ReverseText;   ///< reverse-parking hint
    engine::Ref<engine::Text> collisionCountText;   ///< remaining hits
    engine::Ref<engine::Animation> hitPanelAnim;    ///< plays "zoom" on each hit
    bool startFuelBar = false;                      ///< set by draw-and-play; not read here
    engine::Ref<engine::Text> levelNumber;          ///< "Level N"
    engine::Ref<engine::SceneObject> renderCamera;  ///< picture-in-picture view
    engine::Ref<engine::SceneObject> mirror;        ///< optional: its x scale mirrors the picture
    engine::Ref<engine::SceneObject> resetCar;      ///< optional reset button (amusement parking)
    engine::Ref<engine::SceneObject> animResetbtn;  ///< its animated variant
    engine::Ref<engine::SceneObject> PauseMenu;
    engine::Ref<engine::SceneObject> SettingMenu;
    engine::Template warningMarkerTemplate;        ///< spawned above a hurdle that was hit
    engine::Ref<engine::SceneObject> fpsText;      ///< optional frames-per-second display
    engine::Ref<NearCollider> nearCollider;        ///< registered by the proximity sensor; not read
    engine::Ref<engine::AudioSource> hurdleSound;  ///< hit sound, plays when enabled
    engine::Ref<engine::Image> soundImage;         ///< optional sound button face
    std::array<std::shared_ptr<const engine::Sprite>, 2> soundSprite;  ///< [0] on, [1] off
    engine::Ref<engine::SceneObject> noVideoPopup;
    engine::Ref<engine::SceneObject> congratsPopup;
    engine::Ref<engine::SceneObject> goldStore;
    engine::Ref<engine::SceneObject> needMoreCoinsPopup;
    engine::Ref<engine::Text> coinsAmount;                   ///< optional coin balance
    engine::Ref<engine::SceneObject> customizationBtn;       ///< optional
    engine::Ref<CustomizationManager> customizationManager;  ///< the cockpit customization
    engine::Ref<TutorialManagerSc> tutorialManagerSc;        ///< optional: the level's tutorial
    /// The dashboard's drive/reverse button; GearChanger switches it to drive at the start.
    engine::Ref<DashboardGearButton> dashboardGearButton;
    std::int32_t clickCount = 0;  ///< taps on the hidden frames-per-second switch

    // [SECTION] Operations
    /// Ends the level; the caller has set MConstants.isPlayerWin.
    void GameOver() override;
    /// Decides win or loss (a reverse level is a loss), then ends the level 2 s later.
    void GameComplete() override;
    void noteLossCause(LossCause cause) override { m_lossCause = cause; }
    /// Why this level was lost, as noted by the logic that lost it; NONE after a win.
    LossCause lossCause() const { return m_lossCause; }
    void FreezVehicle();
    /// Spawns a warning marker two units above `target` and parents it there.
    void ShowWarning(engine::Transform& target);
    void SetVehicleSettings();
    void setCoins();
    void RewardCoins(std::int32_t desiredNumber);
    void ShowRenderCamera(float rearSale) override;
    void HideRenderCamera() override;
    /// Replays the hit sound (it plays when enabled) around a warning marker above `hurdle`.
    void warnOfHit(engine::Transform& hurdle) override;
    void showHitsLeft(std::int32_t hitsLeft) override;
    void zoomHitPanel() override;
    void hideCustomizationButton() override;
    void showLoading() override;
    void startDrawnRun() override { startFuelBar = true; }
    void showAnimatedResetButton() override;
    void showReverseHint(bool shown) override;
    void registerNearCollider(NearCollider& sensor) override;
    void showCongratsPopup();
    void showNeedMoreCoinsPopup();
    void showNoVideoPopup();
    void showRewardedForCoins();
    void showGoldStorePopup();
    void PauseGame();
    void GameSetting();
    void soundChange();
    /// The customization button: ends the tutorial's CUSTOMIZE step.
    void openCustomization();
    void OnTestFpsEnable();

private:
    void awake() override;
    void start() override;
    void onDestroy() override;
    void onApplicationPause(bool paused) override;

    LossCause m_lossCause = LossCause::NONE;
};

}  // namespace game
