// scenes/level/DrawPlayPanels.h
// The building steps' interface of draw-and-play: the barrier, overhead, road and weather
// panels (a choice of three each and a button on to the next step), reached by keyboard and pad
// through the focus navigation of their canvas; the three piece buttons (the turn buttons turn
// with the track), the weather button, the drive and build-again buttons and the hint that a
// move is refused, on a canvas of their own whose keys game::DrawPlayKeys reads.
#pragma once

#include "engine/core/Ref.h"

namespace engine {
class SceneObject;
}
namespace game {
class DrawPlayController;
}

namespace scenes {

/// Builds both canvases under `parent` and wires every button and panel into `controller`.
/// Paths (below "<parent>/DrawPanels"): Barriers|Overheads|Roads|Weather/Option0..2 and /Next;
/// below "<parent>/DrawButtons": Straight, Right, Left, Weather, Drive, Rebuild, Refused.
void buildDrawPanels(engine::SceneObject& parent, game::DrawPlayController& controller);

}  // namespace scenes
