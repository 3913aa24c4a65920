// game/ui/Loading.h
// The loading popup's bar: fills at a quarter per second of scaled time, full after the 4 s the
// menu waits before it loads a level.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Image;
}

namespace game {

class Loading final : public engine::Component {
public:
    engine::Ref<engine::Image> fillBar;  ///< a FILLED image
    float value = 0.0f;                  ///< fill level; the bar shows it up to 1

private:
    void update() override;
};

}  // namespace game
