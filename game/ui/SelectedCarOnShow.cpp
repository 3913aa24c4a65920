// game/ui/SelectedCarOnShow.cpp
#include "game/ui/SelectedCarOnShow.h"

#include <cstddef>
#include <cstdint>

#include "engine/anim/Animation.h"
#include "engine/core/SceneObject.h"
#include "game/ui/MenuHelpers.h"

namespace game {

void SelectedCarOnShow::onEnable() {
    const PlayerDataSerializeable* data = liveProfile();
    // Without a profile the first vehicle is shown. Vehicle numbers start at 1 and the list at 0,
    // so selection 3 shows cars[2]; a number outside the list leaves every car hidden.
    const std::int32_t selected = data ? data->CurrentSelectedVehicle : 1;
    for (std::size_t i = 0; i < cars.size(); ++i) {
        if (!cars[i]) {
            continue;
        }
        const bool shown = static_cast<std::int32_t>(i) + 1 == selected;
        cars[i]->setActive(shown);
        auto* rollIn = cars[i]->getComponent<engine::Animation>();
        // An animation that is already enabled is left alone; only one that had been switched off
        // needs enabling here.
        if (shown && rollIn && !rollIn->enabled()) {
            rollIn->setEnabled(true);  // plays it from the start, as showing the car does
        }
    }
}

void SelectedCarOnShow::onDisable() {
    for (const engine::Ref<engine::SceneObject>& car : cars) {
        if (car) {
            car->setActive(false);
        }
    }
}

}  // namespace game
