// game/ui/HudMenuManager.cpp
// [SECTION] Lifecycle
// [SECTION] Ending a level
// [SECTION] Picture in picture and warnings
// [SECTION] Coins and popups
// [SECTION] Buttons
#include "game/ui/HudMenuManager.h"

#include <cstddef>
#include <string>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/anim/Animation.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/RigidBody.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ads/AdsManager.h"
#include "game/core/MConstants.h"
#include "game/core/PlayerDataController.h"
#include "game/level/Level.h"
#include "game/level/LevelsManager.h"
#include "game/level/NearCollider.h"
#include "game/level/Timer.h"
#include "game/level/VehicleSpawner.h"
#include "game/ui/AdRewardScreens.h"
#include "game/ui/TutorialManagerSc.h"
#include "platform/vehicle/PlayerVehicles.h"
#include "platform/vehicle/VehicleController.h"

namespace game {

namespace {

using Mode = MConstants::GAME_MODES;

// Runs the level scene's HUD. awake publishes the object and resets the shared per-level state,
// start fills in texts from the profile, and the level logic then calls in through HudHooks. A
// level ends in GameOver, called directly or scheduled by GameComplete, which first settles win or
// loss; both also schedule FreezVehicle. Coins and settings live in the PlayerDataController's
// profile, which may be absent, so the methods check for it at each use.
constexpr float kVehicleSettingsDelay = 0.1f;  // s of scaled time after the scene starts
constexpr float kFreezeDelay = 1.0f;           // s of scaled time
constexpr float kGameOverDelay = 2.0f;         // s of scaled time after completion
constexpr float kDrawAndPlayGameOverDelay = 1.0f;
constexpr float kResetCarBrakeTorque = 50000.0f;  // N·m: the amusement car stands still unpushed
constexpr std::int32_t kFpsSwitchTaps = 20;       // taps that still do nothing

// Points into the controller's own data, so the result is fetched anew for each use and not kept;
// null while there is no controller.
PlayerDataSerializeable* profile() {
    auto* owner = PlayerDataController::Instance;
    return owner ? &owner->playerData : nullptr;
}

// An unset reference is skipped, so a scene can leave out objects it has no use for.
void setShown(const engine::Ref<engine::SceneObject>& object, bool shown) {
    if (object) {
        object->setActive(shown);
    }
}

}  // namespace

// [SECTION] Lifecycle

void HudMenuManager::awake() {
    instance = this;
    HudHooks::instance = this;
    AdRewardScreens::publish();
    // These are statics and outlive the scene: without the reset, a new level would begin with the
    // last one's game-over flag and hit count.
    MConstants::isGameOver = false;
    MConstants::allowCollision = true;
    MConstants::collisionCount = 0;
    if (collisionCountText) {
        // No hit has been taken yet, so the full limit is what is left; showHitsLeft overwrites it
        // later.
        collisionCountText->text = std::to_string(MConstants::maxCollisions);
    }
    if (MConstants::CurrentGameMode == Mode::DRAW_N_PLAY) {
        setShown(timer, false);
        setShown(levelInfo, false);
    }
    if (soundImage && soundSprite[0] && soundSprite[1]) {
        // The player's own choice holds from the first frame; without a profile, sound is on.
        const PlayerDataSerializeable* data = profile();
        const bool soundOn = !data || data->isSoundOn;
        // Sprite and volume must change together, because soundChange later reads the on/off state
        // back from the sprite.
        soundImage->sprite = soundSprite[soundOn ? 0 : 1];
        engine::AudioListener::setVolume(soundOn ? 1.0f : 0.0f);
    }
    setShown(customizationBtn, true);
}

void HudMenuManager::start() {
    invoke("SetVehicleSettings", kVehicleSettingsDelay, [this] { SetVehicleSettings(); });
    setCoins();
    if (levelNumber) {
        levelNumber->text = "Level " + std::to_string(MConstants::CurrentLevelNumber);
    }
    // The level-start analytics events wait for the analytics forwarder.
    PlayerDataSerializeable* data = profile();
    if (fpsText && data) {
        // Without a profile the display keeps the state the scene gave it, whereas the hit panel
        // below is then hidden.
        fpsText->setActive(data->isFpsOn);
    }
    if (hitPanelAnim) {
        hitPanelAnim->owner().setActive(data && data->AllowDoubleHit);
    }
}

void HudMenuManager::onDestroy() {
    // The pointer is cleared only if it still names this object, so a HUD destroyed after its
    // successor awoke does not wipe out the successor's entry.
    if (instance == this) {
        instance = nullptr;
    }
    if (HudHooks::instance == this) {
        HudHooks::instance = nullptr;
    }
}

void HudMenuManager::onApplicationPause(bool paused) {
    // Asks on the way back only; going into the background does nothing here.
    if (!paused) {
        askForAppOpen();
    }
}

void HudMenuManager::SetVehicleSettings() {
    // The button and the brake go together: with no reset button in the scene, the car's brake is
    // left alone too.
    if (MConstants::CurrentGameMode != Mode::AMUSEMENTPARKING || !resetCar) {
        return;
    }
    resetCar->setActive(true);
    if (auto* spawner = VehicleSpawner::instance; spawner && spawner->playerCar) {
        spawner->playerCar->brakeTorque = kResetCarBrakeTorque;
    }
}

// [SECTION] Ending a level

void HudMenuManager::GameOver() {
    MConstants::isGameOver = true;
    // The end screen reads the hits and the loss cause as it opens, so both must be final before
    // this line.
    setShown(gameOverMenu, true);
    invoke("FreezVehicle", kFreezeDelay, [this] { FreezVehicle(); });
}

void HudMenuManager::GameComplete() {
    if (Timer* clock = Timer::Instance) {
        clock->stop();  // the goal is reached now, whatever the delays before the end screen
    }
    if (MConstants::CurrentGameMode == Mode::DRAW_N_PLAY) {
        // A finished drawn run is a win outright; the reverse rule below is not applied to it.
        MConstants::isPlayerWin = true;
        invoke("GameOver", kDrawAndPlayGameOverDelay, [this] { GameOver(); });
    } else {
        bool reverse = false;
        if (auto* levels = LevelsManager::instance) {
            // Level numbers start at 1 and the list at 0, so level 5 is entry 4. A number of 0
            // would wrap to a huge index, but the range tests come before the access. A level not
            // found counts as not reversed, hence a win.
            const auto index = static_cast<std::size_t>(MConstants::CurrentLevelNumber - 1);
            if (MConstants::CurrentLevelNumber >= 1 && index < levels->Levels.size() &&
                levels->Levels[index]) {
                reverse = levels->Levels[index]->isReversLevel;
            }
        }
        MConstants::isPlayerWin = !reverse;  // parking forwards in a reverse level is no win
        if (reverse) {
            // Noted before the delayed GameOver opens the end screen, which turns the cause into
            // its message.
            m_lossCause = LossCause::NOT_REVERSED;
        }
    }
    setShown(fireWorks, true);
    invoke("FreezVehicle", kFreezeDelay, [this] { FreezVehicle(); });
    invoke("GameOver", kGameOverDelay, [this] { GameOver(); });
    // The engine stops at once, but the body stays under physics until FreezVehicle runs a second
    // later, so the car can still roll in between.
    if (auto* vehicle = platform::PlayerVehicles::active()) {
        vehicle->stopEngine();
    }
}

// Can run more than once per level, since GameOver and GameComplete both schedule it; a repeat
// only sets the same state again. The music stops even when no player object is found.
void HudMenuManager::FreezVehicle() {
    engine::SceneObject* player = engine::SceneObject::findWithTag("PlayerMain");
    if (BgSound) {
        BgSound->stop();
    }
    if (player) {
        if (auto* body = player->getComponent<engine::RigidBody>()) {
            body->isKinematic = true;  // physics no longer moves the car behind the end screen
        }
    }
}

// [SECTION] Picture in picture and warnings

void HudMenuManager::ShowWarning(engine::Transform& target) {
    if (!warningMarkerTemplate) {
        engine::Log::warn("HudMenuManager: no warning marker template");
        return;
    }
    // These are raw quaternion components, not angles: their length is about 127.3, so normalizing
    // gives (0.707, 0, 0.707, 0), a quarter turn about the y axis.
    const glm::quat turn = glm::normalize(glm::quat(90.0f, 0.0f, 90.0f, 0.0f));  // w, x, y, z
    engine::SceneObject& marker = engine::World::current().instantiate(
        warningMarkerTemplate, target.position() + glm::vec3(0.0f, 1.0f, 0.0f), turn);
    marker.transform().setParent(&target, true);
    // The second unit of height, on top of the one in the spawn position: a target at height 0.5
    // gets its marker at 2.5. World space keeps the step vertical when the target is tilted.
    marker.transform().translate(glm::vec3(0.0f, 1.0f, 0.0f), engine::Space::WORLD);
}

void HudMenuManager::ShowRenderCamera(float rearSale) {
    if (renderCamera && !renderCamera->activeInHierarchy()) {
        renderCamera->setActive(true);
    }
    if (mirror) {
        // Set on every call, even with the camera already on, so a change of view can flip the
        // picture: 1 leaves it as it is, -1 swaps left and right.
        mirror->transform().setLocalScale(glm::vec3(rearSale, 1.0f, 1.0f));
    }
}

void HudMenuManager::HideRenderCamera() {
    if (renderCamera && renderCamera->activeInHierarchy()) {
        renderCamera->setActive(false);
    }
}

void HudMenuManager::warnOfHit(engine::Transform& hurdle) {
    if (hurdleSound) {
        // After an earlier hit the source is still enabled, and enabling it again would change
        // nothing; switching it off first makes the later switch a fresh start.
        hurdleSound->setEnabled(false);
    }
    ShowWarning(hurdle);
    if (hurdleSound) {
        hurdleSound->setEnabled(true);
    }
}

void HudMenuManager::showHitsLeft(std::int32_t hitsLeft) {
    if (collisionCountText) {
        collisionCountText->text = std::to_string(hitsLeft);
    }
}

void HudMenuManager::zoomHitPanel() {
    if (hitPanelAnim) {
        hitPanelAnim->play("zoom");
    }
}

void HudMenuManager::showReverseHint(bool shown) {
    setShown(ReverseText, shown);
}

void HudMenuManager::registerNearCollider(NearCollider& sensor) {
    nearCollider = &sensor;
}

// [SECTION] Coins and popups

void HudMenuManager::setCoins() {
    PlayerDataSerializeable* data = profile();
    if (coinsAmount && data) {
        coinsAmount->text = std::to_string(data->PlayerGold);
    }
}

void HudMenuManager::RewardCoins(std::int32_t desiredNumber) {
    if (auto* owner = PlayerDataController::Instance) {
        // Saved at once, so the reward does not depend on a later save. The amount is added as
        // given, and the text is refreshed afterwards to show the new sum.
        owner->playerData.PlayerGold += desiredNumber;
        owner->Save();
    }
    setCoins();
}

void HudMenuManager::showCongratsPopup() {
    setShown(congratsPopup, true);
}

void HudMenuManager::showNeedMoreCoinsPopup() {
    setShown(needMoreCoinsPopup, true);
}

void HudMenuManager::showNoVideoPopup() {
    setShown(noVideoPopup, true);
}

void HudMenuManager::showRewardedForCoins() {
    const AdsManager* ads = AdsManager::instance;
    // A missing ads manager is treated like a video that is not ready: the player gets the popup
    // instead of a button that does nothing.
    if (!ads || !ads->isAdReady()) {
        showNoVideoPopup();
        return;
    }
    askForRewardedVideo();  // no purpose: the congratulations popup pays as it closes
}

void HudMenuManager::showGoldStorePopup() {
    setShown(goldStore, true);
}

// [SECTION] Buttons

void HudMenuManager::PauseGame() {
    setShown(PauseMenu, true);
}

void HudMenuManager::GameSetting() {
    setShown(SettingMenu, true);
}

void HudMenuManager::soundChange() {
    if (!soundImage) {
        return;
    }
    // The sprite itself is the state, with no separate flag. Anything other than the "on" sprite
    // counts as off, so the next tap turns the sound on.
    if (soundImage->sprite == soundSprite[0]) {
        soundImage->sprite = soundSprite[1];
        engine::AudioListener::setVolume(0.0f);
    } else {
        soundImage->sprite = soundSprite[0];
        engine::AudioListener::setVolume(1.0f);
    }
}

void HudMenuManager::hideCustomizationButton() {
    setShown(customizationBtn, false);
}

void HudMenuManager::showLoading() {
    setShown(loading, true);
}

void HudMenuManager::showAnimatedResetButton() {
    setShown(resetCar, false);
    setShown(animResetbtn, true);
}

void HudMenuManager::openCustomization() {
    // Only the CUSTOMIZE step is ended; at any other step the button leaves the tutorial as it is.
    if (tutorialManagerSc && tutorialManagerSc->currentTutorialState == TutorialState::CUSTOMIZE) {
        tutorialManagerSc->SetSate(TutorialState::NONE);
    }
}

void HudMenuManager::OnTestFpsEnable() {
    ++clickCount;
    engine::Log::debug(" Click " + std::to_string(clickCount));
    // The count is raised before this test, so taps 1 to 20 stop here and the 21st switches the
    // display on. The count belongs to this component, so a new HUD starts from 0.
    if (clickCount <= kFpsSwitchTaps) {
        return;
    }
    if (auto* owner = PlayerDataController::Instance) {
        owner->playerData.isFpsOn = true;
        owner->Save();
        setShown(fpsText, true);
    }
}

}  // namespace game
