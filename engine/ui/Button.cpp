// engine/ui/Button.cpp
#include "engine/ui/Button.h"

namespace engine {

void Button::clicked(const PointerEvent& /*event*/) {
    onClick.notify();
}

}  // namespace engine
