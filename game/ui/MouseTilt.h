// game/ui/MouseTilt.h
// Tilt steering on a computer with no tilt sensor: the pointer's place across the window steers,
// the mouse's wherever it is once it has moved over the window, a finger's while it is down (the
// latest one). The middle of the window is a dead band; from its edges to the window's edges the
// steering grows to full lock.
#pragma once

#include <optional>

#include <glm/vec2.hpp>

#include "engine/core/Component.h"

namespace game {

class MouseTilt final : public engine::Component {
public:
    /// The dead band's half width, as a share of half the window's width.
    static constexpr float kDeadBand = 0.25f;

    /// -1 at the left edge to 1 at the right for a pointer at `x` px in a window `width` px wide.
    static float tiltFor(float x, float width);

private:
    void update() override;
    void onDisable() override;  ///< a hidden tilt leaves the car straight
    void write(float tilt) const;

    std::optional<glm::vec2> m_mouseAtStart;  ///< px: the first place the mouse was read at
    bool m_mouseMoved = false;                ///< it has left that place since
};

}  // namespace game
