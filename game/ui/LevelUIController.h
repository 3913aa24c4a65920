// game/ui/LevelUIController.h
// One level button of the level selection screen: draws itself as the selected level, an
// unlocked one, the next one (unlockable by a rewarded video when one is ready) or a locked one.
#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Text;
}

namespace game {

struct PlayerDataSerializeable;

class LevelUIController final : public engine::Component {
public:
    std::int32_t levelID = 1;  ///< the button's level number
    engine::Ref<engine::Text> levelNoText;
    engine::Ref<engine::SceneObject> currentImage;     ///< marks the selected level
    engine::Ref<engine::SceneObject> levelButton;      ///< an unlocked, not selected level
    engine::Ref<engine::SceneObject> freeLockedImage;  ///< the next level, by video
    engine::Ref<engine::SceneObject> lockImage;
    PlayerDataSerializeable* playerData = nullptr;  ///< taken when enabled and on every refresh

    /// Draws the state from the AMU counters; sets the game mode to AMU.
    void RefreshState();

private:
    void onEnable() override;
};

}  // namespace game
