// game/ui/HealthUIKit.h
// Keeps a label that floats in the level turned towards the main camera, upright.
#pragma once

#include "engine/core/Component.h"

namespace game {

class HealthUIKit final : public engine::Component {
private:
    void update() override;
};

}  // namespace game
