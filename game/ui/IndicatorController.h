// game/ui/IndicatorController.h
// An on-screen indicator that hides itself when the profile's mode setting is 1.
#pragma once

#include "engine/core/Component.h"

namespace game {

class IndicatorController final : public engine::Component {
private:
    void start() override;
};

}  // namespace game
