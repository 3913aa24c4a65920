// game/fx/BlinkText.cpp
#include "game/fx/BlinkText.h"

#include "engine/ui/Text.h"
#include "game/fx/EnabledBlink.h"

namespace game {

void BlinkText::onEnable() {
    m_blink = startRoutine(blinkEnabled(flashingText, kBlinkWait));
}

// Disabling the component alone leaves routines running: this one ends with it, so enabling it
// again starts one loop, not a second.
void BlinkText::onDisable() {
    stopRoutine(m_blink);
}

}  // namespace game
