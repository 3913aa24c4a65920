// app/DrawnTracks.h
// Tracks drawn by the machine instead of the player, for `levels verify --mode DRAW_N_PLAY` and
// `play --mode DRAW_N_PLAY --autopilot`: styles and pieces drawn from a seeded sequence (the same
// seed, the same track), a refused move skipped for the next draw, then the drive started.
#pragma once

#include <cstdint>

namespace game {
class DrawPlayController;
}

namespace app {

/// How many tracks the verifier builds and drives.
inline constexpr int kVerifiedTracks = 20;

/// Picks the styles and the weather and lays a whole track on `controller` from `seed`; the track
/// then stands complete and framed, waiting for its drive (DrawPlayController::StartGame).
void layRandomTrack(game::DrawPlayController& controller, std::uint64_t seed);

}  // namespace app
