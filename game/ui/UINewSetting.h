// game/ui/UINewSetting.h
// Picks the control layout when its screen is created: the normal one unless the profile asks
// for the mirrored one.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace game {

class UINewSetting final : public engine::Component {
public:
    engine::Ref<engine::SceneObject> defaultControlls;
    engine::Ref<engine::SceneObject> flipedControlls;  ///< left as the scene has it

    /// Shows the normal layout exactly when the profile's isFlipedUI is false.
    void RefreshState();

private:
    void awake() override;
};

}  // namespace game
