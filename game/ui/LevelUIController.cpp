// game/ui/LevelUIController.cpp
#include "game/ui/LevelUIController.h"

#include "game/core/MConstants.h"
#include "game/ui/MenuHelpers.h"

namespace game {

namespace {

// Whether the ad facade has a rewarded video loaded; the game has no facade yet, so never.
bool isAdReady() {
    return false;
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
    setLabelShown(levelNoText, false);
    if (!playerData) {
        return;
    }
    const std::int32_t selected = playerData->currentSelectModernLevel;
    const std::int32_t last = playerData->LastUnlockedModernLevel;
    const bool unlocked = levelID <= last;
    const bool isSelected = unlocked && levelID == selected;
    const bool byVideo = !unlocked && levelID == last + 1 && isAdReady();
    setShown(currentImage, isSelected);
    setShown(levelButton, unlocked && !isSelected);
    setLabelShown(levelNoText, unlocked);
    setShown(freeLockedImage, byVideo);
    setShown(lockImage, !unlocked && !byVideo);
}

}  // namespace game
