// game/ui/TutorialManagerSc.cpp
#include "game/ui/TutorialManagerSc.h"

#include <cstddef>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"
#include "game/level/Level.h"
#include "game/level/LevelsManager.h"
#include "platform/vehicle/PlayerVehicles.h"
#include "platform/vehicle/VehicleController.h"

namespace game {

namespace {

constexpr int kLiftedControlIndex = 2;  // drawn after the overlay's backdrop and its hint

// The overlay's slot for a step, or -1 for NONE and values that name no step.
int slotOf(TutorialState step) {
    const int value = static_cast<int>(step);
    return value >= 1 && value <= 4 ? value - 1 : -1;
}

}  // namespace

void TutorialManagerSc::start() {
    const LevelsManager* levels = LevelsManager::instance;
    const Level* level = levels ? levels->currentLevel.get() : nullptr;
    if (level && level->levelTutorialState != TutorialState::NONE) {
        SetSate(level->levelTutorialState);
    }
}

void TutorialManagerSc::update() {
    const bool steeringEnds = currentTutorialState == TutorialState::DRIVE ||
                              currentTutorialState == TutorialState::STEERING;
    const bool gearEnds = currentTutorialState == TutorialState::GEAR_SWITCH;
    const platform::VehicleController* car = platform::PlayerVehicles::active();
    if (!car || !(steeringEnds || gearEnds)) {
        return;
    }
    // Whatever steers ends the driving lessons: keys, the pad's stick, any on-screen scheme, the
    // autopilot.
    if ((steeringEnds && car->commands.steer != 0.0f) || (gearEnds && gearChanged(*car))) {
        SetSate(TutorialState::NONE);
    }
}

// The dashboard's gear button, E and Q, the pad's shoulders, the box shifting up by itself and
// reverse engaged at a standstill all change the car's gear; the change counts from its start.
bool TutorialManagerSc::gearChanged(const platform::VehicleController& car) {
    if (!m_gearNoted) {
        m_gearNoted = true;
        m_gearSeen = car.currentGear();
    }
    return car.changingGear() || car.currentGear() != m_gearSeen;
}

void TutorialManagerSc::SetSate(TutorialState tutorialState) {
    for (const engine::Ref<engine::SceneObject>& overlay : tutorialUiObjects) {
        if (overlay) {
            overlay->setActive(false);
        }
    }
    // Given back before any other step lifts its own, so no control stays behind in a hidden
    // overlay.
    giveBackLiftedControl();
    currentTutorialState = tutorialState;
    m_gearNoted = false;
    const int slot = slotOf(tutorialState);
    if (slot < 0 || !tutorialUiObjects[static_cast<std::size_t>(slot)]) {
        return;
    }
    engine::SceneObject& overlay = *tutorialUiObjects[static_cast<std::size_t>(slot)];
    overlay.setActive(true);
    if (engine::RectTransform* control = liftedControl(tutorialState)) {
        m_homeIndex = control->transform().siblingIndex();
        control->transform().setParent(&overlay.transform(), false);
        control->transform().setSiblingIndex(kLiftedControlIndex);
    }
}

engine::RectTransform* TutorialManagerSc::liftedControl(TutorialState step) const {
    switch (step) {
        case TutorialState::DRIVE:
        case TutorialState::STEERING:
            return driveObjectsTohide.get();
        case TutorialState::GEAR_SWITCH:
            return gearTransform.get();
        case TutorialState::CUSTOMIZE:
            return customizeTransform.get();
        default:
            return nullptr;
    }
}

void TutorialManagerSc::giveBackLiftedControl() {
    const int slot = slotOf(currentTutorialState);
    engine::RectTransform* control = liftedControl(currentTutorialState);
    if (slot < 0 || !control || !tutorialUiObjects[static_cast<std::size_t>(slot)]) {
        return;
    }
    engine::Transform& overlay = tutorialUiObjects[static_cast<std::size_t>(slot)]->transform();
    if (control->transform().parent() == &overlay) {
        // Back in its own place among its siblings, so it is drawn in its old order again
        // (not over the screens built after it).
        control->transform().setParent(overlay.parent(), false);
        control->transform().setSiblingIndex(m_homeIndex);
    }
}

}  // namespace game
