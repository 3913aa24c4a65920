// game/camera/OrientationHandler.h
// The short loading scene between the menu and a game scene: turns the screen to the orientation
// of what comes next, sets the graphics quality for it, shows the matching loading picture and
// loads the next scene a second later.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace game {

class OrientationHandler final : public engine::Component {
public:
    /// The next scene is the portrait game scene rather than the menu. Set by mode selection
    /// and never cleared here: later passes keep going to the game.
    static inline bool isGoToGame = false;

    std::string gameScene = "Climb_Parking_Env";  ///< loaded when isGoToGame is set
    engine::Ref<engine::SceneObject> portrait;    ///< loading picture for the game
    engine::Ref<engine::SceneObject> landscape;   ///< loading picture for the menu

    /// Starts loading the next scene in the background. Scheduled by name.
    void LoadScene();

private:
    void start() override;
};

}  // namespace game
