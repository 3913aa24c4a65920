// game/ui/UiCustomization.h
// One item slot of the customization screen: the item's picture, its price tag while it is not
// owned, the tick of the item fitted, and whether the slot's items come with a video rather
// than for gold. The screen fills it for the kind of item on show.
#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Image;
}  // namespace engine

namespace game {

class CustomizationManager;

class UiCustomization final : public engine::Component {
public:
    engine::Ref<engine::Image> uiImage;  ///< the slot's face; its own image when left unset
    engine::Ref<engine::Image> bgImage;  ///< the item's picture
    engine::Ref<engine::SceneObject> priceObject;
    engine::Ref<engine::SceneObject> selectedImage;
    std::int32_t id = 0;        ///< the slot's place, set by the screen's refresh
    bool isRewardedAd = false;  ///< scene setting: this slot's items come with a video
    engine::Ref<CustomizationManager> customizationManager;  ///< set by the refresh

    /// The slot's button: previews its item.
    void OnButtonClick();

private:
    void awake() override;
};

}  // namespace game
