// engine/system/Screen.cpp
#include "engine/system/Screen.h"

#include <string>
#include <utility>

#include "engine/core/Log.h"
#include "engine/system/ListenerList.h"

namespace engine {

namespace {

// Holds the screen's state in file-wide values that start at the defaults. Orientation and full
// screen are requests: a setter that changes one stores it and then calls that value's own
// listeners. Size and density are plain readings with no listeners, so users have to ask for them
// again to see a change.
ScreenOrientation s_orientation = ScreenOrientation::LANDSCAPE_LEFT;
int s_width = Screen::kDefaultWidth;
int s_height = Screen::kDefaultHeight;
float s_dpi = Screen::kDefaultDpi;
bool s_fullScreen = false;

// A function-local static, so the list exists by the first add, whichever file makes it.
ListenerList<ScreenOrientation>& orientationListeners() {
    static ListenerList<ScreenOrientation> list;
    return list;
}

ListenerList<bool>& fullScreenListeners() {
    static ListenerList<bool> list;
    return list;
}

}  // namespace

ScreenOrientation Screen::orientation() {
    return s_orientation;
}

void Screen::setOrientation(ScreenOrientation orientation) {
    if (orientation == s_orientation) {
        return;
    }
    // Stored before notifying, so listeners that read orientation() agree with the argument they
    // receive.
    s_orientation = orientation;
    orientationListeners().notify(orientation);
}

int Screen::onOrientationChanged(std::function<void(ScreenOrientation)> listener) {
    return orientationListeners().add(std::move(listener));
}

void Screen::removeOnOrientationChanged(int id) {
    orientationListeners().remove(id);
}

bool Screen::fullScreen() {
    return s_fullScreen;
}

void Screen::setFullScreen(bool fullScreen) {
    if (fullScreen == s_fullScreen) {
        return;
    }
    s_fullScreen = fullScreen;
    fullScreenListeners().notify(fullScreen);
}

int Screen::onFullScreenChanged(std::function<void(bool)> listener) {
    return fullScreenListeners().add(std::move(listener));
}

void Screen::removeOnFullScreenChanged(int id) {
    fullScreenListeners().remove(id);
}

int Screen::width() {
    return s_width;
}

int Screen::height() {
    return s_height;
}

void Screen::setSize(int width, int height) {
    // One bad side rejects the pair: 0x720 leaves both the old width and the old height in place.
    if (width <= 0 || height <= 0) {
        Log::warn("Screen: ignored the size " + std::to_string(width) + "x" +
                  std::to_string(height) + "; keeping " + std::to_string(s_width) + "x" +
                  std::to_string(s_height));
        return;
    }
    s_width = width;
    s_height = height;
}

float Screen::dpi() {
    return s_dpi;
}

void Screen::setDpi(float dpi) {
    // Negated rather than written as dpi <= 0, because NaN fails every ordered comparison and
    // would slip past that form.
    if (!(dpi > 0.0f)) {
        Log::warn("Screen: ignored the density " + std::to_string(dpi) + " dpi; keeping " +
                  std::to_string(s_dpi));
        return;
    }
    s_dpi = dpi;
}

}  // namespace engine
