// game/ui/EnvironmentLockController.cpp
#include "game/ui/EnvironmentLockController.h"

#include "engine/core/Log.h"
#include "game/ui/MenuHelpers.h"

namespace game {

// Without a profile or a matching record the button keeps the price text and lock picture it
// already had.
void EnvironmentLockController::onEnable() {
    PlayerDataSerializeable* data = liveProfile();
    if (!data) {
        return;
    }
    const PlayerEnvironment* environment = recordAt(data->envioronmentList, EnvironmentId);
    if (!environment) {
        engine::Log::warn("EnvironmentLockController \"" + owner().path() +
                          "\": the profile has no environment " + std::to_string(EnvironmentId));
        return;
    }
    setLabel(priceText, environment->UnlockPrice);
    // The lock goes by the record's ID, unlike the price lookup above. The picture is only hidden
    // here, never shown again.
    for (const PlayerEnvironment& record : data->envioronmentList) {
        if (record.ID == EnvironmentId && !record.isLocked) {
            setShown(lockOverLay, false);
        }
    }
}

}  // namespace game
