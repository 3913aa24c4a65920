// app/DrawnTracks.cpp
#include "app/DrawnTracks.h"

#include <random>

#include "game/level/DrawPlayController.h"

namespace app {

// Lays a track through the controller's own calls: each style is changed and then selected, the
// weather comes next, and random moves follow until there is an end piece or no plan. One
// generator supplies the picks in order, so adding, removing or reordering a pick changes the
// track a seed gives.
void layRandomTrack(game::DrawPlayController& c, std::uint64_t seed) {
    std::mt19937_64 draw(seed);
    const auto pick = [&draw](int count) {
        return static_cast<std::int32_t>(draw() % static_cast<std::uint64_t>(count));
    };
    c.ChangeBarrier(pick(3));
    c.SelectBarriers();
    c.ChangeOverhead(pick(3));
    c.SelectOverhead();
    c.ChangeRoadTexture(pick(3));
    c.SelectRoad();
    c.ShowWeather();
    c.ChangeWeather(pick(3));
    c.SelectWeather();
    // The plan never leaves a dead end, so some move is always allowed.
    while (!c.endPiece && c.plan()) {
        // A move that is not allowed still uses up its draw.
        switch (pick(3)) {
            case 0:
                if (c.allows(game::TrackMove::STRAIGHT)) {
                    c.SpawnFront();
                }
                break;
            case 1:
                if (c.allows(game::TrackMove::RIGHT)) {
                    c.SpawnRight();
                }
                break;
            default:
                if (c.allows(game::TrackMove::LEFT)) {
                    c.SpawnLeft();
                }
                break;
        }
    }
}

}  // namespace app
