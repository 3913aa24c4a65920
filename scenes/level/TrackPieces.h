// scenes/level/TrackPieces.h
// The pieces a drawn track is laid from, as templates: start, straight, right turn, left turn
// and finish, each filling one cell of game::TrackPlan with its road (entering at the middle of
// the cell's near edge, at the same height everywhere, so pieces join without gap or step), a
// floor collider over the whole cell, three barrier styles on each side and, on the start piece,
// three overhead styles. Pieces of one kind share their meshes and barrier materials, so they
// draw instanced; each piece has its own road material, retextured as the player chooses.
#pragma once

#include "engine/core/Template.h"

namespace scenes::track {

struct PieceTemplates {
    engine::Template start, straight, right, left, finish;
};

/// The templates, sharing one set of meshes and materials; the finish piece carries its finish
/// checkpoint and the camera rig that circles the car there.
PieceTemplates pieceTemplates();

/// The barrier styles' names, in the order of DrawPlayController::currentBarrierNum.
inline constexpr const char* kBarrierStyles[] = {"Concrete", "Rail", "Hedge"};
/// The overhead styles' names, in the order of currentOverheadNum.
inline constexpr const char* kOverheadStyles[] = {"None", "Gantry", "Arches"};

}  // namespace scenes::track
