// game/level/TrackPlan.h
// The plan of a track laid piece by piece on a grid of square cells: the start piece in cell
// (0, 0) facing +Z, each piece entering its cell at the middle of one edge and leaving by the
// opposite edge (straight) or a side edge (a quarter turn), the finish in the cell after the
// last piece. A move is allowed only when its piece, every later piece and the finish can still
// find free cells on the ground, so a track never runs into itself, off the ground or into a
// dead end. Coordinates are the start piece's own frame, in metres; pure logic.
#pragma once

#include <cstdint>
#include <vector>

#include <glm/vec2.hpp>

namespace game {

enum class TrackMove : std::uint8_t { STRAIGHT, RIGHT, LEFT };

struct TrackCell {
    int x = 0;  ///< cells to the right of the start piece
    int z = 0;  ///< cells ahead of the start piece
    bool operator==(const TrackCell&) const = default;
};

/// A point of the drive line along the middle of the road, with the speed to hold towards it.
struct TrackLinePoint {
    glm::vec2 position{0.0f};  ///< m, (x, z) in the start piece's frame
    float speedKmh = 0.0f;
};

class TrackPlan final {
public:
    static constexpr float kCellSize = 20.0f;               ///< m along each side of a cell
    static constexpr float kTurnRadius = kCellSize * 0.5f;  ///< m, of the road's middle line

    /// A plan of `piecesToLay` pieces between start and finish, on the cells from `lowest` to
    /// `highest` (both included; the start cell (0, 0) must lie between).
    TrackPlan(int piecesToLay, TrackCell lowest, TrackCell highest);

    /// Whether `move` may be laid now: the track is not complete, and the piece, every piece
    /// still to come and the finish can all lie on free cells of the ground.
    bool allows(TrackMove move) const;
    /// Lays `move`; a move that is not allowed changes nothing and returns false.
    bool lay(TrackMove move);

    bool complete() const { return static_cast<int>(m_moves.size()) == m_piecesToLay; }
    int laid() const { return static_cast<int>(m_moves.size()); }
    const std::vector<TrackMove>& moves() const { return m_moves; }
    /// The cell the next piece (or the finish, once complete) goes in.
    TrackCell nextCell() const { return m_next; }
    /// Every cell the track covers, the start's first, the finish's last once complete.
    std::vector<TrackCell> cells() const;

    /// The road's middle from the start piece through the finish: every piece's entry, a turn's
    /// midway point, and a point `finishRunOut` m into the finish cell.
    std::vector<TrackLinePoint> driveLine(float straightKmh, float turnKmh,
                                          float finishRunOut) const;

private:
    bool onGround(TrackCell cell) const;
    bool used(TrackCell cell) const;
    /// Whether `cellsLeft` free cells can follow one another from `cell` heading `heading`.
    bool canContinue(TrackCell cell, int heading, int cellsLeft,
                     std::vector<TrackCell>& taken) const;

    int m_piecesToLay;
    TrackCell m_lowest;
    TrackCell m_highest;
    std::vector<TrackMove> m_moves;
    std::vector<TrackCell> m_used;  // start and every laid piece
    TrackCell m_next{0, 1};
    int m_heading = 0;  // 0 +Z, 1 +X, 2 -Z, 3 -X
};

}  // namespace game
