// game/ui/MenuBackKey.h
// The menu scene's back key (Escape, or B on any pad): it closes the top-most screen only. An
// open overlay that stands outside the main menu's popup list (the rating prompt) is closed
// first; then a popup of the main menu; then a screen under those popups (the cockpit
// customization); otherwise the main menu's back action runs, except while a level is loading
// behind the loading popup, which must stay up until the level starts.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class SceneObject;
}  // namespace engine

namespace game {

class MenuBackKey final : public engine::Component {
public:
    /// Screens over the menu's popups, bottom first; the top-most open one is hidden.
    std::vector<engine::Ref<engine::SceneObject>> overlays;
    /// Screens under the menu's popups, bottom first: the top-most open one is hidden once no
    /// popup is up, before the panel goes back.
    std::vector<engine::Ref<engine::SceneObject>> underlays;

private:
    void update() override;
    void back();
};

}  // namespace game
