// game/fx/BlinkText.h
// Makes a label (a hint, an amount won) blink while its object is active: shown 0.3 s, hidden
// 0.3 s, starting shown each time the component is enabled.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Text;
}  // namespace engine

namespace game {

class BlinkText final : public engine::Component {
public:
    static constexpr float kBlinkWait = 0.3f;  ///< s of scaled time, shown and then hidden

    engine::Ref<engine::Text> flashingText;

private:
    void onEnable() override;
    void onDisable() override;

    engine::RoutineHandle m_blink;
};

}  // namespace game
