// game/level/HudHooks.h
// What the level logic asks of the in-level HUD: to end the level, to show or hide the
// picture-in-picture view, to warn of a hit, and to switch the few buttons and hints a level
// drives. The HUD (HudMenuManager) implements it, so the level code does not depend on the HUD.
#pragma once

#include <cstdint>

namespace engine {
class Transform;
}

namespace game {

class NearCollider;

/// Why a level was lost, for the level-end screen to say.
enum class LossCause {
    NONE,
    TIME_UP,
    TOO_MANY_HITS,
    CARGO_FELL,
    WRONG_WAY,
    NOT_REVERSED,
    OUTRACED,  ///< a computer car finished the race first
    CAUGHT,    ///< a chasing computer car caught the player
};

class HudHooks {
public:
    /// The HUD of the current level scene; the HUD sets it in awake and clears it in onDestroy.
    static inline HudHooks* instance = nullptr;

    /// Ends the level; the caller has set MConstants.isPlayerWin.
    virtual void GameOver() = 0;
    /// Why the level is being lost; called just before GameOver() by the logic that loses it.
    virtual void noteLossCause(LossCause cause) = 0;
    /// Decides win or loss, then ends the level a little later.
    virtual void GameComplete() = 0;
    /// Shows the picture-in-picture view; `rearSale` is its x scale (negative: mirrored).
    virtual void ShowRenderCamera(float rearSale) = 0;
    virtual void HideRenderCamera() = 0;

    /// A hurdle was hit: the hit sound plays again and a warning marker rises above `hurdle`.
    virtual void warnOfHit(engine::Transform& hurdle) = 0;
    /// Shows how many more hits the player may take.
    virtual void showHitsLeft(std::int32_t hitsLeft) = 0;
    /// Plays the hit panel's zoom, if the HUD has the panel.
    virtual void zoomHitPanel() = 0;
    /// Hides the customization button, if the HUD has one.
    virtual void hideCustomizationButton() = 0;
    /// The plain reset button gives way to its animated variant.
    virtual void showAnimatedResetButton() = 0;
    /// Shows or hides the reverse-parking hint.
    virtual void showReverseHint(bool shown) = 0;
    /// The level's proximity sensor makes itself known.
    virtual void registerNearCollider(NearCollider& sensor) = 0;
    /// Shows the loading overlay, before a scene load.
    virtual void showLoading() = 0;
    /// A drawn track's run begins: sets the HUD's startFuelBar.
    virtual void startDrawnRun() = 0;

protected:
    ~HudHooks() = default;  // never deleted through this interface
};

}  // namespace game
