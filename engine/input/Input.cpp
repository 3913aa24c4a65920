// engine/input/Input.cpp
#include "engine/input/Input.h"

#include <algorithm>
#include <array>
#include <bitset>
#include <cmath>

namespace engine {

namespace {

// COUNT comes last in each enum, so it equals the number of values and sizes the bitsets and the
// axis array below; a new button or axis has to go before it.
constexpr std::size_t kKeys = static_cast<std::size_t>(Key::COUNT);
constexpr std::size_t kMouseButtons = static_cast<std::size_t>(MouseButton::COUNT);
constexpr std::size_t kPadButtons = static_cast<std::size_t>(PadButton::COUNT);
constexpr std::size_t kPadAxes = static_cast<std::size_t>(PadAxis::COUNT);

// The place of a pad in the vector is the number that queries use, while id is what incoming
// events carry.
struct Pad {
    std::int32_t id = 0;
    std::bitset<kPadButtons> buttons;
    std::bitset<kPadButtons> previousButtons;
    std::array<float, kPadAxes> axes{};
};

// One flat record serves all kinds, each using only some fields. The feeding functions fill it by
// position, so the order kind, code, down, id, position, value must not change without changing
// them.
struct Event {
    enum class Kind {
        KEY,
        MOUSE_MOVE,
        MOUSE_BUTTON,
        SCROLL,
        TOUCH_DOWN,
        TOUCH_MOVE,
        TOUCH_UP,
        PAD_CONNECT,
        PAD_DISCONNECT,
        PAD_BUTTON,
        PAD_AXIS,
        RELEASE_ALL
    };
    Kind kind;
    int code = 0;  // key, button or axis
    bool down = false;
    std::int64_t id = 0;  // touch or pad
    glm::vec2 position{0.0f};
    float value = 0.0f;
};

// The previous sets are copied from the current ones only in beginFrame, so the difference between
// the two is exactly what changed this frame.
struct State {
    std::bitset<kKeys> keys;
    std::bitset<kKeys> previousKeys;
    std::bitset<kMouseButtons> mouse;
    std::bitset<kMouseButtons> previousMouse;
    glm::vec2 mousePosition{0.0f};
    float scroll = 0.0f;
    std::vector<Touch> touches;
    std::vector<Pad> pads;
    std::vector<Event> queue;
};

State& state() {
    static State s;
    return s;
}

// Holding changes only what keyState hands out. Events still reach the real state, so a key kept
// down until the hold ends reads as held, not as newly pressed.
bool s_keysHeld = false;
int s_holderReads = 0;  // HolderRead scopes open now (main thread)

// The state the keyboard and pad queries read: nothing pressed while held from the game.
const State& keyState() {
    // Current and previous sets are both empty here, so starting a hold reports no key as
    // released, and the pad count reads 0.
    static const State s_nothing;
    return s_keysHeld && s_holderReads == 0 ? s_nothing : state();
}

std::size_t index(Key k) {
    return static_cast<std::size_t>(k);
}
std::size_t index(MouseButton b) {
    return static_cast<std::size_t>(b);
}
std::size_t index(PadButton b) {
    return static_cast<std::size_t>(b);
}
std::size_t index(PadAxis a) {
    return static_cast<std::size_t>(a);
}

// Guards both queries and feeding: a code beyond the bitset would make test or set throw.
bool validKey(Key k) {
    return k > Key::UNKNOWN && k < Key::COUNT;
}

// Takes a position, not an id, and gives null when there is no such pad, which includes every pad
// during a hold.
const Pad* padAt(int pad) {
    const State& s = keyState();
    return pad >= 0 && pad < static_cast<int>(s.pads.size())
               ? &s.pads[static_cast<std::size_t>(pad)]
               : nullptr;
}

// Searches the real state, since pad events must land even during a hold.
Pad* padById(std::int64_t id) {
    for (Pad& p : state().pads) {
        if (p.id == id) {
            return &p;
        }
    }
    return nullptr;
}

void queue(Event e) {
    state().queue.push_back(e);
}

// Runs from beginFrame after the previous sets are copied; changes made here are what the down and
// up queries then report.
void apply(const Event& e) {
    State& s = state();
    switch (e.kind) {
        case Event::Kind::KEY:
            s.keys.set(static_cast<std::size_t>(e.code), e.down);
            break;
        case Event::Kind::MOUSE_MOVE:
            s.mousePosition = e.position;
            break;
        case Event::Kind::MOUSE_BUTTON:
            s.mouse.set(static_cast<std::size_t>(e.code), e.down);
            break;
        case Event::Kind::SCROLL:
            // Several scroll events in a frame add up; beginFrame sets the sum back to zero first.
            s.scroll += e.value;
            break;
        case Event::Kind::TOUCH_DOWN: {
            // A second touch-down with the same id replaces the earlier touch, so an id appears at
            // most once in the list.
            std::erase_if(s.touches, [&](const Touch& t) { return t.id == e.id; });
            s.touches.push_back({e.id, e.position, glm::vec2(0.0f), Touch::Phase::BEGAN});
            break;
        }
        case Event::Kind::TOUCH_MOVE:
        case Event::Kind::TOUCH_UP: {
            for (Touch& t : s.touches) {
                if (t.id == e.id) {
                    // The delta must be taken before position is overwritten, and it accumulates:
                    // moves from x 10 to 14 and then to 20 in one frame give 4 + 6 = 10.
                    t.delta += e.position - t.position;
                    t.position = e.position;
                    if (e.kind == Event::Kind::TOUCH_UP) {
                        t.phase = Touch::Phase::ENDED;
                    } else if (t.phase != Touch::Phase::BEGAN) {
                        // A touch that began this frame stays BEGAN even if it also moved, so
                        // readers don't miss its start; the movement still shows in delta.
                        t.phase = Touch::Phase::MOVED;
                    }
                }
            }
            break;
        }
        case Event::Kind::PAD_CONNECT:
            // Connecting a known id again changes nothing, so the pad keeps its place and its
            // buttons.
            if (!padById(e.id)) {
                s.pads.push_back({static_cast<std::int32_t>(e.id), {}, {}, {}});
            }
            break;
        case Event::Kind::PAD_DISCONNECT:
            // Later pads move down one place, so the pad number of a player can change here.
            std::erase_if(s.pads, [&](const Pad& p) { return p.id == e.id; });
            break;
        case Event::Kind::PAD_BUTTON:
            if (Pad* p = padById(e.id)) {
                // An event for a pad that isn't connected is dropped.
                p->buttons.set(static_cast<std::size_t>(e.code), e.down);
            }
            break;
        case Event::Kind::PAD_AXIS:
            if (Pad* p = padById(e.id)) {
                p->axes[static_cast<std::size_t>(e.code)] = e.value;
            }
            break;
        case Event::Kind::RELEASE_ALL:
            // The previous sets are left alone, so whatever was held reports its release this
            // frame. Pads stay connected.
            s.keys.reset();
            s.mouse.reset();
            for (Pad& p : s.pads) {
                p.buttons.reset();
                p.axes.fill(0.0f);
            }
            for (Touch& t : s.touches) {
                t.phase = Touch::Phase::ENDED;
            }
            break;
    }
}

// With a dead zone of 0.15, a reading of 0.575 becomes 0.425 / 0.85 = 0.5 and 1 stays 1; copysign
// restores the direction.
float deadZoned(float v) {
    const float magnitude = std::abs(v);
    if (magnitude < Input::kStickDeadZone) {
        return 0.0f;
    }
    // Rescaled so the stick still reaches full travel at its edge.
    return std::copysign((magnitude - Input::kStickDeadZone) / (1.0f - Input::kStickDeadZone), v);
}

// Opposite keys cancel to 0, and a key together with its alternate still counts as 1.
float keyAxis(Key negative, Key negativeAlt, Key positive, Key positiveAlt) {
    const float plus = Input::getKey(positive) || Input::getKey(positiveAlt) ? 1.0f : 0.0f;
    const float minus = Input::getKey(negative) || Input::getKey(negativeAlt) ? 1.0f : 0.0f;
    return plus - minus;
}

/// A release (or touch end) of something that went down in this same frame, or a press of
/// something that came up in it: applied now, it would undo that change before anyone saw it.
bool undoesThisFramesChange(const Event& e) {
    const State& s = state();
    const auto code = static_cast<std::size_t>(e.code);
    // The first test says the button already changed this frame, the second that the event would
    // return it to its earlier state. Was up, now down, release arrives: true. A repeated press
    // gives false and is simply applied again.
    const auto reverses = [&](bool now, bool before) { return now != before && e.down == before; };
    switch (e.kind) {
        case Event::Kind::KEY:
            return reverses(s.keys.test(code), s.previousKeys.test(code));
        case Event::Kind::MOUSE_BUTTON:
            return reverses(s.mouse.test(code), s.previousMouse.test(code));
        case Event::Kind::PAD_BUTTON:
            for (const Pad& p : s.pads) {
                if (p.id == e.id) {
                    return reverses(p.buttons.test(code), p.previousButtons.test(code));
                }
            }
            return false;
        case Event::Kind::TOUCH_UP:
            // Touches have no previous set; the BEGAN phase shows that the touch started this
            // frame.
            return std::any_of(s.touches.begin(), s.touches.end(), [&](const Touch& t) {
                return t.id == e.id && t.phase == Touch::Phase::BEGAN;
            });
        default:
            return false;
    }
}

}  // namespace

bool Input::getKey(Key key) {
    return validKey(key) && keyState().keys.test(index(key));
}

bool Input::getKeyDown(Key key) {
    const State& s = keyState();
    return validKey(key) && s.keys.test(index(key)) && !s.previousKeys.test(index(key));
}

bool Input::getKeyUp(Key key) {
    const State& s = keyState();
    return validKey(key) && !s.keys.test(index(key)) && s.previousKeys.test(index(key));
}

bool Input::anyKeyDown() {
    const State& s = keyState();
    return (s.keys & ~s.previousKeys).any();
}

// The mouse queries read the real state directly, so holdKeys has no effect on them.
bool Input::getMouseButton(MouseButton button) {
    return state().mouse.test(index(button));
}

bool Input::getMouseButtonDown(MouseButton button) {
    return state().mouse.test(index(button)) && !state().previousMouse.test(index(button));
}

bool Input::getMouseButtonUp(MouseButton button) {
    return !state().mouse.test(index(button)) && state().previousMouse.test(index(button));
}

glm::vec2 Input::mousePosition() {
    return state().mousePosition;
}

float Input::mouseScroll() {
    return state().scroll;
}

int Input::touchCount() {
    return static_cast<int>(state().touches.size());
}

// This is the live list, which beginFrame alters; copy what must outlast the frame.
const std::vector<Touch>& Input::touches() {
    return state().touches;
}

int Input::padCount() {
    return static_cast<int>(keyState().pads.size());
}

// Takes effect at once, unlike the fed events, which wait for the next frame.
void Input::holdKeys(bool held) {
    s_keysHeld = held;
}

bool Input::keysHeld() {
    return s_keysHeld;
}

Input::HolderRead::HolderRead() {
    // A count rather than a flag, so that closing an inner scope leaves an outer one in force.
    ++s_holderReads;
}

Input::HolderRead::~HolderRead() {
    --s_holderReads;
}

bool Input::getPadButton(PadButton button, int pad) {
    const Pad* p = padAt(pad);
    return p && p->buttons.test(index(button));
}

bool Input::getPadButtonDown(PadButton button, int pad) {
    const Pad* p = padAt(pad);
    return p && p->buttons.test(index(button)) && !p->previousButtons.test(index(button));
}

bool Input::getPadButtonUp(PadButton button, int pad) {
    const Pad* p = padAt(pad);
    return p && !p->buttons.test(index(button)) && p->previousButtons.test(index(button));
}

float Input::padAxis(PadAxis axis, int pad) {
    const Pad* p = padAt(pad);
    if (!p) {
        return 0.0f;
    }
    const float raw = p->axes[index(axis)];
    const bool trigger = axis == PadAxis::LEFT_TRIGGER || axis == PadAxis::RIGHT_TRIGGER;
    // Triggers get no dead zone. Sticks are clamped before the rescaling, because 1.1 would
    // otherwise come out as about 1.12.
    return trigger ? std::clamp(raw, 0.0f, 1.0f) : deadZoned(std::clamp(raw, -1.0f, 1.0f));
}

bool Input::backPressed() {
    if (getKeyDown(Key::ESCAPE)) {
        return true;
    }
    for (int pad = 0; pad < padCount(); ++pad) {
        if (getPadButtonDown(PadButton::B, pad)) {
            return true;
        }
    }
    return false;
}

float Input::getAxis(std::string_view name) {
    float keys = 0.0f;
    // Left unset because both known names assign it and any other name returns before it is read.
    PadAxis stick;
    if (name == "Horizontal") {
        keys = keyAxis(Key::LEFT, Key::A, Key::RIGHT, Key::D);
        stick = PadAxis::LEFT_X;
    } else if (name == "Vertical") {
        keys = keyAxis(Key::DOWN, Key::S, Key::UP, Key::W);
        stick = PadAxis::LEFT_Y;
    } else {
        return 0.0f;
    }
    float best = keys;
    for (int pad = 0; pad < padCount(); ++pad) {
        const float v = padAxis(stick, pad);
        // Compares size without sign and keeps the first on a tie, so a pressed direction key (1
        // or -1) beats any stick, and a stick counts when the keys give 0.
        if (std::abs(v) > std::abs(best)) {
            best = v;
        }
    }
    return best;
}

void Input::pressKey(Key key) {
    // Invalid keys are dropped here, since apply uses the code without checking it.
    if (validKey(key)) {
        queue({Event::Kind::KEY, static_cast<int>(key), true});
    }
}

void Input::releaseKey(Key key) {
    if (validKey(key)) {
        queue({Event::Kind::KEY, static_cast<int>(key), false});
    }
}

void Input::moveMouse(glm::vec2 position) {
    queue({Event::Kind::MOUSE_MOVE, 0, false, 0, position});
}

void Input::pressMouse(MouseButton button) {
    queue({Event::Kind::MOUSE_BUTTON, static_cast<int>(button), true});
}

void Input::releaseMouse(MouseButton button) {
    queue({Event::Kind::MOUSE_BUTTON, static_cast<int>(button), false});
}

void Input::scrollMouse(float notches) {
    queue({Event::Kind::SCROLL, 0, false, 0, glm::vec2(0.0f), notches});
}

void Input::touchDown(std::int64_t id, glm::vec2 position) {
    queue({Event::Kind::TOUCH_DOWN, 0, true, id, position});
}

void Input::touchMove(std::int64_t id, glm::vec2 position) {
    queue({Event::Kind::TOUCH_MOVE, 0, true, id, position});
}

void Input::touchUp(std::int64_t id, glm::vec2 position) {
    queue({Event::Kind::TOUCH_UP, 0, false, id, position});
}

void Input::connectPad(std::int32_t padId) {
    queue({Event::Kind::PAD_CONNECT, 0, false, padId});
}

void Input::disconnectPad(std::int32_t padId) {
    queue({Event::Kind::PAD_DISCONNECT, 0, false, padId});
}

void Input::setPadButton(std::int32_t padId, PadButton button, bool down) {
    queue({Event::Kind::PAD_BUTTON, static_cast<int>(button), down, padId});
}

void Input::setPadAxis(std::int32_t padId, PadAxis axis, float value) {
    queue({Event::Kind::PAD_AXIS, static_cast<int>(axis), false, padId, glm::vec2(0.0f), value});
}

void Input::releaseAll() {
    // Goes through the queue like the rest, so it acts after the events fed before it.
    queue({Event::Kind::RELEASE_ALL});
}

void Input::beginFrame() {
    State& s = state();
    // These copies must come before any event is applied, or no change would show as down or up.
    s.previousKeys = s.keys;
    s.previousMouse = s.mouse;
    s.scroll = 0.0f;
    for (Pad& p : s.pads) {
        p.previousButtons = p.buttons;
    }
    // Touches that ended last frame are gone; the others stand still until they move again.
    std::erase_if(s.touches, [](const Touch& t) { return t.phase == Touch::Phase::ENDED; });
    for (Touch& t : s.touches) {
        t.phase = Touch::Phase::STATIONARY;
        t.delta = glm::vec2(0.0f);
    }
    const std::vector<Event> events = std::move(s.queue);
    // A moved-from vector has no guaranteed contents, so it is emptied explicitly.
    s.queue.clear();
    std::vector<Event> later;
    for (const Event& e : events) {
        // A press and its release in one frame (a quick tap, a slow frame) must still be seen, and
        // so must a release and the next press (letting go of one button and pressing another):
        // the second waits for the next frame.
        if (!later.empty() || undoesThisFramesChange(e)) {
            // Once one event waits, all after it wait too, which keeps their order. Press,
            // release, press of one key in a single frame is thus played out over three frames.
            later.push_back(e);
            continue;
        }
        apply(e);
    }
    // The waiting events go back first; anything fed later is appended behind them.
    s.queue = std::move(later);
}

void Input::reset() {
    // Connected pads are forgotten as well, so they must be connected again before they can be
    // read.
    state() = State{};
    s_keysHeld = false;
}

}  // namespace engine
