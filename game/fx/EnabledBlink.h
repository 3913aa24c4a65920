// game/fx/EnabledBlink.h
// The blink the interface's hints and prices share: a widget is shown, then hidden, each for
// `wait` s of scaled time, round and round. The widget may go meanwhile (it is skipped); the Ref
// must outlive the routine, as a member of the component running it does.
#pragma once

#include "engine/core/Ref.h"
#include "engine/time/Routine.h"

namespace game {

template <class Widget>
engine::Routine blinkEnabled(const engine::Ref<Widget>& widget, float wait) {
    while (true) {
        if (widget) {
            widget->setEnabled(true);
        }
        co_await engine::WaitForSeconds{wait};
        if (widget) {
            widget->setEnabled(false);
        }
        co_await engine::WaitForSeconds{wait};
    }
}

}  // namespace game
