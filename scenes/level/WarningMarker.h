// scenes/level/WarningMarker.h
// The template of the warning sign the HUD raises above a hurdle that was hit: a red-rimmed
// yellow triangle with an exclamation mark, turned to the camera every frame (HealthUIKit),
// popping up as it appears.
#pragma once

#include "engine/core/Template.h"

namespace scenes {

engine::Template warningMarker();

}  // namespace scenes
