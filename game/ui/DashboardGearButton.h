// game/ui/DashboardGearButton.h
// The dashboard's drive/reverse button. A press asks the player's car for the other direction
// through the on-screen gear toggle; the button always shows the direction the car is actually
// in or changing to, whichever control changed it (the pedals, E and Q, the pad's shoulders), and
// keeps the toggle in step with it so the next press always asks for the other one.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game {

class DashboardGearButton final : public engine::Component {
public:
    engine::Ref<engine::Text> directionText;  ///< "D" or "R"
    engine::Ref<engine::Image> face;          ///< tinted by direction; optional

    /// Asks for drive (on) or reverse (off) through the scene's on-screen toggle.
    void setGearToggle(bool on);
    /// The button's action: the direction the car is not in.
    void toggle();
    /// True while the car drives forward (or shifts out of reverse), as the button shows.
    bool showsDrive() const { return m_showsDrive; }

private:
    void awake() override;
    /// After every update, so the car has taken a press made in this frame's input step.
    void lateUpdate() override;
    void show(bool drive);

    bool m_showsDrive = true;
};

}  // namespace game
