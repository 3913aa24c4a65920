// engine/render/Window.cpp
#include "engine/render/Window.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <optional>
#include <string>
#include <utility>

#include <SDL2/SDL.h>
#include <epoxy/gl.h>

#include "engine/core/Log.h"
#include "engine/input/SdlInput.h"
#include "engine/system/Application.h"
#include "engine/system/Clipboard.h"
#include "engine/system/Screen.h"

namespace engine {

struct Window::Handles {
    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
};

// Landscape fills the window. Portrait gets the largest centred 9:16 area: 1280x720 gives 405x720
// at x = 437. A window too narrow for that is fitted by width instead, so 300x900 gives 300x533 at
// y = 183. The portrait sides stay at least 1 pixel, as touch positions are divided by them.
PixelRect presentationArea(int windowWidth, int windowHeight, bool portrait) {
    if (!portrait) {
        return {0, 0, windowWidth, windowHeight};
    }
    int h = windowHeight;
    int w = h * 9 / 16;
    if (w > windowWidth) {
        w = windowWidth;
        h = w * 16 / 9;
    }
    return {(windowWidth - w) / 2, (windowHeight - h) / 2, std::max(w, 1), std::max(h, 1)};
}

// Sizes of zero or less on either side leave the wish untouched, which also keeps the divisions
// below away from 0.
PixelSize fittedWindowSize(PixelSize wanted, PixelSize display) {
    if (display.width <= 0 || display.height <= 0 || wanted.width <= 0 || wanted.height <= 0) {
        return wanted;
    }
    // On an upright display a landscape wish is turned, so 1280x720 becomes 720x1280 before it is
    // measured.
    if (display.height > display.width && wanted.width > wanted.height) {
        std::swap(wanted.width, wanted.height);
    }
    if (wanted.width <= display.width && wanted.height <= display.height) {
        return wanted;
    }
    // One factor for both sides keeps the shape, and the tighter side sets it: 1600x900 on a
    // 1280x1024 display has ratios 0.8 and 1.14, so 0.8 times the display share applies. A window
    // that already fits is not shrunk to that share.
    const float room = std::min(
        kDisplayShare * static_cast<float>(display.width) / static_cast<float>(wanted.width),
        kDisplayShare * static_cast<float>(display.height) / static_cast<float>(wanted.height));
    return {std::max(1, static_cast<int>(static_cast<float>(wanted.width) * room)),
            std::max(1, static_cast<int>(static_cast<float>(wanted.height) * room))};
}

namespace {

bool isPortrait() {
    const ScreenOrientation o = Screen::orientation();
    return o == ScreenOrientation::PORTRAIT || o == ScreenOrientation::PORTRAIT_UPSIDE_DOWN;
}

// Call it right after the failing SDL call, since a later one may replace SDL's message.
std::string sdlError(const char* what) {
    return std::string(what) + ": " + SDL_GetError();
}

// F11, or Enter with Alt held: the keys that switch full screen on every screen of the game.
bool isFullScreenShortcut(const SDL_KeyboardEvent& key) {
    const SDL_Scancode code = key.keysym.scancode;
    const bool enter = code == SDL_SCANCODE_RETURN || code == SDL_SCANCODE_KP_ENTER;
    return code == SDL_SCANCODE_F11 || (enter && (key.keysym.mod & KMOD_ALT) != 0);
}

// Reads the desktop mode of display 0, whichever display the window later opens on.
PixelSize displaySize() {
    SDL_DisplayMode mode;
    if (SDL_GetDesktopDisplayMode(0, &mode) != 0) {
        Log::warn(sdlError("Window: cannot read the display's size"));
        return {};
    }
    return {mode.w, mode.h};
}

}  // namespace

// Opens in a fixed order: video subsystem, context attributes, window, context, version check,
// then the state that depends on them. The listeners come last, so a failed opening leaves none
// behind in Screen.
std::unique_ptr<Window> Window::open(const WindowOptions& options, std::string* error) {
    const auto fail = [error](std::string reason) -> std::unique_ptr<Window> {
        Log::error("Window: " + reason);
        if (error) {
            *error = std::move(reason);
        }
        return nullptr;
    };
    const char* display = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    // Either an X11 or a Wayland display will do, and a variable set to an empty string counts as
    // unset.
    if ((!display || !*display) && (!wayland || !*wayland)) {
        return fail(
            "no display (DISPLAY is not set); on a machine without one run under "
            "xvfb-run -a -s \"-screen 0 1280x720x24\"");
    }
    // The destructor quits the same three subsystems, so the two lists of flags must stay equal.
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_GAMECONTROLLER | SDL_INIT_EVENTS) != 0) {
        return fail(sdlError("cannot start SDL video"));
    }
    // SDL reads these attributes when it creates the window and the context, so they have to be
    // set before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    // No depth: the renderer draws the scene offscreen and brings the picture into the window.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, 0);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, 0);
    Uint32 flags = SDL_WINDOW_OPENGL;
    flags |= options.visible ? SDL_WINDOW_SHOWN : SDL_WINDOW_HIDDEN;
    if (options.resizable) {
        flags |= SDL_WINDOW_RESIZABLE;
    }
    // Full screen may have been chosen before the window exists; the listener below only hears
    // later changes.
    if (Screen::fullScreen()) {
        flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    }
    PixelSize size{options.width, options.height};
    if (options.fitDisplay) {
        size = fittedWindowSize(size, displaySize());
    }
    auto window = std::unique_ptr<Window>(new Window());
    // Once the handles exist, any failed return destroys `window`, and its destructor releases
    // whatever was created so far and quits SDL. The error text is built before that happens.
    window->m_handles = std::make_unique<Handles>();
    Handles& h = *window->m_handles;
    h.window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED,
                                SDL_WINDOWPOS_CENTERED, size.width, size.height, flags);
    if (!h.window) {
        return fail(sdlError("cannot open the window"));
    }
    h.context = SDL_GL_CreateContext(h.window);
    if (!h.context) {
        return fail(sdlError("cannot create an OpenGL 3.3 core context"));
    }
    // Needs the context that SDL has just made current. The version comes as major * 10 + minor,
    // so 33 is 3.3, and 31 would be reported as 3.1.
    if (epoxy_gl_version() < 33) {
        return fail("OpenGL 3.3 is needed, the driver offers " +
                    std::to_string(epoxy_gl_version() / 10) + "." +
                    std::to_string(epoxy_gl_version() % 10));
    }
    SDL_GL_SetSwapInterval(options.vsync ? 1 : 0);
    // Asks for pixels rather than reusing `size`: on a high-density display or in full screen the
    // drawable area can differ from the size requested.
    SDL_GL_GetDrawableSize(h.window, &window->m_width, &window->m_height);
    window->updateScreenSize();
    float dpi = 0.0f;
    // If the display reports no density, Screen keeps the value it has.
    if (SDL_GetDisplayDPI(SDL_GetWindowDisplayIndex(h.window), &dpi, nullptr, nullptr) == 0) {
        Screen::setDpi(dpi);
    }
    // The functions capture nothing, so they do not depend on this object's address; they do need
    // SDL video, which is why the destructor removes them.
    Clipboard::setBackend({[](const std::string& text) {
                               if (SDL_SetClipboardText(text.c_str()) != 0) {
                                   Log::warn(std::string("Window: clipboard: ") + SDL_GetError());
                                   return false;
                               }
                               return true;
                           },
                           []() -> std::optional<std::string> {
                               char* text = SDL_GetClipboardText();  // "" on failure, never null
                               std::string copy = text ? text : "";
                               // SDL allocates the text, so it is copied first and then given back
                               // with SDL's own free.
                               SDL_free(text);
                               return copy;
                           }});
    // The listeners keep a raw pointer. It stays valid when the unique_ptr is moved, because the
    // Window itself does not move, and the destructor unregisters them.
    Window* self = window.get();
    window->m_orientationListener =
        Screen::onOrientationChanged([self](ScreenOrientation) { self->updateScreenSize(); });
    window->m_fullScreenListener =
        Screen::onFullScreenChanged([self](bool fullScreen) { self->applyFullScreen(fullScreen); });
    Log::info(std::string("Window: OpenGL ") +
              reinterpret_cast<const char*>(glGetString(GL_VERSION)) + " on " +
              reinterpret_cast<const char*>(glGetString(GL_RENDERER)));
    return window;
}

