// game/fx/BlinkImage.h
// Makes a picture (an arrow, a video sign) blink while its object is active: shown 0.3 s, hidden
// 0.3 s, starting shown each time the component is enabled.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Image;
}  // namespace engine

namespace game {

class BlinkImage final : public engine::Component {
public:
    static constexpr float kBlinkWait = 0.3f;  ///< s of scaled time, shown and then hidden

    engine::Ref<engine::Image> flashingText;

private:
    void onEnable() override;
    void onDisable() override;

    engine::RoutineHandle m_blink;
};

}  // namespace game
