// game/ui/UiCustomization.cpp
#include "game/ui/UiCustomization.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "game/ui/CustomizationManager.h"

namespace game {

void UiCustomization::awake() {
    if (!uiImage) {
        uiImage = getComponent<engine::Image>();
    }
}

void UiCustomization::OnButtonClick() {
    // A click without a manager is dropped, so a slot the screen has not yet filled does not
    // report its default id of 0.
    if (CustomizationManager* manager = customizationManager.get()) {
        manager->OnUiCustomizationClick(id);
    }
}

}  // namespace game
