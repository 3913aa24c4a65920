// game/ui/LevelSelectionMenuManager.h
// The level selection screen of the AMU mode: numbered level buttons in pages, the page of the
// selected level shown on opening, page arrows, a click that starts an unlocked level or asks
// for a rewarded video to unlock the next one.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace game {

class LevelUIController;
struct PlayerDataSerializeable;

class LevelSelectionMenuManager final : public engine::Component {
public:
    /// The screen of the menu scene; the ad facade pays the level unlock through it. Set in
    /// awake, cleared in onDestroy.
    static inline LevelSelectionMenuManager* Instance = nullptr;

    PlayerDataSerializeable* playerData = nullptr;               ///< taken when enabled
    std::vector<engine::Ref<LevelUIController>> levelsList;      ///< every level button
    std::vector<engine::Ref<engine::SceneObject>> levelsParent;  ///< the pages, page 0 first
    engine::Ref<engine::SceneObject> Leftbutton;
    engine::Ref<engine::SceneObject> Rightbutton;
    std::int32_t currentPage = 0;  ///< zero-based
    bool isAdShown = false;

    /// The zero-based page that holds `level` with `perPage` levels a page: levels 1 to perPage
    /// on page 0, and so on. `perPage` must be positive.
    static std::int32_t pageOfLevel(std::int32_t level, std::int32_t perPage);

    void onLevelClick(LevelUIController& LUIControllr);
    /// Asks for the rewarded video that unlocks the next level.
    void UnlockLevelButtonClik();
    /// The video succeeded: the next level of the current mode unlocks; nothing starts.
    void UnlockLevel();
    /// Starts the selected level through the main menu.
    void SelectEnviornMent();
    /// The continue button: the garage, for environments 1 to 4.
    void LoadLevel();
    void ShowPage();
    void SetContentPosition();
    void leftArrow();
    void RightArrow();
    void showCurrentPage();
    /// A popup's close button over the panel: the menus' interstitial, then closes the popup.
    void showAd();

private:
    void awake() override;
    void onEnable() override;
    void onDestroy() override;
};

}  // namespace game
