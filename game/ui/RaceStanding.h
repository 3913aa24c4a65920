// game/ui/RaceStanding.h
// The HUD's lap and place in a lap race: "Lap 1/2" and "Pos 2/4", the player's car against the
// computer racers. Each racer's progress is its crossings of the race line, as the line counts
// them, plus how far round the route it has come since the line; a racer whose count has just
// gone up while its middle is still short of the line is not yet taken for a lap ahead.
// Outside a race the panel stays hidden.
#pragma once

#include <cstdint>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Text;
}

namespace game {

class ComputerCarController;

class RaceStanding final : public engine::Component {
public:
    // [SECTION] Scene settings
    engine::Ref<engine::SceneObject> panel;  ///< shown only in a lap race
    engine::Ref<engine::Text> lapText;       ///< "1/2"
    engine::Ref<engine::Text> positionText;  ///< "2/4"

private:
    void start() override;
    void update() override;
    void findRacers();

    struct Racer {
        engine::Ref<ComputerCarController> car;
        float progress = 0.0f;
    };
    std::vector<glm::vec3> m_route;  // the racers' route, closed, in driving order
    std::vector<Racer> m_racers;
    float m_playerProgress = 0.0f;
    bool m_racersFixed = false;  // the field is settled once the race has started
};

/// How far round the closed `route` the point nearest `at` lies, measured from the point nearest
/// `origin` in driving order, as a share of the whole route in [0, 1). A route of fewer than two
/// points gives 0.
float routeShare(const std::vector<glm::vec3>& route, glm::vec3 origin, glm::vec3 at);

/// A racer's progress in laps: `crossings` of the line plus `share` of the way round since it.
/// Progress never leaps by more than half a lap from `previous`: a crossing counted while the
/// racer's middle is still short of the line (share near 1) is held back until it passes.
float raceProgress(std::int32_t crossings, float share, float previous);

}  // namespace game
