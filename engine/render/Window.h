// engine/render/Window.h
// The game window: an SDL window with an OpenGL 3.3 core context and vsync where the driver
// offers it, resizable; its own picture is not multisampled (the renderer multisamples offscreen
// as the quality asks). Its event pump feeds input and quits on close; in
// portrait orientation the picture is a 9:16 view area centred in the window, and Screen's size
// is that area's. It fills its display while Screen asks for full screen; F11 and Alt+Enter
// switch that request from any screen of the game. Its focus tells when the player has been
// away from the game and come back (AwayWatch).
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/system/AwayWatch.h"

namespace engine {

struct WindowOptions {
    std::string title = "CarPark";
    int width = 1280;  ///< px
    int height = 720;  ///< px
    bool visible = true;
    bool resizable = true;
    bool vsync = true;
    /// Shrinks (and on a portrait display turns) the size to fit the display it opens on.
    bool fitDisplay = false;
};

struct PixelSize {
    int width = 0;
    int height = 0;
    bool operator==(const PixelSize&) const = default;
};

/// The window size for `wanted` on a display of `display` (px): on a portrait display a
/// landscape size turns portrait; a size larger than the display then shrinks, keeping its shape,
/// to `kDisplayShare` of it (room for the desktop's bars). An unknown display keeps it.
PixelSize fittedWindowSize(PixelSize wanted, PixelSize display);
inline constexpr float kDisplayShare = 0.9f;

/// A rectangle in window pixels, origin at the bottom-left (as OpenGL counts).
struct PixelRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    bool operator==(const PixelRect&) const = default;
};

/// The view area for a window: the whole window in landscape, else the largest centred 9:16
/// rectangle that fits.
PixelRect presentationArea(int windowWidth, int windowHeight, bool portrait);

/// Main thread only; one window at a time.
class Window {
public:
    /// nullptr with the reason in `error` when there is no display or no OpenGL 3.3 context.
    static std::unique_ptr<Window> open(const WindowOptions& options, std::string* error = nullptr);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    /// Handles every waiting event: input goes to the input module (mouse positions relative to
    /// the view area), closing asks the application to quit, resizing updates Screen. Call once
    /// a frame before the world's frame.
    void pumpEvents();
    void swapBuffers();
    /// What the latest pumps found of the player's absence, once: true when the game has been
    /// left (the window without focus for AwayWatch::kAwayAfter), false when the player came
    /// back after that; nothing when neither happened.
    std::optional<bool> takeApplicationPause();

    int width() const { return m_width; }    ///< px, drawable
    int height() const { return m_height; }  ///< px, drawable
    /// Where the picture goes in the window, by Screen's orientation.
    PixelRect viewArea() const;
    void resize(int width, int height);

private:
    struct Handles;
    Window() = default;
    void updateScreenSize();
    void applyFullScreen(bool fullScreen);

    std::unique_ptr<Handles> m_handles;
    int m_width = 0;
    int m_height = 0;
    int m_orientationListener = -1;
    int m_fullScreenListener = -1;
    int m_swallowedKey = 0;  ///< the SDL scancode of a shortcut key, whose release is not fed
    AwayWatch m_away;
    std::optional<bool> m_pauseChange;  ///< the latest one not yet taken
};

}  // namespace engine