// Takes down in reverse: listeners first so no callback reaches a dying window, then what uses
// SDL, the context before its window, and the subsystems last. Handles are null-checked because
// open() may have stopped halfway.
Window::~Window() {
    if (m_orientationListener >= 0) {
        Screen::removeOnOrientationChanged(m_orientationListener);
    }
    if (m_fullScreenListener >= 0) {
        Screen::removeOnFullScreenChanged(m_fullScreenListener);
    }
    if (!m_handles) {
        return;
    }
    closeSdlControllers();
    Clipboard::setBackend({});  // the desktop's clipboard goes with the video subsystem
    if (m_handles->context) {
        SDL_GL_DeleteContext(m_handles->context);
    }
    if (m_handles->window) {
        SDL_DestroyWindow(m_handles->window);
    }
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_GAMECONTROLLER | SDL_INIT_EVENTS);
}

// Computed on each call from the current size and orientation, so there is no stored area to go
// stale.
PixelRect Window::viewArea() const {
    return presentationArea(m_width, m_height, isPortrait());
}

// The rest of the game sees the view area as the screen, not the whole window. Call this after
// every change of m_width, m_height or orientation.
void Window::updateScreenSize() {
    const PixelRect area = viewArea();
    Screen::setSize(area.width, area.height);
}

