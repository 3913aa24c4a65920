// engine/render/RenderSettings.cpp
#include "engine/render/RenderSettings.h"

namespace engine {

namespace {
RenderSettings s_settings;
}

RenderSettings& RenderSettings::current() {
    return s_settings;
}

// Assigns in place, so references handed out by current() stay valid and see the defaults.
void RenderSettings::reset() {
    s_settings = RenderSettings{};
}

}  // namespace engine
