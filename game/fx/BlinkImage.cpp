// game/fx/BlinkImage.cpp
#include "game/fx/BlinkImage.h"

#include "engine/ui/Image.h"
#include "game/fx/EnabledBlink.h"

namespace game {

void BlinkImage::onEnable() {
    m_blink = startRoutine(blinkEnabled(flashingText, kBlinkWait));
}

// Disabling the component alone leaves routines running: this one ends with it, so enabling it
// again starts one loop, not a second.
void BlinkImage::onDisable() {
    stopRoutine(m_blink);
}

}  // namespace game
