// game/ui/OnBack.h
// A screen whose back key quits the game; hides its back button while enabled, the key doing
// that job.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace game {

class OnBack final : public engine::Component {
public:
    engine::Ref<engine::SceneObject> back;

private:
    void onEnable() override;
    void update() override;
};

}  // namespace game
