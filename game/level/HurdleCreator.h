// game/level/HurdleCreator.h
// Places one moving obstacle car of the level: a copy of its template at the creator's own pose,
// made before the first frame.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Template.h"

namespace game {

class HurdleCreator final : public engine::Component {
public:
    engine::Template eneyVehicle;  ///< the obstacle car's template

private:
    void start() override;
};

}  // namespace game
