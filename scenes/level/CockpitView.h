// scenes/level/CockpitView.h
// Builds a 2D cockpit: the dashboard with the steering wheel, the gear stick and its shift
// plate, the ornament on the dashboard, the sticker on the glovebox and the ornament hanging
// above, all in proportion to the dashboard wherever it is placed, drawn by a
// game::DashboardController. The car's own cockpit in the hood view and the customization
// screen's preview are both built by it. Nothing in it catches a press.
#pragma once

#include "scenes/common/UiKit.h"

namespace game {
class DashboardController;
}  // namespace game

namespace scenes {

/// Width over height of the dashboard picture: a cockpit keeps it wherever it is placed.
inline constexpr float kDashboardAspect = 500.0f / 110.0f;

struct CockpitParts {
    engine::RectTransform* dashboard = nullptr;       ///< "Dashboard": place it, the rest follows
    engine::Image* steering = nullptr;                ///< "Dashboard/Steering"
    game::DashboardController* controller = nullptr;  ///< on `root`
};

/// Builds the cockpit under `root`, with its DashboardController on `root`. The dashboard is
/// placed at the bottom centre of `root`, `dashboardSize` canvas units.
CockpitParts buildCockpit(engine::SceneObject& root, ui::vec2 dashboardSize);

}  // namespace scenes