void Window::resize(int width, int height) {
    SDL_SetWindowSize(m_handles->window, width, height);
    // Reads the size back, since the window system may grant another one than was asked for.
    SDL_GL_GetDrawableSize(m_handles->window, &m_width, &m_height);
    updateScreenSize();
}

void Window::applyFullScreen(bool fullScreen) {
    if (SDL_SetWindowFullscreen(m_handles->window,
                                fullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
        Log::warn(sdlError("Window: cannot switch full screen"));
    }
    // Runs after a failed switch too, so the stored size follows what the window really has.
    SDL_GL_GetDrawableSize(m_handles->window, &m_width, &m_height);
    updateScreenSize();
}

namespace {

// A steady clock does not jump when the system time is set. Both calls into m_away use it, so
// their times can be compared.
double steadyNow() {
    using Seconds = std::chrono::duration<double>;
    return std::chrono::duration_cast<Seconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

}  // namespace

// Hands over the latest change once and clears it; a second call before the next change returns
// nullopt. Changes not collected in time are overwritten by newer ones.
std::optional<bool> Window::takeApplicationPause() {
    return std::exchange(m_pauseChange, std::nullopt);
}

void Window::pumpEvents() {
    // Ticks even when no event is waiting, so a change that depends on elapsed time alone can
    // still come through.
    if (const std::optional<bool> change = m_away.tick(steadyNow())) {
        m_pauseChange = change;
    }
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        // The shortcut is the window's alone: its Enter must not also press the focused button.
        if (event.type == SDL_KEYDOWN && isFullScreenShortcut(event.key)) {
            // Holding the key sends repeats, which are swallowed without switching back and forth.
            // The switch itself reaches applyFullScreen() through the listener set in open().
            if (!event.key.repeat) {
                Screen::setFullScreen(!Screen::fullScreen());
            }
            m_swallowedKey = event.key.keysym.scancode;
            continue;
        }
        // Compares the key alone, without Alt: if Alt is let go first, the release of Enter is
        // still recognised and kept from the input module.
        if (event.type == SDL_KEYUP && event.key.keysym.scancode == m_swallowedKey) {
            m_swallowedKey = 0;
            continue;
        }
        switch (event.type) {
            case SDL_QUIT:
                Application::quit();
                break;
            case SDL_WINDOWEVENT:
                // SDL sends this event for resizes by the user and by the program alike, so one
                // case covers both.
                if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
                    SDL_GL_GetDrawableSize(m_handles->window, &m_width, &m_height);
                    updateScreenSize();
                } else if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST ||
                           event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) {
                    const bool focused = event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED;
                    if (const std::optional<bool> change =
                            m_away.focusChanged(focused, steadyNow())) {
                        m_pauseChange = change;
                    }
                }
                break;
            case SDL_MOUSEMOTION: {
                // The input module counts from the view area's top-left corner.
                const PixelRect area = viewArea();
                event.motion.x -= area.x;
                // The area's y counts from the bottom of the window but SDL's from the top, so the
                // bar above is what remains: 900 - (183 + 533) = 184 in a 300x900 portrait window.
                event.motion.y -= m_height - (area.y + area.height);
                break;
            }
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP: {
                const PixelRect area = viewArea();
                event.button.x -= area.x;
                event.button.y -= m_height - (area.y + area.height);
                break;
            }
            case SDL_FINGERDOWN:
            case SDL_FINGERMOTION:
            case SDL_FINGERUP: {
                // Fingers come as fractions of the window; the input module scales fractions of
                // the view area (Screen's size).
                const PixelRect area = viewArea();
                const float top = static_cast<float>(m_height - (area.y + area.height));
                // Goes to pixels, shifts, then back to a fraction: 0.5 of a 1280-wide window with
                // a 405-wide area at 437 is (640 - 437) / 405, about 0.5. Touches on the bars fall
                // below 0 or above 1.
                event.tfinger.x =
                    (event.tfinger.x * static_cast<float>(m_width) - static_cast<float>(area.x)) /
                    static_cast<float>(area.width);
                event.tfinger.y = (event.tfinger.y * static_cast<float>(m_height) - top) /
                                  static_cast<float>(area.height);
                break;
            }
            default:
                break;
        }
        // Must come after the switch, so the input module receives positions already shifted. Quit
        // and window events are passed on as well.
        feedSdlEvent(event);
    }
}

void Window::swapBuffers() {
    SDL_GL_SwapWindow(m_handles->window);
}

}  // namespace engine
