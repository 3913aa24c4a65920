// game/ui/RaceStanding.cpp
#include "game/ui/RaceStanding.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include <glm/glm.hpp>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/ui/Text.h"
#include "game/core/MConstants.h"
#include "game/level/FinishLineController.h"
#include "game/level/LevelsManager.h"
#include "game/vehicle/ComputerCarController.h"
#include "game/vehicle/WaypointsContainer.h"
#include "platform/vehicle/PlayerVehicles.h"
#include "platform/vehicle/VehicleController.h"

namespace game {

namespace {

// Distance along the closed route, from its first point, of the route's point nearest `at`.
float distanceAlong(const std::vector<glm::vec3>& route, glm::vec3 at) {
    float best = std::numeric_limits<float>::max();
    float along = 0.0f;
    float walked = 0.0f;
    for (std::size_t i = 0; i < route.size(); ++i) {
        const glm::vec3 a = route[i];
        // The modulo joins the last point back to the first, so the closing stretch is searched
        // too: with 4 points, i = 3 runs from route[3] to route[0].
        const glm::vec3 b = route[(i + 1) % route.size()];
        const glm::vec3 ab = b - a;
        const float length = glm::length(ab);
        // Projects `at` onto the segment and holds it between the ends. ab is not normalised,
        // hence the division by the squared length: 4 m along a 10 m segment the dot product is
        // 40, and 40 / 100 gives t = 0.4. Two equal points in a row have length 0 and take t = 0
        // instead of dividing by it.
        const float t =
            length > 0.0f ? std::clamp(glm::dot(at - a, ab) / (length * length), 0.0f, 1.0f) : 0.0f;
        const float distance = glm::distance(at, a + ab * t);
        // On a tie the earlier segment keeps the place, because only a strictly smaller distance
        // replaces it.
        if (distance < best) {
            best = distance;
            along = walked + t * length;
        }
        walked += length;
    }
    return along;
}

// Adds up the same closed segments that distanceAlong walks; the two must agree, or the shares in
// routeShare would no longer span one whole lap. Gives 0 for an empty route and for a single
// point.
float routeLength(const std::vector<glm::vec3>& route) {
    float length = 0.0f;
    for (std::size_t i = 0; i < route.size(); ++i) {
        length += glm::distance(route[i], route[(i + 1) % route.size()]);
    }
    return length;
}

std::string outOf(std::int32_t value, std::int32_t total) {
    return std::to_string(value) + "/" + std::to_string(total);
}

}  // namespace

float routeShare(const std::vector<glm::vec3>& route, glm::vec3 origin, glm::vec3 at) {
    const float length = routeLength(route);
    if (route.size() < 2 || length <= 0.0f) {
        return 0.0f;
    }
    // Both distances count from the route's first point, which need not be near the line, so the
    // difference is negative when `at` lies before `origin` in the list.
    const float share = (distanceAlong(route, at) - distanceAlong(route, origin)) / length;
    // Wraps a negative share into the lap: on a 100 m route with the line at 90 m and the car at
    // 10 m, -0.8 - (-1) gives 0.2, the 20 m driven since the line.
    const float wrapped = share - std::floor(share);
    return wrapped < 1.0f ? wrapped : 0.0f;  // a rounding up to exactly 1 is the line itself
}

float raceProgress(std::int32_t crossings, float share, float previous) {
    const float progress = static_cast<float>(crossings) + share;
    // With crossings 1, share 0.98 and previous 0.97, 1.98 is a leap of 1.01, so 0.98 is returned;
    // once the share is 0.01, 1.01 stands. A car waiting just behind the line with no crossing
    // (share 0.95, previous 0) likewise gets -0.05, not almost a full lap. Falling back is not
    // corrected.
    return progress - previous > 0.5f ? progress - 1.0f : progress;
}

void RaceStanding::start() {
    const bool race = FinishLineController::instance != nullptr;
    if (panel) {
        panel->setActive(race);
    }
    if (!race) {
        setEnabled(false);
        return;
    }
    // Positions are copied once, skipping unset points. With no container the route stays empty,
    // each share is 0, and the places rest on the crossings alone.
    if (const auto* route = engine::findObjectOfType<WaypointsContainer>()) {
        for (const auto& point : route->waypoints) {
            if (point) {
                m_route.push_back(point->transform().position());
            }
        }
    }
    findRacers();
}

// Chasers hunt the player's car rather than race it: only cars on the route count.
void RaceStanding::findRacers() {
    // Starting from an empty list lets the search be repeated without listing a car twice; each
    // racer's progress also returns to 0.
    m_racers.clear();
    for (ComputerCarController* car : engine::findObjectsOfType<ComputerCarController>()) {
        if (!car->playerMain) {
            m_racers.push_back({car, 0.0f});
        }
    }
}

void RaceStanding::update() {
    const FinishLineController* line = FinishLineController::instance;
    const LevelsManager* levels = LevelsManager::instance;
    const platform::VehicleController* player = platform::PlayerVehicles::active();
    if (!line || !levels || !player || MConstants::isGameOver) {
        return;  // nothing to stand against, or the race is decided: the last standing stays
    }
    // Searches every frame until the started flag is seen; the frame that first sees it searches
    // one last time, and the list is fixed from then on, so progress is no longer reset.
    if (!m_racersFixed) {
        findRacers();  // the grid fills as the level starts
        m_racersFixed = MConstants::isGameStarted;
    }
    const glm::vec3 origin = line->transform().position();
    const auto progressOf = [&](std::int32_t crossings, glm::vec3 at, float previous) {
        return raceProgress(crossings, routeShare(m_route, origin, at), previous);
    };
    // Must come before the loop, which compares each racer with the player's progress of this same
    // frame.
    m_playerProgress =
        progressOf(levels->PlayerLaps, player->transform().position(), m_playerProgress);
    std::int32_t position = 1;
    for (Racer& racer : m_racers) {
        // A racer whose car is gone takes no place ahead of the player but stays in the total
        // shown below, which uses the size of the list.
        if (!racer.car) {
            continue;
        }
        racer.progress =
            progressOf(racer.car->currentLap, racer.car->transform().position(), racer.progress);
        // Only a racer strictly ahead pushes the player down, so a tie favours the player. With
        // three racers, two of them ahead, the text reads "3/4".
        position += racer.progress > m_playerProgress ? 1 : 0;
    }
    const std::int32_t laps = levels->currentLevelsNumbersOfLaps;
    if (lapText) {
        // With 2 laps, 0 crossings before the line still shows "1/2", and a third crossing shows
        // "2/2".
        lapText->text = outOf(std::clamp(levels->PlayerLaps, 1, laps), laps);
    }
    if (positionText) {
        positionText->text = outOf(position, static_cast<std::int32_t>(m_racers.size()) + 1);
    }
}

}  // namespace game
