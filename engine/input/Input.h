// engine/input/Input.h
// What the player is pressing: keyboard, mouse, touches and gamepads, as seen by this frame.
// "Down" and "up" queries are true only in the frame in which the change happened. Main thread.
//
// Events arrive from the window (SDL) or, headless, from tests and scripts through the press /
// release / move functions; either way they take effect at the start of the next frame.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>

namespace engine {

enum class Key : int {
    UNKNOWN = 0,
    A,
    B,
    C,
    D,
    E,
    F,
    G,
    H,
    I,
    J,
    K,
    L,
    M,
    N,
    O,
    P,
    Q,
    R,
    S,
    T,
    U,
    V,
    W,
    X,
    Y,
    Z,
    NUM_0,
    NUM_1,
    NUM_2,
    NUM_3,
    NUM_4,
    NUM_5,
    NUM_6,
    NUM_7,
    NUM_8,
    NUM_9,
    SPACE,
    ENTER,
    ESCAPE,
    BACKSPACE,
    TAB,
    UP,
    DOWN,
    LEFT,
    RIGHT,
    LEFT_SHIFT,
    RIGHT_SHIFT,
    LEFT_CTRL,
    RIGHT_CTRL,
    LEFT_ALT,
    RIGHT_ALT,
    F1,
    F2,
    F3,
    F4,
    F5,
    F6,
    F7,
    F8,
    F9,
    F10,
    F11,
    F12,
    COUNT
};

enum class MouseButton : int { LEFT = 0, RIGHT, MIDDLE, COUNT };

enum class PadButton : int {
    A = 0,
    B,
    X,
    Y,
    BACK,
    START,
    LEFT_SHOULDER,
    RIGHT_SHOULDER,
    DPAD_UP,
    DPAD_DOWN,
    DPAD_LEFT,
    DPAD_RIGHT,
    LEFT_STICK,
    RIGHT_STICK,
    COUNT
};

/// Sticks read -1 to 1 (right and up positive), triggers 0 to 1.
enum class PadAxis : int {
    LEFT_X = 0,
    LEFT_Y,
    RIGHT_X,
    RIGHT_Y,
    LEFT_TRIGGER,
    RIGHT_TRIGGER,
    COUNT
};

struct Touch {
    enum class Phase { BEGAN, MOVED, STATIONARY, ENDED };
    std::int64_t id = 0;
    glm::vec2 position{0.0f};  ///< view-area pixels, origin at its top left
    glm::vec2 delta{0.0f};     ///< pixels moved since the last frame
    Phase phase = Phase::BEGAN;
};

class Input {
public:
    static constexpr float kStickDeadZone = 0.15f;  ///< stick travel ignored around the centre

    // [SECTION] Keyboard
    static bool getKey(Key key);
    static bool getKeyDown(Key key);
    static bool getKeyUp(Key key);
    /// Any key went down this frame (developer keys, "press any key").
    static bool anyKeyDown();

    // [SECTION] Mouse (pixels of the view area, origin at its top left: the whole window, or the
    // portrait area centred in it)
    static bool getMouseButton(MouseButton button);
    static bool getMouseButtonDown(MouseButton button);
    static bool getMouseButtonUp(MouseButton button);
    static glm::vec2 mousePosition();
    static float mouseScroll();  ///< wheel notches this frame, up positive

    // [SECTION] Touch
    static int touchCount();
    static const std::vector<Touch>& touches();

    // [SECTION] Gamepads, in order of connection; pad 0 is the first still connected
    static int padCount();
    static bool getPadButton(PadButton button, int pad = 0);
    static bool getPadButtonDown(PadButton button, int pad = 0);
    static bool getPadButtonUp(PadButton button, int pad = 0);
    static float padAxis(PadAxis axis, int pad = 0);

    // [SECTION] Combined
    /// The back key went down: Escape, or B on any pad.
    static bool backPressed();
    /// "Horizontal" (A/D, Left/Right, left stick X) or "Vertical" (S/W, Down/Up, left stick Y):
    /// -1 to 1, the larger of keyboard and stick; other names read 0.
    static float getAxis(std::string_view name);

    // [SECTION] Holding the keyboard and pads back from the game
    /// While held, the keyboard and the pads read as untouched everywhere but inside a
    /// HolderRead: a full-screen ad over the game reads its own keys so. The pointer is not
    /// held; the interface hands it to the topmost canvas. Main thread.
    static void holdKeys(bool held);
    static bool keysHeld();
    /// Reads the keys and pads as they are while it lives, held or not.
    class HolderRead final {
    public:
        HolderRead();
        ~HolderRead();
        HolderRead(const HolderRead&) = delete;
        HolderRead& operator=(const HolderRead&) = delete;
    };

    // [SECTION] Feeding events (the window, tests, scripts); applied at the next frame start
    static void pressKey(Key key);
    static void releaseKey(Key key);
    static void moveMouse(glm::vec2 position);
    static void pressMouse(MouseButton button);
    static void releaseMouse(MouseButton button);
    static void scrollMouse(float notches);
    static void touchDown(std::int64_t id, glm::vec2 position);
    static void touchMove(std::int64_t id, glm::vec2 position);
    static void touchUp(std::int64_t id, glm::vec2 position);
    /// Pads are identified by an id the caller chooses (the window uses SDL's instance id).
    static void connectPad(std::int32_t padId);
    static void disconnectPad(std::int32_t padId);
    static void setPadButton(std::int32_t padId, PadButton button, bool down);
    static void setPadAxis(std::int32_t padId, PadAxis axis, float value);
    /// Lets go of everything (focus lost).
    static void releaseAll();

    /// Rolls the frame: the queued events take effect and this frame's transitions are known.
    /// Called by the input system at the start of every frame.
    static void beginFrame();
    /// Forgets all state and queued events (a new test, a new run).
    static void reset();
};

}  // namespace engine
