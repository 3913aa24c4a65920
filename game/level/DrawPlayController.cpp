// game/level/DrawPlayController.cpp
// [SECTION] Lifecycle
// [SECTION] Styles
// [SECTION] Laying the track
// [SECTION] The finished track
#include "game/level/DrawPlayController.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Material.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "game/camera/ChangeCameraTargetSmoothly.h"
#include "game/core/MConstants.h"
#include "game/fx/SnowController.h"
#include "game/level/BarrierSelector.h"
#include "game/level/HudHooks.h"
#include "game/level/OverheadStartSelector.h"
#include "game/level/PlatformPiece.h"
#include "game/level/PropesActivator.h"
#include "game/level/VehicleSpawner.h"
#include "game/vehicle/LevelRoute.h"
#include "platform/camera/FramingCamera.h"

namespace game {

namespace {

// Takes a draw-and-play level from style choice through track laying to the drive. start() places
// the start piece, and its PlatformPiece gives currentPos, the point where the next piece goes.
// The Select methods swap one button panel for the next until the drawing buttons show. Each Spawn
// method goes through spawnPiece(), which asks m_plan first, then places the piece, moves
// currentPos on and counts it; the count reaching maxPieces calls Finish(). endPiece divides the
// phases: pieces can be laid only while it is empty, and StartGame() runs only once it is set.
constexpr float kTurnDegrees = 90.0f;
constexpr float kRefusedHintTime = 2.0f;  // s the refusal hint shows
constexpr float kStraightKmh = 32.0f;     // the autopilot's speeds on the drawn track
constexpr float kTurnKmh = 22.0f;
constexpr float kFinishRunOut = 14.0f;  // m into the finish cell the drive line ends

// An empty reference is skipped, so a scene may leave a panel, camera or button unset.
void setShown(const engine::Ref<engine::SceneObject>& object, bool shown) {
    if (object) {
        object->setActive(shown);
    }
}

void setInteractable(const engine::Ref<engine::SceneObject>& object, bool interactable) {
    if (engine::Button* button = object ? object->getComponent<engine::Button>() : nullptr) {
        button->interactable = interactable;
    }
}

}  // namespace

// [SECTION] Lifecycle

void DrawPlayController::awake() {
    instance = this;
}

void DrawPlayController::onDestroy() {
    // If another controller has since taken over instance, destroying this one must not clear it.
    if (instance == this) {
        instance = nullptr;
    }
}

void DrawPlayController::start() {
    // Returning here leaves m_active false and m_plan empty, which is what turns allows(),
    // spawnPiece() and StartGame() into no-ops.
    if (MConstants::CurrentGameMode != MConstants::GAME_MODES::DRAW_N_PLAY || !startPiece) {
        return;
    }
    m_active = true;
    // Must exist before refreshMoveButtons() below, because allows() refuses every move without a
    // plan.
    m_plan.emplace(maxPieces, groundLowest, groundHighest);
    setShown(rcMobileButton, false);

    engine::SceneObject& start = engine::instantiate(startPiece);
    AllPieces.emplace_back(&start);
    // The start piece becomes the parent of the laid pieces and the frame in which buildRoute()
    // places the drive line.
    mainParent = start;
    auto* road = start.getComponent<PlatformPiece>();
    // A start piece without a PlatformPiece leaves currentPos empty, and then no piece can be
    // laid.
    currentPos = road ? road->nextPiecePos : engine::Ref<engine::SceneObject>();
    if (currentPos) {
        ChangeCameraTarget(*currentPos);
    }
    for (BarrierSelector* selector : start.getComponentsInChildren<BarrierSelector>(true)) {
        StartingBarriers.emplace_back(selector);
    }
    _overheadSelector = start.getComponentInChildren<OverheadStartSelector>(true);
    _roadPiece = road;
    if (engine::Transform* spawn = start.transform().find("CarSpawnPoint")) {
        carSpawnPoint = spawn->owner();
    }

    setShown(barrierVariationButtons, true);
    for (const auto& each : gameplayButtons) {
        setShown(each, false);
    }
    setShown(drivingCamera, false);
    refreshMoveButtons();
}

// [SECTION] Styles

void DrawPlayController::ChangeBarrier(std::int32_t num) {
    currentBarrierNum = num;
    for (const auto& selector : StartingBarriers) {
        if (selector) {
            selector->show(num);
        }
    }
}

void DrawPlayController::SelectBarriers() {
    setShown(barrierVariationButtons, false);
    setShown(overheadVariationButtons, true);
}

void DrawPlayController::ChangeOverhead(std::int32_t num) {
    currentOverheadNum = num;
    if (_overheadSelector) {
        _overheadSelector->show(num);
    }
}

void DrawPlayController::SelectOverhead() {
    setShown(overheadVariationButtons, false);
    setShown(roadVariationButtons, true);
}

void DrawPlayController::ChangeRoadTexture(std::int32_t num) {
    currentRoadNum = num;
    // roadTexture() reads the number stored just above, so that assignment has to come first. A
    // number outside the list sets the material's texture to nullptr.
    if (_roadPiece && _roadPiece->_roadMat) {
        _roadPiece->_roadMat->texture = roadTexture();
    }
}

void DrawPlayController::SelectRoad() {
    setShown(roadVariationButtons, false);
    setShown(drawButtons, true);
}

void DrawPlayController::ShowWeather() {
    if (!drawButtons || !drawButtons->activeSelf()) {
        return;  // only while laying the track
    }
    setShown(drawButtons, false);
    setShown(weatherVariationButtons, true);
}

void DrawPlayController::ChangeWeather(std::int32_t num) {
    // Everything goes off first, so at most one effect stays on. With three effects, 1 shows the
    // second, while -1 or 3 shows none and leaves the weather clear.
    for (const auto& effect : weatherEffects) {
        setShown(effect, false);
    }
    if (num >= 0 && static_cast<std::size_t>(num) < weatherEffects.size()) {
        setShown(weatherEffects[static_cast<std::size_t>(num)], true);
    }
}

void DrawPlayController::SelectWeather() {
    setShown(weatherVariationButtons, false);
    setShown(drawButtons, true);
}

std::shared_ptr<engine::Texture> DrawPlayController::roadTexture() const {
    if (currentRoadNum < 0 ||
        static_cast<std::size_t>(currentRoadNum) >= roadVariationTextures.size()) {
        return nullptr;
    }
    return roadVariationTextures[static_cast<std::size_t>(currentRoadNum)];
}

// [SECTION] Laying the track

bool DrawPlayController::allows(TrackMove move) const {
    // The plan is tested before it is asked, so this is also callable before start(); it answers
    // false then, and again once the finish is placed.
    return m_active && !endPiece && currentPos && m_plan && m_plan->allows(move);
}

void DrawPlayController::SpawnFront() {
    spawnPiece(TrackMove::STRAIGHT, straightPiece);
}

void DrawPlayController::SpawnRight() {
    spawnPiece(TrackMove::RIGHT, rightPiece);
}

void DrawPlayController::SpawnLeft() {
    spawnPiece(TrackMove::LEFT, leftPiece);
}

void DrawPlayController::spawnPiece(TrackMove move, const engine::Template& piece) {
    // The empty template is caught before lay(), so the plan never takes in a piece that cannot be
    // placed.
    if (!m_active || endPiece || !currentPos || !piece) {
        return;
    }
    // The plan decides before anything is instantiated, so a refused move leaves the scene, the
    // count and currentPos unchanged.
    if (!m_plan->lay(move)) {
        setShown(refusedHint, true);
        invoke("HideRefusedHint", kRefusedHintTime, [this] { setShown(refusedHint, false); });
        return;
    }
    // Refers to the old end point's transform, so the new piece has to be placed before currentPos
    // moves on.
    const engine::Transform& at = currentPos->transform();
    engine::SceneObject& placed = engine::instantiate(piece, at.position(), at.rotation());
    // StartGame() finds the laid pieces' bodies by searching under mainParent, so it depends on
    // this parenting.
    placed.transform().setParent(&mainParent->transform());
    AllPieces.emplace_back(&placed);
    auto* road = placed.getComponent<PlatformPiece>();
    currentPos = road ? road->nextPiecePos : engine::Ref<engine::SceneObject>();
    if (currentPos) {
        ChangeCameraTarget(*currentPos);
    }
    if (move != TrackMove::STRAIGHT) {
        SetButtonsRotation(move == TrackMove::RIGHT);
    }
    // Comes after currentPos has advanced, because Finish() places the finish piece there. The
    // buttons are refreshed last, so they see endPiece and go disabled when this was the last
    // piece.
    MaxPiecesCheck();
    refreshMoveButtons();
}

void DrawPlayController::MaxPiecesCheck() {
    if (!m_active || endPiece) {
        return;
    }
    // Counts laid pieces, not the start or the finish. With maxPieces at 8, the eighth piece
    // brings the finish, and AllPieces then holds ten objects.
    ++_maxPiecesCount;
    if (_maxPiecesCount == maxPieces) {
        Finish();
    }
}

void DrawPlayController::ChangeCameraTarget(engine::SceneObject& target) {
    if (ChangeCameraTargetSmoothly* follow = ChangeCameraTargetSmoothly::instance) {
        follow->SetTarget(target);
    }
}

void DrawPlayController::SetButtonsRotation(bool turnedRight) {
    // The angle is added to the current rotation, so this must run once per laid turn. A right and
    // then a left cancel out; two rights leave the arrows turned by 180 degrees.
    const float by = turnedRight ? -kTurnDegrees : kTurnDegrees;
    // The straight button turns too, so each arrow points the way its piece would go on screen.
    for (const auto& button : {straightBtn, rightBtn, leftBtn}) {
        if (button) {
            engine::Transform& t = button->transform();
            t.setLocalRotation(t.localRotation() *
                               glm::angleAxis(glm::radians(by), glm::vec3(0.0f, 0.0f, 1.0f)));
        }
    }
}

void DrawPlayController::refreshMoveButtons() {
    setInteractable(straightBtn, allows(TrackMove::STRAIGHT));
    setInteractable(rightBtn, allows(TrackMove::RIGHT));
    setInteractable(leftBtn, allows(TrackMove::LEFT));
}

// [SECTION] The finished track

void DrawPlayController::Finish() {
    const engine::Transform& at = currentPos->transform();
    engine::SceneObject& finish = engine::instantiate(finishPiece, at.position(), at.rotation());
    // Added before ShowCompletePlatform() hands AllPieces to the framing camera, so that the view
    // takes in the finish as well.
    AllPieces.emplace_back(&finish);
    endPiece = finish;
    buildRoute();
    ShowCompletePlatform();
    if (PropesActivator* props = PropesActivator::instance) {
        props->ActivateProps();
    }
    setShown(drawButtons, false);
    setShown(recreateBtn, true);
    setShown(startGameBtn, true);
}

void DrawPlayController::ShowCompletePlatform() {
    if (!drawCam) {
        return;
    }
    // Both components sit on the same camera object, so the follower is switched off before the
    // framing takes over.
    if (auto* follow = drawCam->getComponent<ChangeCameraTargetSmoothly>()) {
        follow->setEnabled(false);
    }
    if (auto* framing = drawCam->getComponent<platform::FramingCamera>()) {
        framing->targets = AllPieces;
        framing->setEnabled(true);
    }
}

void DrawPlayController::buildRoute() {
    if (!mainParent || !m_plan) {
        return;
    }
    const engine::Transform& frame = mainParent->transform();
    std::vector<RoutePoint> points;
    for (const TrackLinePoint& p : m_plan->driveLine(kStraightKmh, kTurnKmh, kFinishRunOut)) {
        // The plan is flat: its y becomes local z, and the height is that of the start piece. With
        // an unrotated start piece at (10, 0, 5), plan point (3, 14) becomes world point (13, 0,
        // 19). The start piece's scale is not applied.
        const glm::vec3 local(p.position.x, 0.0f, p.position.y);
        points.push_back({frame.position() + frame.rotation() * local, p.speedKmh});
    }
    route =
        mainParent->addComponent<LevelRoute>([&](LevelRoute& r) { r.points = std::move(points); });
}

void DrawPlayController::StartGame() {
    if (!endPiece || !m_active) {
        return;
    }
    setShown(recreateBtn, false);
    setShown(startGameBtn, false);
    setShown(drawCam, false);
    for (const auto& each : gameplayButtons) {
        setShown(each, true);
    }
    setShown(drivingCamera, true);
    // Hidden effects are moved to the driving camera along with the shown one; those without a
    // SnowController are left as they are.
    for (const auto& effect : weatherEffects) {
        if (auto* weather = effect ? effect->getComponent<SnowController>() : nullptr) {
            weather->Camera = drivingCamera;
            weather->RainHeight = drivingRainHeight;
            weather->RainForwardOffset = drivingRainForwardOffset;
        }
    }

    engine::World& world = owner().world();
    if (auto* body = mainParent->getComponent<engine::RigidBody>()) {
        world.destroy(*body);
    }
    // The finish piece was never parented to mainParent, so the search below would not reach its
    // body.
    if (auto* body = endPiece->getComponentInChildren<engine::RigidBody>(true)) {
        world.destroy(*body);
    }
    for (engine::RigidBody* body : mainParent->getComponentsInChildren<engine::RigidBody>(true)) {
        // The start piece's own body was already handed to destroy() above; skipping it keeps it
        // from being destroyed twice.
        if (&body->owner() != mainParent.get()) {
            world.destroy(*body);
        }
    }

    if (VehicleSpawner* spawner = VehicleSpawner::instance) {
        spawner->Spawn();
    }
    if (HudHooks* hud = HudHooks::instance) {
        hud->startDrawnRun();
    }
    setShown(rcMobileButton, true);
}

// Starts over by loading the scene instead of taking pieces back out, so no plan, count or piece
// list is reset here.
void DrawPlayController::ReCreate() {
    if (HudHooks* hud = HudHooks::instance) {
        hud->showLoading();
    }
    engine::SceneManager::instance().loadScene(MConstants::Env_3);
}

}  // namespace game
