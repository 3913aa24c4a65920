// game/level/EnemySelfCreater.h
// Places one racing or chasing computer car of the level: a copy of one of its templates, picked
// at random, 1 m above the creator's pose, driving the creator's route or hunting the player's
// car. The car waits on its spot until the level's GO, so nobody starts before the player may;
// at GO it takes its pace from the player's side of the race (RacePace) and sets off.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Template.h"
#include "game/level/RacePace.h"

namespace game {

class ChaseCatch;
class ComputerCarController;
class WaypointsContainer;

class EnemySelfCreater final : public engine::Component {
public:
    std::vector<engine::Template> eneyVehicle;           ///< the cars one is picked from
    engine::Ref<WaypointsContainer> waypointsContainer;  ///< the route it drives
    /// It hunts the player's car (a chase) instead of driving its route.
    bool chasesPlayer = false;
    engine::Ref<ChaseCatch> catcher;  ///< a chaser is handed to it, to catch the player with
    RacePace pace;

    /// The car made, once the creator has started; nullptr before, or once destroyed.
    ComputerCarController* car() const { return m_car.get(); }
    /// The car has been let go at the level's GO.
    bool released() const { return m_released; }

private:
    void start() override;
    void fixedUpdate() override;
    void release(ComputerCarController& car);

    engine::Ref<ComputerCarController> m_car;
    bool m_released = false;
};

}  // namespace game
