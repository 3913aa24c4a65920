// engine/input/SdlInput.cpp
#include "engine/input/SdlInput.h"

#include <map>

#include <SDL.h>

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/system/Application.h"
#include "engine/system/Screen.h"

namespace engine {

namespace {

// Translates SDL events into calls on the static Input state. feedSdlEvent picks a branch by event
// type: scancodes and pad buttons go through lookup functions first, while mouse, touch and stick
// values are converted to floats. Opened game controllers live in one map keyed by SDL's joystick
// instance id, shared by the added and removed events, the rumble callback and
// closeSdlControllers. Button and axis events carry that same id, which tells Input the pad they
// belong to.
constexpr float kAxisRange = 32767.0f;
constexpr Uint16 kRumbleStrength = 0xC000;  // of 0xFFFF
constexpr Uint32 kRumbleMs = 250;

// The map is built on the first call. A handle stays in it from its opening until closeController
// or closeSdlControllers closes it, so removing an entry without closing it would leak the SDL
// controller.
std::map<SDL_JoystickID, SDL_GameController*>& controllers() {
    static std::map<SDL_JoystickID, SDL_GameController*> opened;
    return opened;
}

// SDL numbers A to Z, 1 to 9 and F1 to F12 consecutively, so these are mapped by offset:
// SDL_SCANCODE_C is 2 past A and becomes Key::A + 2. Key must therefore list the same runs in the
// same order without gaps. Scancodes name physical key positions, not the characters the keyboard
// layout puts on them.
Key keyFor(SDL_Scancode code) {
    if (code >= SDL_SCANCODE_A && code <= SDL_SCANCODE_Z) {
        return static_cast<Key>(static_cast<int>(Key::A) + (code - SDL_SCANCODE_A));
    }
    if (code >= SDL_SCANCODE_1 && code <= SDL_SCANCODE_9) {
        return static_cast<Key>(static_cast<int>(Key::NUM_1) + (code - SDL_SCANCODE_1));
    }
    if (code >= SDL_SCANCODE_F1 && code <= SDL_SCANCODE_F12) {
        return static_cast<Key>(static_cast<int>(Key::F1) + (code - SDL_SCANCODE_F1));
    }
    switch (code) {
        // SDL places 0 after 9, outside the 1 to 9 run above, so it needs a case of its own.
        case SDL_SCANCODE_0:
            return Key::NUM_0;
        case SDL_SCANCODE_SPACE:
            return Key::SPACE;
        case SDL_SCANCODE_RETURN:
        case SDL_SCANCODE_KP_ENTER:
            return Key::ENTER;
        case SDL_SCANCODE_ESCAPE:
        // Android's back button arrives as this scancode and so acts as Escape.
        case SDL_SCANCODE_AC_BACK:
            return Key::ESCAPE;
        case SDL_SCANCODE_BACKSPACE:
            return Key::BACKSPACE;
        case SDL_SCANCODE_TAB:
            return Key::TAB;
        case SDL_SCANCODE_UP:
            return Key::UP;
        case SDL_SCANCODE_DOWN:
            return Key::DOWN;
        case SDL_SCANCODE_LEFT:
            return Key::LEFT;
        case SDL_SCANCODE_RIGHT:
            return Key::RIGHT;
        case SDL_SCANCODE_LSHIFT:
            return Key::LEFT_SHIFT;
        case SDL_SCANCODE_RSHIFT:
            return Key::RIGHT_SHIFT;
        case SDL_SCANCODE_LCTRL:
            return Key::LEFT_CTRL;
        case SDL_SCANCODE_RCTRL:
            return Key::RIGHT_CTRL;
        case SDL_SCANCODE_LALT:
            return Key::LEFT_ALT;
        case SDL_SCANCODE_RALT:
            return Key::RIGHT_ALT;
        // feedSdlEvent does not filter this value, so all unmapped keys reach Input as the same
        // key.
        default:
            return Key::UNKNOWN;
    }
}

// Returns false and leaves `out` unset for buttons with no counterpart, such as the guide button,
// so the caller must test the result before reading `out`.
bool padButtonFor(Uint8 button, PadButton& out) {
    switch (button) {
        case SDL_CONTROLLER_BUTTON_A:
            out = PadButton::A;
            return true;
        case SDL_CONTROLLER_BUTTON_B:
            out = PadButton::B;
            return true;
        case SDL_CONTROLLER_BUTTON_X:
            out = PadButton::X;
            return true;
        case SDL_CONTROLLER_BUTTON_Y:
            out = PadButton::Y;
            return true;
        case SDL_CONTROLLER_BUTTON_BACK:
            out = PadButton::BACK;
            return true;
        case SDL_CONTROLLER_BUTTON_START:
            out = PadButton::START;
            return true;
        case SDL_CONTROLLER_BUTTON_LEFTSHOULDER:
            out = PadButton::LEFT_SHOULDER;
            return true;
        case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER:
            out = PadButton::RIGHT_SHOULDER;
            return true;
        case SDL_CONTROLLER_BUTTON_DPAD_UP:
            out = PadButton::DPAD_UP;
            return true;
        case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
            out = PadButton::DPAD_DOWN;
            return true;
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
            out = PadButton::DPAD_LEFT;
            return true;
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
            out = PadButton::DPAD_RIGHT;
            return true;
        case SDL_CONTROLLER_BUTTON_LEFTSTICK:
            out = PadButton::LEFT_STICK;
            return true;
        case SDL_CONTROLLER_BUTTON_RIGHTSTICK:
            out = PadButton::RIGHT_STICK;
            return true;
        default:
            return false;
    }
}

void setAxis(const SDL_ControllerAxisEvent& e) {
    // SDL axis values run from -32768 to 32767: 32767 gives exactly 1, 16384 about 0.5, and -32768
    // a hair below -1. Triggers only use the upper half, so they end up between 0 and 1.
    const float v = static_cast<float>(e.value) / kAxisRange;
    switch (e.axis) {
        case SDL_CONTROLLER_AXIS_LEFTX:
            Input::setPadAxis(e.which, PadAxis::LEFT_X, v);
            break;
        case SDL_CONTROLLER_AXIS_LEFTY:
            // SDL counts stick Y as positive downwards; the sign is flipped so that up is
            // positive.
            Input::setPadAxis(e.which, PadAxis::LEFT_Y, -v);
            break;
        case SDL_CONTROLLER_AXIS_RIGHTX:
            Input::setPadAxis(e.which, PadAxis::RIGHT_X, v);
            break;
        case SDL_CONTROLLER_AXIS_RIGHTY:
            Input::setPadAxis(e.which, PadAxis::RIGHT_Y, -v);
            break;
        case SDL_CONTROLLER_AXIS_TRIGGERLEFT:
            Input::setPadAxis(e.which, PadAxis::LEFT_TRIGGER, v);
            break;
        case SDL_CONTROLLER_AXIS_TRIGGERRIGHT:
            Input::setPadAxis(e.which, PadAxis::RIGHT_TRIGGER, v);
            break;
        default:
            break;
    }
}

// `deviceIndex` is only a position in SDL's current device list. The instance id, known once the
// pad is open, is what later events carry, so that is the key used from here on.
void openController(int deviceIndex) {
    if (!SDL_IsGameController(deviceIndex)) {
        return;
    }
    SDL_GameController* pad = SDL_GameControllerOpen(deviceIndex);
    if (!pad) {
        Log::warn(std::string("Input: could not open game controller: ") + SDL_GetError());
        return;
    }
    const SDL_JoystickID id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad));
    // SDL counts how often a controller was opened and returns the same handle again, so the close
    // below only undoes this second opening and the handle in the map stays valid.
    if (controllers().count(id)) {
        SDL_GameControllerClose(pad);  // the same pad reported twice
        return;
    }
    controllers()[id] = pad;
    Input::connectPad(id);
    Log::info(std::string("Input: game controller connected: ") + SDL_GameControllerName(pad));
    // Every new pad installs an equal callback. It captures nothing and looks the pad up when
    // called, so it never holds a closed handle; the map is ordered, so the pad with the lowest
    // instance id rumbles.
    Application::setVibrator([] {
        if (controllers().empty()) {
            return false;
        }
        // SDL returns 0 on success, hence the comparison.
        return SDL_GameControllerRumble(controllers().begin()->second, kRumbleStrength,
                                        kRumbleStrength, kRumbleMs) == 0;
    });
}

