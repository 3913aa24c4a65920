// game/ui/LevelSelectionBackKey.h
// The menu scene's back key while the level selection is open on its own (no popup over it): it
// closes the level selection, where the main menu's back key would leave the mode panel under it.
// It holds the menu's back key off for as long as that is so.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class SceneObject;
}  // namespace engine

namespace game {

class MenuBackKey;

class LevelSelectionBackKey final : public engine::Component {
public:
    engine::Ref<engine::SceneObject> levelSelection;
    engine::Ref<MenuBackKey> menuBackKey;  ///< updates after this one, on the same object

private:
    void update() override;
};

}  // namespace game
