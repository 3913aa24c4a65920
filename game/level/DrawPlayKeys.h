// game/level/DrawPlayKeys.h
// The keys and pad buttons of a track being laid: Up (d-pad up) a straight piece, Right and Left
// (d-pad) the turns, W (pad Y) the weather panel; once the track is complete Enter (pad A)
// starts the drive and R (pad X) builds anew. The style panels are reached by the canvas's
// focus navigation instead.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace game {

class DrawPlayController;

class DrawPlayKeys final : public engine::Component {
public:
    engine::Ref<DrawPlayController> controller;

private:
    void update() override;
};

}  // namespace game
