// engine/ui/UiNavigator.cpp
// [SECTION] Public
// [SECTION] Frame
// [SECTION] Focus
// [SECTION] Ring
#include "engine/ui/UiNavigator.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include <glm/geometric.hpp>

#include "engine/core/Assert.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/time/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/SpritePainter.h"

namespace engine {

namespace {

constexpr float kStickThreshold = 0.5f;    // of the stick's travel, on the dominant axis
constexpr float kSideWeight = 2.0f;        // px of distance along per px of offset across
constexpr float kSliderSteps = 10.0f;      // key presses from one end of a slider to the other
constexpr float kPulsePerSecond = 1.25f;   // breaths of the ring, on real time
constexpr std::size_t kHistoryLength = 8;  // earlier focuses remembered

struct DirectionKeys {
    UiNavigator::Direction direction;
    Key key;
    PadButton pad;
};
// The order is also the priority: when two directions go down in the same frame, the earlier row
// wins.
constexpr DirectionKeys kDirectionKeys[] = {
    {UiNavigator::Direction::UP, Key::UP, PadButton::DPAD_UP},
    {UiNavigator::Direction::DOWN, Key::DOWN, PadButton::DPAD_DOWN},
    {UiNavigator::Direction::LEFT, Key::LEFT, PadButton::DPAD_LEFT},
    {UiNavigator::Direction::RIGHT, Key::RIGHT, PadButton::DPAD_RIGHT},
};

// The list holds plain pointers, so a navigator must take itself out before it dies; onDisable and
// onDestroy both do.
std::vector<UiNavigator*>& enabledNavigators() {
    static std::vector<UiNavigator*> s_enabled;
    return s_enabled;
}

// A rounded outline, 9-sliced like "Panel" so its corners keep their shape at any size.
const std::shared_ptr<const Sprite>& ringSprite() {
    static const std::shared_ptr<const Sprite> s_ring = [] {
        SpritePainter painter(64, 64);
        painter.fill(
            [](glm::vec2 p) {
                // Taking the absolute distance to the box's edge, less 3, turns the filled shape
                // into a band reaching 3 to each side of that edge.
                return std::abs(sdf::roundBox(p, {32, 32}, {28, 28}, 18)) - 3.0f;
            },
            glm::vec4(1.0f));
        return Sprite::whole("FocusRing", painter.finish("FocusRing"), glm::vec4(24.0f));
    }();
    return s_ring;
}

glm::vec2 unitOf(UiNavigator::Direction d) {  // window px, y down
    switch (d) {
        case UiNavigator::Direction::UP:
            return {0.0f, -1.0f};
        case UiNavigator::Direction::DOWN:
            return {0.0f, 1.0f};
        case UiNavigator::Direction::LEFT:
            return {-1.0f, 0.0f};
        case UiNavigator::Direction::RIGHT:
            return {1.0f, 0.0f};
    }
    return {0.0f, 0.0f};
}

// The result points into `candidates`, so it is good only while that vector lives unchanged.
const UiPressable* find(const std::vector<UiPressable>& candidates, const SceneObject* object) {
    for (const UiPressable& c : candidates) {
        if (c.object == object) {
            return &c;
        }
    }
    return nullptr;
}

}  // namespace

// [SECTION] Public

UiActionResult UiNavigator::focus(SceneObject& target) {
    UiSystem* system = interfaceSystem();
    if (!system) {
        return {false, noSystemMessage()};
    }
    // Candidates are judged by their boxes, so the layout must be fresh: this may be called at any
    // time, outside the input step.
    system->layout();
    const std::vector<UiPressable> candidates = system->pressablesUnder(owner());
    if (!find(candidates, &target)) {
        return {false, "UiNavigator on \"" + owner().path() + "\": \"" + target.path() +
                           "\" is not an interactable widget below it that a press would reach"};
    }
    // The focus is set before showing, since setShown refuses to show when nothing is focused.
    setFocus(&target);
    setShown(true);
    placeRing(*system);
    return {true, {}};
}

void UiNavigator::move(Direction direction) {
    UiSystem* system = interfaceSystem();
    if (!system) {
        return;
    }
    system->layout();
    const std::vector<UiPressable> candidates = system->pressablesUnder(owner());
    // revealOrMove asserts that a shown focus is among the candidates; this call makes that true.
    checkFocus(candidates);
    revealOrMove(candidates, direction);
    placeRing(*system);
}

UiActionResult UiNavigator::press() {
    UiSystem* system = interfaceSystem();
    if (!system) {
        return {false, noSystemMessage()};
    }
    SceneObject* target = m_focus.get();
    if (!target) {
        return {false, "UiNavigator on \"" + owner().path() + "\": nothing is focused"};
    }
    // The focus is not checked against the candidates here; the caller gets whatever pressCenter
    // reports for it.
    system->layout();
    return system->pressCenter(*target);
}

std::string UiNavigator::noSystemMessage() const {
    return "UiNavigator on \"" + owner().path() + "\": its world has no interface system";
}

UiSystem* UiNavigator::interfaceSystem() const {
    UiSystem* system = UiSystem::of(owner().world());
    if (!system) {
        Log::warn(noSystemMessage());
    }
    return system;
}

// [SECTION] Frame

void UiNavigator::navigateAll(UiSystem& system, const World& world) {
    // A press may switch the scene or enable another navigator: run a snapshot, asking each
    // again just before its turn.
    std::vector<Ref<UiNavigator>> running;
    for (UiNavigator* n : enabledNavigators()) {
        if (&n->owner().world() == &world) {
            running.emplace_back(n);
        }
    }
    for (const Ref<UiNavigator>& n : running) {
        if (n && n->isActiveAndEnabled()) {
            n->navigate(system);
        }
    }
}

void UiNavigator::awake() {
    RectTransform& rt = RectTransform::create("FocusRing", owner());
    // Both anchors sit on the parent's min corner, so sizeDelta is the ring's whole size and
    // anchoredPosition counts from that corner, as placeRing assumes.
    rt.anchorMin = {0.0f, 0.0f};
    rt.anchorMax = {0.0f, 0.0f};
    Image& image = rt.owner().addComponent<Image>();
    image.sprite = ringSprite();
    image.type = Image::Type::SLICED;
    image.raycastTarget = false;  // the pointer goes through to the widget it frames
    rt.owner().setActive(false);
    m_ring = &rt.owner();
    m_ringRect = &rt;
    m_ringImage = &image;
}

void UiNavigator::onEnable() {
    auto& list = enabledNavigators();
    // A second entry for the same navigator would run it twice a frame.
    if (std::find(list.begin(), list.end(), this) == list.end()) {
        list.push_back(this);
    }
}

void UiNavigator::onDisable() {
    std::erase(enabledNavigators(), this);
    // The focus itself is kept, so after enabling again the next key can show it where it was, if
    // it is still a candidate.
    setShown(false);
}

void UiNavigator::onDestroy() {
    std::erase(enabledNavigators(), this);
    // The ring is an object of its own, so it has to be destroyed explicitly when this component
    // goes.
    if (SceneObject* ring = m_ring.get()) {
        owner().world().destroy(*ring);
    }
}

void UiNavigator::navigate(UiSystem& system) {
    // The pointer is looked at before the keys, so a direction pressed in the frame the mouse
    // moves shows the ring again instead of moving the focus.
    if (pointerTookOver()) {
        setShown(false);
    }
    // Read before the early return below, so that the held direction and its repeat timer are kept
    // up every frame.
    const std::optional<Direction> direction = directionThisFrame();
    const bool enter = Input::getKeyDown(Key::ENTER);
    const bool pressKey =
        enter || Input::getKeyDown(Key::SPACE) || Input::getPadButtonDown(PadButton::A);
    if (!m_focus && !m_shown && !direction && !pressKey) {
        return;  // nothing focused and nothing asked: no need to look for candidates
    }
    const std::vector<UiPressable> candidates = system.pressablesUnder(owner());
    checkFocus(candidates);
    // The shortcut applies to Enter alone, not Space or pad A, and a direction in the same frame
    // takes precedence over it.
    SceneObject* shortcut =
        enter && !m_shown && !direction ? firstCandidate(pressedByEnter, candidates) : nullptr;
    if (shortcut) {
        // The focus moves without showing the ring. If the press opens a popup that covers this
        // widget, it then goes into the history as an earlier focus.
        setFocus(shortcut);
        (void)system.pressCenter(*shortcut);  // a candidate: this press reaches it
    } else if (direction) {
        revealOrMove(candidates, direction);
    } else if (pressKey && m_shown) {
        (void)press();  // the focused widget is a candidate: this press reaches it
    } else if (pressKey) {
        revealOrMove(candidates, std::nullopt);
    }
    // Runs even in frames without a key while there is a focus, so a shown ring follows a moving
    // widget and keeps breathing.
    placeRing(system);
}

bool UiNavigator::pointerTookOver() {
    const glm::vec2 mouse = Input::mousePosition();
    // On the first call there is no earlier position, so the mouse does not count as moved.
    const bool moved = m_lastMouse && *m_lastMouse != mouse;
    m_lastMouse = mouse;
    if (moved || Input::getMouseButtonDown(MouseButton::LEFT) ||
        Input::getMouseButtonDown(MouseButton::RIGHT)) {
        return true;
    }
    const std::vector<Touch>& touches = Input::touches();
    return std::any_of(touches.begin(), touches.end(),
                       [](const Touch& t) { return t.phase == Touch::Phase::BEGAN; });
}

// Returns a direction in the frames that should move, not in each frame it is held. With the
// default delays, a key held from time 0 moves at about 0, 0.35, 0.47 and 0.59 s.
std::optional<UiNavigator::Direction> UiNavigator::directionThisFrame() {
    std::optional<Direction> fresh;  // went down this frame: moves at once
    for (const DirectionKeys& k : kDirectionKeys) {
        if (!fresh && (Input::getKeyDown(k.key) || Input::getPadButtonDown(k.pad))) {
            fresh = k.direction;
        }
    }
    const std::optional<Direction> held = fresh ? fresh : heldDirection();
    // A change of the held direction restarts too, so rolling the stick from up to right moves
    // right at once, then waits the full first delay.
    const bool restart = fresh || held != m_held;
    m_held = held;
    if (!held) {
        return std::nullopt;
    }
    if (restart) {
        m_repeatIn = firstRepeatDelay;
        return held;
    }
    m_repeatIn -= Time::unscaledDeltaTime();
    if (m_repeatIn > 0.0f) {
        return std::nullopt;
    }
    // Adding the interval, rather than resetting to it, carries the overshoot: a timer at -0.02
    // becomes 0.10, which keeps the average rate. A long frame still gives one step at most.
    m_repeatIn += repeatInterval;
    return held;
}

std::optional<UiNavigator::Direction> UiNavigator::heldDirection() const {
    const float x = Input::padAxis(PadAxis::LEFT_X);  // right positive
    const float y = Input::padAxis(PadAxis::LEFT_Y);  // up positive
    // The larger axis decides: x 0.6 with y 0.4 is RIGHT, and an exact tie goes to the vertical.
    // The stick is asked before the keys and the d-pad.
    if (std::max(std::abs(x), std::abs(y)) > kStickThreshold) {
        if (std::abs(x) > std::abs(y)) {
            return x > 0.0f ? Direction::RIGHT : Direction::LEFT;
        }
        return y > 0.0f ? Direction::UP : Direction::DOWN;
    }
    for (const DirectionKeys& k : kDirectionKeys) {
        if (Input::getKey(k.key) || Input::getPadButton(k.pad)) {
            return k.direction;
        }
    }
    return std::nullopt;
}

// [SECTION] Focus

void UiNavigator::revealOrMove(const std::vector<UiPressable>& candidates,
                               std::optional<Direction> dir) {
    // With no candidates the fallback is null, and setShown(true) then leaves the ring hidden.
    if (!m_focus) {
        setFocus(fallback(candidates));
        setShown(true);
        return;
    }
    if (!m_shown) {
        setShown(true);  // back from the pointer: show where the focus is before moving it
        return;
    }
    // No direction means a press key that asks just to show the focus; this also guards the
    // dereferences below.
    if (!dir) {
        return;
    }
    const bool sideways = *dir == Direction::LEFT || *dir == Direction::RIGHT;
    // On a slider, sideways keys are used up even at the end of its range, so they do not leave
    // it; Up and Down do. A range of 0 to 1 steps by 0.1, a whole-number slider by 1.
    if (Slider* slider = m_focus->getComponent<Slider>(); slider && sideways) {
        const float step =
            slider->wholeNumbers ? 1.0f : (slider->maxValue - slider->minValue) / kSliderSteps;
        slider->setValue(slider->value() + (*dir == Direction::RIGHT ? step : -step));
        return;
    }
    const UiPressable* from = find(candidates, m_focus.get());
    ENGINE_ASSERT(from != nullptr,
                  "UiNavigator: the focus is checked against the candidates first");
    const glm::vec2 unit = unitOf(*dir);
    // That way means a centre beyond the focused widget's edge, so a narrow widget below a wide
    // one is not also to its left.
    const float edge =
        0.5f * std::abs(glm::dot(glm::vec2(from->bounds.width, from->bounds.height), unit));
    const UiPressable* best = nullptr;
    float bestScore = 0.0f;
    for (const UiPressable& c : candidates) {
        const glm::vec2 offset = c.center - from->center;
        const float ahead = glm::dot(offset, unit);
        // Anything behind the focus has a negative `ahead`, so this test drops it as well.
        if (c.object == from->object || ahead <= edge) {
            continue;
        }
        // The cross product with the unit vector gives the sideways offset. A candidate 100 ahead
        // and 30 across scores 160 and loses to one 150 straight ahead; on a tie the earlier
        // candidate stays.
        const float across = std::abs(offset.x * unit.y - offset.y * unit.x);
        const float score = ahead + kSideWeight * across;
        if (!best || score < bestScore) {
            best = &c;
            bestScore = score;
        }
    }
    if (best) {
        setFocus(best->object);
    }
}

void UiNavigator::checkFocus(const std::vector<UiPressable>& candidates) {
    SceneObject* current = m_focus.get();
    // Nothing to do when the focus is still a candidate, or when there is none and no ring. A ring
    // shown with no focus, as after its widget was destroyed, goes on to find a replacement.
    if ((current && find(candidates, current)) || (!current && !m_shown)) {
        return;
    }
    if (!m_shown) {
        setFocus(nullptr);  // the pointer has it: the next key chooses afresh
        return;
    }
    SceneObject* next = nullptr;
    // The history is oldest first, so walking it backwards finds the latest earlier focus.
    for (auto it = m_history.rbegin(); it != m_history.rend() && !next; ++it) {
        if (find(candidates, it->get())) {
            next = it->get();
        }
    }
    // m_shown is still set here, so setFocus lights the new widget itself. If there is no
    // candidate at all, the focus becomes null and the next line hides the ring.
    setFocus(next ? next : fallback(candidates));
    setShown(m_focus != nullptr);
}

SceneObject* UiNavigator::firstCandidate(const std::vector<Ref<SceneObject>>& list,
                                         const std::vector<UiPressable>& candidates) {
    for (const Ref<SceneObject>& p : list) {
        if (SceneObject* object = p.get(); object && find(candidates, object)) {
            return object;
        }
    }
    return nullptr;
}

// Tries `preferred` in its own order, whatever the candidates' order, then the smallest distance
// from the window's origin: a centre at (300, 400) is 500 away and beats one at (600, 0).
SceneObject* UiNavigator::fallback(const std::vector<UiPressable>& candidates) const {
    if (SceneObject* object = firstCandidate(preferred, candidates)) {
        return object;
    }
    const UiPressable* nearest = nullptr;
    for (const UiPressable& c : candidates) {
        if (!nearest || glm::length(c.center) < glm::length(nearest->center)) {
            nearest = &c;
        }
    }
    return nearest ? nearest->object : nullptr;
}

void UiNavigator::setFocus(SceneObject* target) {
    SceneObject* old = m_focus.get();
    if (old == target) {
        return;
    }
    // Drops dead entries and both objects involved, so the history names an object once at most
    // and never the current focus. With A focused and the history B, C, focusing B leaves C, A.
    std::erase_if(m_history, [old, target](const Ref<SceneObject>& r) {
        return !r || r.get() == old || r.get() == target;
    });
    if (old) {
        showFocusOn(old, false);
        m_history.emplace_back(old);
        if (m_history.size() > kHistoryLength) {
            m_history.erase(m_history.begin());
        }
    }
    m_focus = target;
    // While the ring is hidden the new focus gets no highlight; setShown adds it later.
    showFocusOn(target, m_shown);
}

void UiNavigator::showFocusOn(SceneObject* object, bool on) {
    if (!object) {
        return;
    }
    for (const auto& c : object->components()) {
        if (auto* s = dynamic_cast<Selectable*>(c.get())) {
            s->m_focused = on;
        }
    }
}

void UiNavigator::setShown(bool shown) {
    // Being shown requires a focus, so callers may ask for true without checking. The highlight is
    // applied again each time, and the ring's object is touched just when its state differs.
    m_shown = shown && m_focus;
    showFocusOn(m_focus.get(), m_shown);
    if (SceneObject* ring = m_ring.get(); ring && ring->activeSelf() != m_shown) {
        ring->setActive(m_shown);
    }
}

// [SECTION] Ring

void UiNavigator::placeRing(const UiSystem& system) {
    SceneObject* ring = m_ring.get();
    SceneObject* target = m_focus.get();
    const RectTransform* targetRect = target ? target->getComponent<RectTransform>() : nullptr;
    if (!m_shown || !ring || !m_ringRect || !targetRect) {
        return;
    }
    // The ring's position is worked out in this object's local units: from its own laid-out
    // RectTransform if it has one, otherwise from its node in the current layout.
    const UiGeometry* parent = nullptr;
    if (const auto* own = getComponent<RectTransform>(); own && own->isLaidOut()) {
        parent = &own->geometry();
    } else {
        for (const UiNode& node : system.currentLayout().nodes()) {
            if (node.object == &owner()) {
                parent = &node.geometry;
                break;
            }
        }
    }
    if (!parent) {
        return;  // this canvas is not laid out (inactive, or its object is no widget)
    }
    // The ring is a child of this object: take the widget's window box into its local units.
    const UiRect box = targetRect->rect();
    // Window y runs down and local y runs up, so `a` and `b` are opposite corners but not the min
    // and max. That is why their mean and absolute difference are used below.
    const glm::vec2 a = parent->toLocalPoint({box.x, box.y});
    const glm::vec2 b = parent->toLocalPoint({box.x + box.width, box.y + box.height});
    // Swings between 0 and 1, one breath every 0.8 s, on real time so that it goes on in a paused
    // game.
    const float breath = 0.5f + 0.5f * std::sin(static_cast<float>(Time::realtimeSinceStartup()) *
                                                kPulsePerSecond * 6.2831853f);
    m_ringRect->anchoredPosition = (a + b) * 0.5f - parent->min;
    // The margin is doubled because it counts on both sides. With ringMargin 8 the ring stands out
    // between 6.8 and 9.2 units, while its alpha goes from 70% to 100% of ringColor's.
    m_ringRect->sizeDelta =
        glm::abs(b - a) + glm::vec2(2.0f * ringMargin * (0.85f + 0.3f * breath));
    m_ringImage->color = glm::vec4(glm::vec3(ringColor), ringColor.a * (0.7f + 0.3f * breath));
    Transform& t = ring->transform();
    if (t.siblingIndex() != owner().transform().childCount() - 1) {
        t.setAsLastSibling();  // over everything of this canvas, even what was added later
    }
}

}  // namespace engine
