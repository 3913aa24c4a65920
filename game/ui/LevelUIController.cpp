// game/ui/LevelUIController.cpp
#include "game/ui/LevelUIController.h"

#include "game/ads/AdsManager.h"
#include "game/core/MConstants.h"
#include "game/ui/MenuHelpers.h"

namespace game {

namespace {

// Asked at the refresh: a video that finishes loading later changes nothing until the next one.
bool isAdReady() {
    const AdsManager* ads = AdsManager::instance;
    return ads && ads->isAdReady();
}

void setLabelShown(const engine::Ref<engine::Text>& label, bool shown) {
    if (label) {
        label->owner().setActive(shown);
    }
}

}  // namespace

void LevelUIController::onEnable() {
    playerData = liveProfile();
    setLabel(levelNoText, levelID);
    RefreshState();
}

void LevelUIController::RefreshState() {
    playerData = liveProfile();
    MConstants::CurrentGameMode = MConstants::GAME_MODES::AMU;
    // Hidden before the profile check, so without a profile the number disappears while the images
    // keep their last state.
    setLabelShown(levelNoText, false);
    if (!playerData) {
        return;
    }
    const std::int32_t selected = playerData->currentSelectModernLevel;
    const std::int32_t last = playerData->LastUnlockedModernLevel;
    // Exactly one of the four images ends up shown. With last = 7 and selected = 3, button 3 is
    // the current one, 7 a plain button, 8 the video offer if an ad is ready and otherwise a lock,
    // and 9 a lock.
    const bool unlocked = levelID <= last;
    const bool isSelected = unlocked && levelID == selected;
    // The ad check comes last, so only the button right after the last unlocked level asks for it.
    const bool byVideo = !unlocked && levelID == last + 1 && isAdReady();
    setShown(currentImage, isSelected);
    setShown(levelButton, unlocked && !isSelected);
    setLabelShown(levelNoText, unlocked);
    setShown(freeLockedImage, byVideo);
    setShown(lockImage, !unlocked && !byVideo);
}

}  // namespace game
