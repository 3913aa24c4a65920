// game/ui/SelectedCarOnShow.h
// Shows the player's selected car on the menu's turntable while its panel is open, rolling it on
// again (the garage stops the roll-in of a car it drives away), and puts every car away when the
// panel closes; the garage shows the cars it browses itself.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class SceneObject;
}  // namespace engine

namespace game {

class SelectedCarOnShow final : public engine::Component {
public:
    std::vector<engine::Ref<engine::SceneObject>> cars;  ///< at vehicle number - 1

private:
    void onEnable() override;
    void onDisable() override;
};

}  // namespace game
