// engine/ui/UiSystem.cpp
// [SECTION] Frame
// [SECTION] Pointer events
// [SECTION] Automation
#include "engine/ui/UiSystem.h"

#include <algorithm>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/system/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/DragArea.h"
#include "engine/ui/PointerEvent.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiDrawBuilder.h"
#include "engine/ui/UiNavigator.h"

namespace engine {

namespace {

// Feeds the mouse, touches and scripted presses into pointerDown, pointerMove and pointerUp, which
// hit-test m_layout, climb from the hit to a receiver and call the hooks of its components. A
// press lives in m_pointers under its pointer id from down to up. Hit tests and reachability
// checks read m_layout as it stands, so layout() has to run before them. The systems share two
// process-wide variables: the list of live ones and the one that drew last.
UiSystem* s_drawing = nullptr;  // the system whose list the renderer reads

// A function-local static is built on the first call, so the list exists whichever file's static
// objects are initialised first.
std::vector<UiSystem*>& liveSystems() {
    static std::vector<UiSystem*> s_live;
    return s_live;
}

// Only active and enabled is asked, not interactable: a widget that is switched on but not
// interactable still takes the press instead of passing it to a parent.
bool isReceiver(const SceneObject& o) {
    for (const auto& c : o.components()) {
        if ((dynamic_cast<const Selectable*>(c.get()) || dynamic_cast<const DragArea*>(c.get())) &&
            c->isActiveAndEnabled()) {
            return true;
        }
    }
    return false;
}

bool isSelfOrBelow(const SceneObject& o, const SceneObject& ancestor) {
    return &o == &ancestor || o.transform().isChildOf(ancestor.transform());
}

// The midpoint is taken in the geometry's own coordinates and mapped to the window afterwards: min
// (10, 20) with size (100, 40) gives (60, 40) before the mapping.
glm::vec2 centerOf(const UiGeometry& g) {
    return g.toWindowPoint(g.min + g.size * 0.5f);
}

}  // namespace

const UiDrawList& currentUiDrawList() {
    static const UiDrawList s_empty;
    return s_drawing ? s_drawing->drawList() : s_empty;
}

UiSystem::UiSystem(World& world) : m_world(world) {
    liveSystems().push_back(this);
}

UiSystem::~UiSystem() {
    std::erase(liveSystems(), this);
    // Without this, currentUiDrawList would go on reading the list of a destroyed system; with it,
    // callers get the empty list.
    if (s_drawing == this) {
        s_drawing = nullptr;
    }
}

UiSystem* UiSystem::of(const World& world) {
    for (UiSystem* system : liveSystems()) {
        if (&system->m_world == &world) {
            return system;
        }
    }
    return nullptr;
}

// [SECTION] Frame

void UiSystem::layout() {
    m_layout.build(m_world, {Screen::width(), Screen::height()});
}

void UiSystem::processInput() {
    if (!m_layout.isCurrent(m_world, {Screen::width(), Screen::height()})) {
        layout();
    }
    if (readsInput) {
        readInput();
        UiNavigator::navigateAll(*this, m_world);
    }
}

void UiSystem::beforeRender() {
    if (!draws) {
        return;
    }
    layout();
    UiDrawBuilder::build(m_layout, m_drawList);
    // With several drawing systems the last to get here supplies the list. One with draws off
    // returns earlier and leaves the pointer as it was.
    s_drawing = this;
}

void UiSystem::readInput() {
    const glm::vec2 mouse = Input::mousePosition();  // view-area px, as the canvases
    // The frame of the press sends a down and no move. The release test below is separate, so a
    // press and release within one frame still give down, then up.
    if (Input::getMouseButtonDown(MouseButton::LEFT)) {
        pointerDown(PointerEvent::kMouse, mouse);
        m_mouseHeld = true;
    } else if (m_mouseHeld) {
        pointerMove(PointerEvent::kMouse, mouse);
    }
    // m_mouseHeld makes sure a release counts only if this system saw the press, for instance when
    // readsInput was switched on with the button already held.
    if (Input::getMouseButtonUp(MouseButton::LEFT) && m_mouseHeld) {
        pointerUp(PointerEvent::kMouse, mouse);
        m_mouseHeld = false;
    }
    updateHover(mouse);
    for (const Touch& t : Input::touches()) {
        switch (t.phase) {
            case Touch::Phase::BEGAN:
                pointerDown(t.id, t.position);
                break;
            case Touch::Phase::MOVED:
                pointerMove(t.id, t.position);
                break;
            case Touch::Phase::STATIONARY:
                break;
            case Touch::Phase::ENDED:
                pointerUp(t.id, t.position);
                break;
        }
    }
}

void UiSystem::updateHover(glm::vec2 mouse) {
    SceneObject* now = receiverAt(mouse);
    SceneObject* before = m_hovered.get();
    if (now == before) {
        return;
    }
    // One pass serves both objects: the comparison with now clears the flag on the old one and
    // sets it on the new. Either may be null, when the mouse enters from or leaves to empty space.
    for (SceneObject* o : {before, now}) {
        if (!o) {
            continue;
        }
        for (const auto& c : o->components()) {
            if (auto* s = dynamic_cast<Selectable*>(c.get())) {
                s->m_hovered = (o == now);
            }
        }
    }
    m_hovered = now;
}

// [SECTION] Pointer events

SceneObject* UiSystem::objectAt(glm::vec2 position) const {
    return m_layout.hitTest(position);
}

SceneObject* UiSystem::receiverAt(glm::vec2 position) const {
    return receiverFor(objectAt(position));
}

// With a label inside a button, a hit on the label climbs to the button. The receiver test comes
// before the canvas test, so a receiver on the canvas object itself still counts; a disabled
// canvas does not stop the climb.
SceneObject* UiSystem::receiverFor(SceneObject* hit) const {
    for (SceneObject* o = hit; o; o = o->parentObject()) {
        if (isReceiver(*o)) {
            return o;
        }
        if (const Canvas* canvas = o->getComponent<Canvas>(); canvas && canvas->enabled()) {
            break;  // presses do not leave their canvas
        }
    }
    return nullptr;
}

PointerEvent UiSystem::makeEvent(std::int64_t pointerId, glm::vec2 position, const Pointer& p,
                                 SceneObject* hit) const {
    PointerEvent e;
    e.pointerId = pointerId;
    e.position = position;
    // Flips y to count from the bottom: in a window 600 px high, y = 150 becomes 450.
    e.screenPosition = {position.x, static_cast<float>(m_layout.windowSize().y) - position.y};
    // Measured from the pointer's last position, so callers must build the event before they
    // overwrite lastPosition.
    e.delta = position - p.lastPosition;
    e.pressPosition = p.pressPosition;
    e.hit = hit;
    e.pressed = p.pressed.get();
    return e;
}

void UiSystem::deliver(SceneObject& receiver, Hook hook, const PointerEvent& event) {
    // A listener may add components or deactivate the object: work from a snapshot and ask
    // each component again just before its call.
    std::vector<Component*> targets;
    for (const auto& c : receiver.components()) {
        targets.push_back(c.get());
    }
    // Components added by a listener miss this event, and one that an earlier listener disabled is
    // skipped.
    for (Component* c : targets) {
        if (!c->alive() || !c->isActiveAndEnabled()) {
            continue;
        }
        switch (hook) {
            case Hook::DOWN:
                ComponentHooks::pointerDown(*c, event);
                break;
            case Hook::DRAG:
                ComponentHooks::pointerDrag(*c, event);
                break;
            case Hook::UP:
                ComponentHooks::pointerUp(*c, event);
                break;
            case Hook::CLICK:
                ComponentHooks::pointerClick(*c, event);
                break;
        }
    }
}

void UiSystem::pointerDown(std::int64_t pointerId, glm::vec2 position) {
    SceneObject* hit = objectAt(position);
    // The entry is stored even when nothing receives the press, so later moves and the up find it
    // and deliver nothing. A second down with the same id replaces the first press without sending
    // it an UP.
    Pointer& p = m_pointers[pointerId];
    p.pressed = receiverFor(hit);
    p.pressPosition = position;
    p.lastPosition = position;
    if (SceneObject* receiver = p.pressed.get()) {
        deliver(*receiver, Hook::DOWN, makeEvent(pointerId, position, p, hit));
    }
}

void UiSystem::pointerMove(std::int64_t pointerId, glm::vec2 position) {
    auto it = m_pointers.find(pointerId);
    // Moves without a press are dropped, and so are repeats of the same position, so a held but
    // still mouse sends no drags.
    if (it == m_pointers.end() || position == it->second.lastPosition) {
        return;
    }
    Pointer& p = it->second;
    // The drag goes to the object that took the press, wherever the pointer is now; the event's
    // hit tells what lies under it.
    if (SceneObject* receiver = p.pressed.get()) {
        deliver(*receiver, Hook::DRAG, makeEvent(pointerId, position, p, objectAt(position)));
    }
    p.lastPosition = position;
}

void UiSystem::pointerUp(std::int64_t pointerId, glm::vec2 position) {
    auto it = m_pointers.find(pointerId);
    if (it == m_pointers.end()) {
        return;
    }
    // Copied and erased before any listener runs, so a listener that starts a new press with this
    // id gets a fresh entry, and the UP and CLICK below still work from the old one.
    const Pointer p = it->second;
    m_pointers.erase(it);
    SceneObject* receiver = p.pressed.get();
    if (!receiver) {
        return;
    }
    SceneObject* hit = objectAt(position);
    const PointerEvent event = makeEvent(pointerId, position, p, hit);
    deliver(*receiver, Hook::UP, event);
    // The reference is asked again because the UP listeners have just run, and the click is
    // dropped if it no longer yields an object. Releasing over a different receiver gives UP but
    // no CLICK.
    if (p.pressed.get() && receiverFor(hit) == receiver) {
        deliver(*receiver, Hook::CLICK, event);
    }
}

std::vector<UiPressable> UiSystem::pressablesUnder(const SceneObject& root) const {
    std::vector<UiPressable> out;
    for (const UiNode& node : m_layout.nodes()) {
        const Selectable* s = node.object->getComponent<Selectable>();
        if (!node.rect || !s || !s->isInteractable() || !isSelfOrBelow(*node.object, root)) {
            continue;
        }
        const glm::vec2 center = centerOf(node.geometry);
        // Widgets whose centre is covered or outside the window are left out, even if another part
        // of them could be pressed.
        if (!checkReachable(*node.object, center)) {
            out.push_back({node.object, center, node.geometry.windowBounds()});
        }
    }
    return out;
}

UiActionResult UiSystem::pressCenter(SceneObject& target) {
    const RectTransform* rt = target.getComponent<RectTransform>();
    if (!rt || !rt->isLaidOut()) {
        return {false, "\"" + target.path() + "\" is not a widget on an active canvas"};
    }
    const glm::vec2 center = centerOf(rt->geometry());
    if (auto why = checkReachable(target, center)) {
        return {false, *why};
    }
    // Down and up at one point give DOWN, UP and normally CLICK, with no DRAG. Success means the
    // press was sent, not that a listener acted on it.
    pointerDown(PointerEvent::kScripted, center);
    pointerUp(PointerEvent::kScripted, center);
    return {true, {}};
}

// [SECTION] Automation

UiActionResult UiSystem::findLaidOut(std::string_view objectPath, SceneObject*& outObject) {
    // Looked up before the layout, so a wrong path costs no layout. outObject may be set even when
    // the result is a failure, so callers must test the result.
    outObject = m_world.find(objectPath);
    if (!outObject) {
        return {false, "no active object at \"" + std::string(objectPath) + "\""};
    }
    layout();
    const RectTransform* rt = outObject->getComponent<RectTransform>();
    if (!rt || !rt->isLaidOut()) {
        return {false, "\"" + std::string(objectPath) + "\" is not a widget on an active canvas"};
    }
    return {true, {}};
}

std::optional<std::string> UiSystem::checkReachable(SceneObject& target, glm::vec2 point) const {
    const glm::vec2 window(m_layout.windowSize());
    // The right and bottom edges are exclusive: in a window 800 px wide, x = 799.5 passes and x =
    // 800 is outside.
    if (point.x < 0.0f || point.y < 0.0f || point.x >= window.x || point.y >= window.y) {
        return "\"" + target.path() + "\" is outside the window";
    }
    SceneObject* hit = objectAt(point);
    if (!hit) {
        return "nothing at \"" + target.path() + "\" catches the pointer";
    }
    // The receiver need not be the target. If the target is a panel with a button at the point,
    // the hit lies below the panel, the check passes and the press goes to the button.
    SceneObject* receiver = receiverFor(hit);
    // A press on the widget a target belongs to (the button of a label) still reaches it.
    if (!isSelfOrBelow(*hit, target) && !(receiver && isSelfOrBelow(target, *receiver))) {
        return "\"" + target.path() + "\" is covered by \"" + hit->path() + "\"";
    }
    if (!receiver) {
        return "\"" + target.path() + "\" does not react to the pointer";
    }
    // Needed because isReceiver accepts Selectables that are not interactable. A receiver with
    // only a DragArea has nothing to fail here.
    for (const auto& c : receiver->components()) {
        if (auto* s = dynamic_cast<const Selectable*>(c.get());
            s && s->isActiveAndEnabled() && !s->interactable) {
            return "\"" + receiver->path() + "\" is not interactable";
        }
    }
    return std::nullopt;
}

UiActionResult UiSystem::click(std::string_view objectPath) {
    SceneObject* target = nullptr;
    if (UiActionResult found = findLaidOut(objectPath, target); !found) {
        return found;
    }
    return pressCenter(*target);
}

UiActionResult UiSystem::drag(std::string_view objectPath, glm::vec2 from, glm::vec2 to,
                              int steps) {
    SceneObject* target = nullptr;
    if (UiActionResult found = findLaidOut(objectPath, target); !found) {
        return found;
    }
    // Only the start is checked; the end may lie over another object or outside the window.
    if (auto why = checkReachable(*target, from)) {
        return {false, *why};
    }
    // Zero or negative steps would skip the loop and send no move at all.
    steps = std::max(steps, 1);
    pointerDown(PointerEvent::kScripted, from);
    for (int k = 1; k <= steps; ++k) {
        // Starting at k = 1 leaves out the press point: 4 steps from x = 100 to 200 move to 125,
        // 150, 175 and 200. If the end is still over the same receiver, the up also gives a CLICK.
        const float t = static_cast<float>(k) / static_cast<float>(steps);
        pointerMove(PointerEvent::kScripted, from + (to - from) * t);
    }
    pointerUp(PointerEvent::kScripted, to);
    return {true, {}};
}

std::optional<UiRect> UiSystem::rectOf(std::string_view objectPath) {
    SceneObject* target = nullptr;
    if (!findLaidOut(objectPath, target)) {
        return std::nullopt;
    }
    // findLaidOut has already required a RectTransform, hence no null test.
    return target->getComponent<RectTransform>()->rect();
}

}  // namespace engine
