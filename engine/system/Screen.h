// engine/system/Screen.h
// What the game may ask of the screen: the size of the drawing area in pixels, set by the window
// code, the orientation the game asks for (kept for the interface's layout; a desktop window
// does not rotate), and whether the window fills the screen (the window follows the request).
#pragma once

#include <functional>

namespace engine {

enum class ScreenOrientation : int {
    PORTRAIT,
    PORTRAIT_UPSIDE_DOWN,
    LANDSCAPE_LEFT,
    LANDSCAPE_RIGHT,
    AUTO_ROTATION,
};

/// Main thread only.
class Screen {
public:
    static constexpr int kDefaultWidth = 1280;   ///< px
    static constexpr int kDefaultHeight = 720;   ///< px
    static constexpr float kDefaultDpi = 96.0f;  ///< a desktop monitor's usual density

    [[nodiscard]] static ScreenOrientation orientation();  ///< LANDSCAPE_LEFT until set
    /// Listeners hear of a change only.
    static void setOrientation(ScreenOrientation orientation);
    /// Returns the id for removeOnOrientationChanged.
    static int onOrientationChanged(std::function<void(ScreenOrientation)> listener);
    static void removeOnOrientationChanged(int id);

    /// Full screen asked for: the window fills its display while set (and opens so). False
    /// until set.
    [[nodiscard]] static bool fullScreen();
    /// Listeners hear of a change only.
    static void setFullScreen(bool fullScreen);
    /// Returns the id for removeOnFullScreenChanged.
    static int onFullScreenChanged(std::function<void(bool)> listener);
    static void removeOnFullScreenChanged(int id);

    [[nodiscard]] static int width();   ///< px
    [[nodiscard]] static int height();  ///< px
    /// Called by the window code. A size without area (a minimised window) is ignored with a
    /// warning, so layouts never divide by zero.
    static void setSize(int width, int height);

    /// Pixels per inch of the display the window is on; kDefaultDpi until the window sets it.
    [[nodiscard]] static float dpi();
    /// Called by the window code. A density that is not positive is ignored with a warning.
    static void setDpi(float dpi);
};

}  // namespace engine
