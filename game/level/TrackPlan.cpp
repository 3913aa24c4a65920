// game/level/TrackPlan.cpp
#include "game/level/TrackPlan.h"

#include <algorithm>
#include <cmath>

namespace game {

namespace {

// Plans a track as a path of grid cells and refuses moves that would leave the rest no room.
// allows() tries a move by letting canContinue search depth first for free cells for the later
// pieces and the finish; lay() records a move that passes and advances m_used, m_heading and
// m_next together. driveLine() replays m_moves from the start piece's edge and turns them into
// points in metres.
constexpr int kHeadings = 4;

TrackCell step(TrackCell cell, int heading) {
    constexpr int kDx[kHeadings] = {0, 1, 0, -1};
    constexpr int kDz[kHeadings] = {1, 0, -1, 0};
    return {cell.x + kDx[heading], cell.z + kDz[heading]};
}

glm::vec2 direction(int heading) {
    const TrackCell unit = step({}, heading);
    return {static_cast<float>(unit.x), static_cast<float>(unit.z)};
}

int turned(int heading, TrackMove move) {
    switch (move) {
        case TrackMove::RIGHT:
            return (heading + 1) % kHeadings;
        case TrackMove::LEFT:
            // Adding kHeadings keeps the left side of % from going negative: LEFT from 0 gives 3,
            // where -1 % 4 would stay -1 and index outside step()'s tables.
            return (heading + kHeadings - 1) % kHeadings;
        case TrackMove::STRAIGHT:
            break;
    }
    return heading;
}

}  // namespace

TrackPlan::TrackPlan(int piecesToLay, TrackCell lowest, TrackCell highest)
    : m_piecesToLay(std::max(piecesToLay, 0)), m_lowest(lowest), m_highest(highest) {
    // The start cell counts as used from the beginning, so the track cannot loop back through it.
    m_used.push_back({0, 0});
}

bool TrackPlan::onGround(TrackCell cell) const {
    return cell.x >= m_lowest.x && cell.x <= m_highest.x && cell.z >= m_lowest.z &&
           cell.z <= m_highest.z;
}

bool TrackPlan::used(TrackCell cell) const {
    return std::find(m_used.begin(), m_used.end(), cell) != m_used.end();
}

bool TrackPlan::canContinue(TrackCell cell, int heading, int cellsLeft,
                            std::vector<TrackCell>& taken) const {
    if (cellsLeft == 0) {
        return true;
    }
    if (!onGround(cell) || used(cell) ||
        std::find(taken.begin(), taken.end(), cell) != taken.end()) {
        return false;
    }
    if (cellsLeft == 1) {
        return true;  // the finish, entered straight, needs this cell alone
    }
    // Holds just the path being tried: pushed before the branches and popped on both ways out, so
    // a failed branch blocks no cells for its siblings. One way through is enough, hence the
    // return at the first success.
    taken.push_back(cell);
    for (TrackMove move : {TrackMove::STRAIGHT, TrackMove::RIGHT, TrackMove::LEFT}) {
        const int next = turned(heading, move);
        if (canContinue(step(cell, next), next, cellsLeft - 1, taken)) {
            taken.pop_back();
            return true;
        }
    }
    taken.pop_back();
    return false;
}

bool TrackPlan::allows(TrackMove move) const {
    if (complete() || !onGround(m_next) || used(m_next)) {
        return false;
    }
    const int heading = turned(m_heading, move);
    // After this piece: the pieces still to lay, then the finish.
    const int cellsAfter = m_piecesToLay - laid() - 1 + 1;
    // The tested piece's cell is not in m_used yet, so it goes in here to keep the search from
    // crossing it. With 5 pieces to lay and 2 laid, cellsAfter is 3: two more pieces and the
    // finish.
    std::vector<TrackCell> taken{m_next};
    return canContinue(step(m_next, heading), heading, cellsAfter, taken);
}

bool TrackPlan::lay(TrackMove move) {
    if (!allows(move)) {
        return false;
    }
    m_moves.push_back(move);
    m_used.push_back(m_next);
    m_heading = turned(m_heading, move);
    // Needs the new heading, since a turn leaves by a side edge: RIGHT in cell (0, 1) facing +Z
    // leads to (1, 1).
    m_next = step(m_next, m_heading);
    return true;
}

std::vector<TrackCell> TrackPlan::cells() const {
    std::vector<TrackCell> all = m_used;
    if (complete()) {
        all.push_back(m_next);
    }
    return all;
}

std::vector<TrackLinePoint> TrackPlan::driveLine(float straightKmh, float turnKmh,
                                                 float finishRunOut) const {
    std::vector<TrackLinePoint> line;
    glm::vec2 entry(0.0f, kCellSize);  // the start piece's far edge
    int heading = 0;
    const float diagonal = std::sqrt(0.5f);
    for (TrackMove move : m_moves) {
        const bool turn = move != TrackMove::STRAIGHT;
        line.push_back({entry, turn ? turnKmh : straightKmh});
        const glm::vec2 ahead = direction(heading);
        const glm::vec2 right = direction((heading + 1) % kHeadings);
        if (turn) {
            const float side = move == TrackMove::RIGHT ? 1.0f : -1.0f;
            // The arc's centre is the cell corner on the inner side. A first move RIGHT enters at
            // (0, 20), so the centre is (10, 20), the midway point about (2.9, 27.1) and the exit
            // (10, 30).
            const glm::vec2 centre = entry + right * side * kTurnRadius;
            line.push_back(
                {centre + (-right * side * diagonal + ahead * diagonal) * kTurnRadius, turnKmh});
        }
        heading = turned(heading, move);
        entry += turn ? (ahead + direction(heading)) * kTurnRadius : ahead * kCellSize;
    }
    line.push_back({entry, straightKmh});
    line.push_back({entry + direction(heading) * finishRunOut, straightKmh});
    return line;
}

}  // namespace game
