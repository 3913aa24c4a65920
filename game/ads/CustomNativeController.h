// game/ads/CustomNativeController.h
// A panel that shows the medium-rectangle ad while it is open when one is loaded, and the
// game's own fallback card otherwise (to players who did not buy the removal of ads). The banner
// gives way to it while it is open.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace game {

class CustomNativeController final : public engine::Component {
public:
    /// The game's own card shown in place of an ad that is not loaded; optional.
    engine::Ref<engine::SceneObject> CustomNativeAd;

private:
    void onEnable() override;
    void onDisable() override;
};

}  // namespace game
