// tests/engine/render/gl/WindowKeysTest.cpp
// The window's own keys: F11 and Alt+Enter switch full screen from any screen, and the Enter of
// Alt+Enter (press and release) never reaches the input module, so no focused button is pressed
// by it. Key events are pushed into SDL's queue as the desktop would deliver them.
#include <memory>
#include <string>

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/render/Window.h"
#include "engine/system/Screen.h"
#include "tests/support/TestScene.h"

namespace {

using engine::Input;
using engine::Key;
using engine::Screen;

class WindowKeys : public ::testing::Test {
protected:
    WindowKeys() {
        engine::WindowOptions options;
        options.width = 160;
        options.height = 90;
        options.visible = false;
        options.vsync = false;
        std::string error;
        window = engine::Window::open(options, &error);
        openError = error;
        scene.world().addSystem(input);
        Screen::setFullScreen(false);
    }
    ~WindowKeys() override {
        scene.world().removeSystem(input);
        Screen::setFullScreen(false);
    }

    static void push(Uint32 type, SDL_Scancode code, Uint16 mod, bool repeat = false) {
        SDL_Event event{};
        event.type = type;
        event.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
        event.key.repeat = repeat ? 1 : 0;
        event.key.keysym.scancode = code;
        event.key.keysym.sym = SDL_GetKeyFromScancode(code);
        event.key.keysym.mod = mod;
        SDL_PushEvent(&event);
    }
    /// The window reads its events, then the world's frame hands the rest to the input module.
    void frame() {
        window->pumpEvents();
        scene.runFrames(1);
    }

    std::unique_ptr<engine::Window> window;
    std::string openError;
    test::TestScene scene;
    engine::InputSystem input;
};

TEST_F(WindowKeys, F11AndAltEnterSwitchFullScreenAndTheirEnterPressesNothing) {
    ASSERT_NE(window, nullptr) << "no window: " << openError << " (run under xvfb-run)";
    struct Case {
        const char* why;
        SDL_Scancode code;
        Uint16 mod;
        bool repeat;
        bool fullScreen;  // after the press, from windowed
        bool enterDown;   // as the input module saw it
    };
    const Case cases[] = {
        {"F11", SDL_SCANCODE_F11, KMOD_NONE, false, true, false},
        {"Alt+Enter", SDL_SCANCODE_RETURN, KMOD_LALT, false, true, false},
        {"Alt+Enter on the keypad", SDL_SCANCODE_KP_ENTER, KMOD_RALT, false, true, false},
        {"a held F11 repeating switches nothing more", SDL_SCANCODE_F11, KMOD_NONE, true, false,
         false},
        {"Enter alone is a key for the game", SDL_SCANCODE_RETURN, KMOD_NONE, false, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        Screen::setFullScreen(false);
        push(SDL_KEYDOWN, c.code, c.mod, c.repeat);
        frame();
        EXPECT_EQ(Screen::fullScreen(), c.fullScreen);
        EXPECT_EQ(Input::getKeyDown(Key::ENTER), c.enterDown);
        push(SDL_KEYUP, c.code, c.mod);
        frame();
        EXPECT_EQ(Input::getKeyUp(Key::ENTER), c.enterDown)
            << "a swallowed press, a swallowed release";
    }
}

}  // namespace
