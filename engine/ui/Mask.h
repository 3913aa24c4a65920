// engine/ui/Mask.h
// Clips the widgets below it to its rectangle (a scroll area, a list): they are drawn and hit
// only inside it. The clip is the rectangle's window bounding box (not rotated with it).
#pragma once

#include "engine/core/Component.h"

namespace engine {

class Mask final : public Component {};

}  // namespace engine
