// game/level/DrawPlayController.h
// Draw-and-play: the player picks the barrier, overhead and road styles (and a weather), lays a
// track piece by piece (straight, right turn, left turn) from the start piece until the finish
// comes by itself after `maxPieces`, then drives it. A move whose piece would run into the track
// or off the ground, or leave no room for the pieces still to come, is refused: its button looks
// disabled and pressing it anyway shows `refusedHint`. Outside mode DRAW_N_PLAY it does nothing.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Template.h"
#include "game/level/TrackPlan.h"

namespace engine {
class Texture;
}
namespace platform {
class FramingCamera;
}

namespace game {

class BarrierSelector;
class LevelRoute;
class OverheadStartSelector;
class PlatformPiece;

class DrawPlayController final : public engine::Component {
public:
    /// The scene's controller; set in awake, cleared in onDestroy.
    static inline DrawPlayController* instance = nullptr;

    // [SECTION] Scene settings
    std::int32_t maxPieces = 8;
    engine::Ref<engine::SceneObject> carSpawnPoint;  ///< on the start piece, set as it is laid
    /// The building camera: a ChangeCameraTargetSmoothly and a platform::FramingCamera.
    engine::Ref<engine::SceneObject> drawCam;
    engine::Template startPiece, straightPiece, rightPiece, leftPiece, finishPiece;
    /// The piece buttons; all three turn with the track's heading, so each arrow points the way
    /// its piece would run on screen.
    engine::Ref<engine::SceneObject> straightBtn, rightBtn, leftBtn;
    engine::Ref<engine::SceneObject> startGameBtn, recreateBtn;
    engine::Ref<engine::SceneObject> barrierVariationButtons, overheadVariationButtons,
        roadVariationButtons, weatherVariationButtons, drawButtons;
    std::vector<engine::Ref<engine::SceneObject>> gameplayButtons;
    std::vector<std::shared_ptr<engine::Texture>> roadVariationTextures;
    /// Each with a SnowController following `drawCam` while building, `drivingCamera` after.
    std::vector<engine::Ref<engine::SceneObject>> weatherEffects;
    float drivingRainHeight = 8.0f;         ///< m the weather stands above the driving camera
    float drivingRainForwardOffset = 8.0f;  ///< m ahead of it
    engine::Ref<engine::SceneObject> rcMobileButton;  ///< the on-screen driving controls
    engine::Ref<engine::SceneObject> drivingCamera;
    engine::Ref<engine::SceneObject> refusedHint;  ///< shown a moment when a move is refused
    /// The ground's cells the track may cover, the start piece in cell (0, 0).
    TrackCell groundLowest{-5, -3};
    TrackCell groundHighest{5, 7};

    // [SECTION] State
    std::int32_t currentBarrierNum = 0;
    std::int32_t currentOverheadNum = 0;
    std::int32_t currentRoadNum = 0;
    engine::Ref<engine::SceneObject> mainParent;
    engine::Ref<engine::SceneObject> currentPos;
    engine::Ref<engine::SceneObject> endPiece;
    std::int32_t _maxPiecesCount = 0;
    std::vector<engine::Ref<engine::SceneObject>> AllPieces;
    std::vector<engine::Ref<BarrierSelector>> StartingBarriers;
    engine::Ref<OverheadStartSelector> _overheadSelector;
    engine::Ref<PlatformPiece> _roadPiece;
    /// The drive line through the finished track, for the autopilot; set by Finish().
    engine::Ref<LevelRoute> route;

    // [SECTION] Button operations
    void ChangeBarrier(std::int32_t num);
    void SelectBarriers();
    void ChangeOverhead(std::int32_t num);
    void SelectOverhead();
    void ChangeRoadTexture(std::int32_t num);
    void SelectRoad();
    /// Opens the weather panel from the placing step.
    void ShowWeather();
    void ChangeWeather(std::int32_t num);
    void SelectWeather();
    void SpawnFront();
    void SpawnRight();
    void SpawnLeft();
    void MaxPiecesCheck();
    void StartGame();
    void ReCreate();

    // [SECTION] What others read
    /// Whether a move's piece may be laid now.
    bool allows(TrackMove move) const;
    const std::optional<TrackPlan>& plan() const { return m_plan; }
    /// The chosen road texture, or none.
    std::shared_ptr<engine::Texture> roadTexture() const;

private:
    void awake() override;
    void start() override;
    void onDestroy() override;

    void ChangeCameraTarget(engine::SceneObject& target);
    void SetButtonsRotation(bool turnedRight);
    void Finish();
    void ShowCompletePlatform();
    void spawnPiece(TrackMove move, const engine::Template& piece);
    void refreshMoveButtons();
    void buildRoute();

    std::optional<TrackPlan> m_plan;
    bool m_active = false;  // DRAW_N_PLAY, started
};

}  // namespace game
