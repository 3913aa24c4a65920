// game/ui/DashboardController.h
// A cockpit picture: the dashboard, steering wheel, gear stick with its shift plate, the ornament
// hanging from the mirror, the ornament on the dashboard and the sticker, each an image showing
// the item chosen for it. One shows the car's cockpit in the hood view, one the preview of the
// customization screen; each puts the profile's choice on when it is enabled.
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Image;
struct Sprite;
}  // namespace engine

namespace game {

class DashboardController final : public engine::Component {
public:
    using Sprites = std::vector<std::shared_ptr<const engine::Sprite>>;

    // [SECTION] Scene settings
    engine::Ref<engine::Image> steering;
    engine::Ref<engine::Image> hanging;
    engine::Ref<engine::Image> dashItem;
    engine::Ref<engine::Image> gear;
    engine::Ref<engine::Image> dashboard;
    engine::Ref<engine::Image> reverse;  ///< optional: the shift plate under the gear stick
    engine::Ref<engine::Image> sticker;  ///< optional
    /// The choices of each image, indexed by the profile's item numbers.
    Sprites steeringSprites, hangingSprites, dashItemSprites, gearSprites, dashboardSprites;
    Sprites reverseSprites;  ///< optional; indexed like gearSprites
    Sprites stickerSprites;  ///< optional

    // [SECTION] Operations
    /// Each shows item `index` of its list; an index outside it is logged and changes nothing.
    void ChangeSteering(std::int32_t index);
    void ChangeHanging(std::int32_t index);
    void ChangeDashItem(std::int32_t index);
    void ChangeDashboard(std::int32_t index);
    /// The stick, and the shift plate that goes with it when both exist.
    void ChangeGear(std::int32_t index);
    void ChangeSticker(std::int32_t index);

private:
    void onEnable() override;
    void show(const engine::Ref<engine::Image>& image, const Sprites& sprites, std::int32_t index,
              std::string_view what);
};

}  // namespace game
