// game/ui/ControlLayoutSwitcher.h
// Shows the on-screen driving layout the player chose and hides the others. At the start it puts
// the profile's driving choices in force (the layout, the steering sensitivity); a layout chosen
// while the level runs (the settings) shows at once.
#pragma once

#include <array>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace game {

class ControlLayoutSwitcher final : public engine::Component {
public:
    /// By layout number: 0 touch buttons, 1 tilt, 2 steering wheel, 3 joystick; each optional.
    std::array<engine::Ref<engine::SceneObject>, 4> layouts;

    /// The layout shown now, or -1 before the first frame.
    int shownLayout() const { return m_shown; }

private:
    void start() override;
    void update() override;

    int m_shown = -1;
};

}  // namespace game
