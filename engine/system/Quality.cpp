// engine/system/Quality.cpp
#include "engine/system/Quality.h"

#include <algorithm>
#include <string>
#include <utility>

#include "engine/core/Log.h"
#include "engine/system/ListenerList.h"

namespace engine {

namespace {

// Keeps the level in use and the starting preset as separate values, and tells listeners when the
// level in use changes. Setting the preset neither moves the current level nor notifies anyone.
int s_level = Quality::kDefault;
int s_defaultLevel = Quality::kDefault;

// Built on first use, so a listener can be added even while other files' statics are still being
// initialised.
ListenerList<int>& listeners() {
    static ListenerList<int> list;
    return list;
}

}  // namespace

int Quality::level() {
    return s_level;
}

int Quality::defaultLevel() {
    return s_defaultLevel;
}

void Quality::setDefaultLevel(int level) {
    s_defaultLevel = std::clamp(level, kLowest, kHighest);
}

void Quality::setLevel(int level) {
    const int clamped = std::clamp(level, kLowest, kHighest);
    if (clamped != level) {
        Log::warn("Quality: level " + std::to_string(level) + " is outside " +
                  std::to_string(kLowest) + ".." + std::to_string(kHighest) + "; using " +
                  std::to_string(clamped));
    }
    // Compared after clamping: asking for 9 while at 5 logs the warning but notifies nobody.
    if (clamped == s_level) {
        return;
    }
    // Stored before notifying, so a listener that calls level() reads the new value.
    s_level = clamped;
    listeners().notify(clamped);
}

const std::array<std::string_view, 6>& Quality::names() {
    static constexpr std::array<std::string_view, 6> kNames = {"Very Low", "Low",       "Medium",
                                                               "High",     "Very High", "Ultra"};
    return kNames;
}

int Quality::onChanged(std::function<void(int)> listener) {
    return listeners().add(std::move(listener));
}

void Quality::removeOnChanged(int id) {
    listeners().remove(id);
}

}  // namespace engine