// Joysticks that openController turned down also send removal events; their ids are not in the map
// and are ignored here.
void closeController(SDL_JoystickID id) {
    auto it = controllers().find(id);
    if (it == controllers().end()) {
        return;
    }
    SDL_GameControllerClose(it->second);
    controllers().erase(it);
    Input::disconnectPad(id);
}

// For example, (0.5, 0.25) on a 1920 by 1080 screen becomes (960, 270).
glm::vec2 touchPosition(float x, float y) {  // SDL gives 0 to 1 of the window
    return {x * static_cast<float>(Screen::width()), y * static_cast<float>(Screen::height())};
}

}  // namespace

void feedSdlEvent(const SDL_Event& event) {
    switch (event.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            // While a key is held, SDL keeps sending key-downs marked as repeats. Dropping them
            // leaves one press per hold.
            if (event.key.repeat) {
                break;
            }
            const Key key = keyFor(event.key.keysym.scancode);
            if (event.type == SDL_KEYDOWN) {
                Input::pressKey(key);
            } else {
                Input::releaseKey(key);
            }
            break;
        }
        case SDL_MOUSEMOTION:
            // SDL also makes mouse events out of touches and marks them with this id. Without the
            // test a finger would move the mouse as well.
            if (event.motion.which != SDL_TOUCH_MOUSEID) {
                Input::moveMouse(
                    {static_cast<float>(event.motion.x), static_cast<float>(event.motion.y)});
            }
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            if (event.button.which == SDL_TOUCH_MOUSEID) {
                break;  // touches arrive as finger events
            }
            MouseButton button;
            switch (event.button.button) {
                case SDL_BUTTON_LEFT:
                    button = MouseButton::LEFT;
                    break;
                case SDL_BUTTON_RIGHT:
                    button = MouseButton::RIGHT;
                    break;
                case SDL_BUTTON_MIDDLE:
                    button = MouseButton::MIDDLE;
                    break;
                default:
                    // Returns from the whole function, so other buttons do not move the mouse
                    // either, and `button` is always set below.
                    return;
            }
            // The position goes in before the button, so the press or release is recorded where it
            // happened.
            Input::moveMouse(
                {static_cast<float>(event.button.x), static_cast<float>(event.button.y)});
            if (event.type == SDL_MOUSEBUTTONDOWN) {
                Input::pressMouse(button);
            } else {
                Input::releaseMouse(button);
            }
            break;
        }
        case SDL_MOUSEWHEEL:
            // The fractional amount, so smooth wheels and trackpads are not rounded to whole
            // notches.
            Input::scrollMouse(event.wheel.preciseY);
            break;
        case SDL_FINGERDOWN:
            Input::touchDown(event.tfinger.fingerId,
                             touchPosition(event.tfinger.x, event.tfinger.y));
            break;
        case SDL_FINGERMOTION:
            Input::touchMove(event.tfinger.fingerId,
                             touchPosition(event.tfinger.x, event.tfinger.y));
            break;
        case SDL_FINGERUP:
            Input::touchUp(event.tfinger.fingerId, touchPosition(event.tfinger.x, event.tfinger.y));
            break;
        case SDL_CONTROLLERDEVICEADDED:
            // `which` is a device index in this event but an instance id in the removal event
            // below; the two must not be mixed up.
            openController(event.cdevice.which);
            break;
        case SDL_CONTROLLERDEVICEREMOVED:
            closeController(event.cdevice.which);
            break;
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP: {
            PadButton button;
            if (padButtonFor(event.cbutton.button, button)) {
                Input::setPadButton(event.cbutton.which, button,
                                    event.type == SDL_CONTROLLERBUTTONDOWN);
            }
            break;
        }
        case SDL_CONTROLLERAXISMOTION:
            setAxis(event.caxis);
            break;
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
                Input::releaseAll();  // keys released elsewhere never reach us
            }
            break;
        default:
            break;
    }
}

void closeSdlControllers() {
    // Entries are dropped together after the loop, since erasing them inside it would invalidate
    // the iteration.
    for (auto& [id, pad] : controllers()) {
        SDL_GameControllerClose(pad);
        Input::disconnectPad(id);
    }
    controllers().clear();
    Application::setVibrator(nullptr);
}

}  // namespace engine
