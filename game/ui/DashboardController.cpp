// game/ui/DashboardController.cpp
#include "game/ui/DashboardController.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "game/core/PlayerDataSerializeable.h"
#include "game/ui/MenuHelpers.h"

namespace game {

// Uses the same Change methods as the previews, so enabling the cockpit again also replaces a
// previewed item with the fitted one. Each part is set on its own: a number without a sprite
// leaves only that part as it was.
void DashboardController::onEnable() {
    const PlayerDataSerializeable* data = liveProfile();
    if (!data) {  // a scene without the profile's owner keeps what it shows
        return;
    }
    ChangeHanging(data->hangingId);
    ChangeDashItem(data->dashItemsId);
    ChangeDashboard(data->dashboardId);
    ChangeGear(data->gearsId);
    ChangeSteering(data->steeringId);
    ChangeSticker(data->stickersId);
}

void DashboardController::ChangeSteering(std::int32_t index) {
    show(steering, steeringSprites, index, "steering wheel");
}

void DashboardController::ChangeHanging(std::int32_t index) {
    show(hanging, hangingSprites, index, "hanging ornament");
}

void DashboardController::ChangeDashItem(std::int32_t index) {
    show(dashItem, dashItemSprites, index, "dashboard ornament");
}

void DashboardController::ChangeDashboard(std::int32_t index) {
    show(dashboard, dashboardSprites, index, "dashboard");
}

void DashboardController::ChangeGear(std::int32_t index) {
    show(gear, gearSprites, index, "gear stick");
    // Checked here because show() would log a warning for an empty list; a cockpit without shift
    // plates stays silent when the gear changes.
    if (reverse && !reverseSprites.empty()) {
        show(reverse, reverseSprites, index, "shift plate");
    }
}

void DashboardController::ChangeSticker(std::int32_t index) {
    if (sticker) {
        show(sticker, stickerSprites, index, "sticker");
    }
}

void DashboardController::show(const engine::Ref<engine::Image>& image, const Sprites& sprites,
                               std::int32_t index, std::string_view what) {
    // Tested before the index, so a cockpit lacking this image logs nothing.
    if (!image) {
        return;
    }
    // With five sprites, 0 to 4 pass and 5 is logged. The sign is tested before the cast, which
    // would turn -1 into a huge number.
    if (index < 0 || static_cast<std::size_t>(index) >= sprites.size()) {
        engine::Log::warn("DashboardController on " + owner().name() + ": no " + std::string(what) +
                          " " + std::to_string(index));
        return;
    }
    image->sprite = sprites[static_cast<std::size_t>(index)];
}

}  // namespace game
