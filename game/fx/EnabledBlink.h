// game/fx/EnabledBlink.h
// The blink the interface's hints and prices share: a widget is shown, then hidden, each for
// `wait` s of scaled time, round and round. The widget may go meanwhile (it is skipped).
#pragma once

#include "engine/core/Ref.h"
#include "engine/time/Routine.h"

namespace engine {
class Graphic;
}

namespace game {

engine::Routine blinkEnabled(engine::Ref<engine::Graphic> widget, float wait);

}  // namespace game
