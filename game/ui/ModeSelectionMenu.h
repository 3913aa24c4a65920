// game/ui/ModeSelectionMenu.h
// The mode selection panel: a mode button sets the game mode and the environment and leads on,
// to the level scene, the environment panel, the garage or the climbing mode's own scene. The
// panel also carries a lock overlay that falls away with progress and two debug unlocks.
#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace game {

class ModeSelectionMenu final : public engine::Component {
public:
    engine::Ref<engine::SceneObject> TrafficJamLock;  ///< hidden once past level 5 of AMU
    std::int32_t clickCount = 0;                      ///< taps on the hidden debug control

    /// A mode button, ids 1 to 5; any other id changes nothing.
    void SelectMode(std::int32_t id);
    void LoadLevel(std::int32_t id);
    /// Loads the climbing mode's scene "Game" in the background.
    void LoadGame();
    void ModesInfo();
    /// A mode lock button: sets the game mode only.
    void showModeLockInfo(std::int32_t modeId);
    /// A popup's close button over the panel: the menus' interstitial, then closes the popup.
    void showAd();
    /// Makes the level scene play the mode's selected level (within 1 and its last unlocked
    /// level) rather than whatever level was played last. Cards that lead straight to a level
    /// scene call it after SelectMode.
    void ContinueAtSelectedLevel();
    /// Debug: from the 11th tap on, every tap unlocks everything.
    void OnTestBuildUnlockClick();
    /// Debug: unlocks everything at once.
    void TestUnlockAll();

private:
    void onEnable() override;
    void unlockEverything();
};

}  // namespace game
