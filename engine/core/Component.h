// engine/core/Component.h
// The base of every behaviour attached to a scene object. The engine calls the lifecycle hooks in
// the frame order: awake and onEnable when the component wakes, start before its first update,
// then fixedUpdate / update / lateUpdate every step and frame, onDisable and onDestroy at the end.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/time/Routine.h"

namespace engine {

class Collider;
struct Collision;
struct PointerEvent;
class Transform;

class Component : public Object {
public:
    ~Component() override;

    /// Valid for the whole life of the component.
    SceneObject& owner() const { return *m_owner; }
    Transform& transform() const { return m_owner->transform(); }
    const std::string& name() const { return m_owner->name(); }
    bool compareTag(std::string_view tag) const { return m_owner->compareTag(tag); }

    bool enabled() const { return m_enabled; }
    void setEnabled(bool enabled);
    /// Enabled and its object active in the hierarchy: the state in which it is updated.
    bool isActiveAndEnabled() const { return m_enabled && m_ownerActive; }

    // [SECTION] Delayed calls by name, on scaled time
    /// Calls `fn` after `delay` s of scaled time. Runs whether or not the component is enabled;
    /// cancelled by `cancel(name)` or by the component's destruction.
    void invoke(std::string name, float delay, std::function<void()> fn);
    /// As invoke, then again every `rate` s.
    void invokeRepeating(std::string name, float delay, float rate, std::function<void()> fn);
    void cancel(std::string_view name);
    void cancelAllInvokes();
    bool isInvoking(std::string_view name) const;
    bool isInvoking() const;

    // [SECTION] Timed routines
    /// Runs `routine` at once up to its first wait. Routines end when the object is deactivated or
    /// the component destroyed; disabling the component alone does not stop them. An inactive
    /// object cannot start one (logged).
    RoutineHandle startRoutine(Routine routine);
    void stopRoutine(RoutineHandle handle);
    void stopAllRoutines();

    // [SECTION] Components of the same object and its relatives
    template <class T>
    T* getComponent() const {
        return m_owner->getComponent<T>();
    }
    template <class T>
    T* getComponentInChildren(bool includeInactive = false) const {
        return m_owner->getComponentInChildren<T>(includeInactive);
    }
    template <class T>
    T* getComponentInParent(bool includeInactive = false) const {
        return m_owner->getComponentInParent<T>(includeInactive);
    }

protected:
    Component() = default;

private:
    friend class World;
    friend class SceneObject;
    friend struct ComponentHooks;

    // Lifecycle hooks, called only by the engine. Never call the base versions: the empty update
    // hooks tell the engine the component has none, so it stops calling them.
    virtual void awake() {}
    virtual void onEnable() {}
    virtual void start() {}
    virtual void update() { m_unusedHooks |= kUpdateHook; }
    virtual void fixedUpdate() { m_unusedHooks |= kFixedUpdateHook; }
    virtual void lateUpdate() { m_unusedHooks |= kLateUpdateHook; }
    virtual void onDisable() {}
    virtual void onDestroy() {}
    virtual void onApplicationPause(bool /*paused*/) {}

    // Physics and pointer hooks, delivered by the physics step and the interface.
    virtual void onTriggerEnter(Collider& /*other*/) {}
    virtual void onTriggerStay(Collider& /*other*/) {}
    virtual void onTriggerExit(Collider& /*other*/) {}
    virtual void onCollisionEnter(const Collision& /*contact*/) {}
    virtual void onPointerDown(const PointerEvent& /*event*/) {}
    virtual void onPointerDrag(const PointerEvent& /*event*/) {}
    virtual void onPointerUp(const PointerEvent& /*event*/) {}
    virtual void onPointerClick(const PointerEvent& /*event*/) {}

    static constexpr std::uint8_t kUpdateHook = 1;
    static constexpr std::uint8_t kFixedUpdateHook = 2;
    static constexpr std::uint8_t kLateUpdateHook = 4;

    SceneObject* m_owner = nullptr;
    bool m_enabled = true;
    bool m_ownerActive = false;  // copy of the owner's activeInHierarchy, for the frame loop
    bool m_awoken = false;
    bool m_enableNotified = false;  // onEnable delivered and onDisable not yet
    bool m_started = false;
    bool m_startPending = false;
    bool m_wakePending = false;  // created in a batch (scene load, template) not yet woken
    bool m_destroyRequested = false;
    bool m_destroyed = false;
    std::uint8_t m_unusedHooks = 0;
    std::uint8_t m_listedHooks = 0;  // the world's hook lists this component stands in
    std::uint64_t m_order = 0;       // creation order among all components, for the hook lists
};

/// How engine systems (physics, interface) deliver events; game code never calls these.
struct ComponentHooks {
    static void triggerEnter(Component& c, Collider& other) { c.onTriggerEnter(other); }
    static void triggerStay(Component& c, Collider& other) { c.onTriggerStay(other); }
    static void triggerExit(Component& c, Collider& other) { c.onTriggerExit(other); }
    static void collisionEnter(Component& c, const Collision& contact) {
        c.onCollisionEnter(contact);
    }
    static void pointerDown(Component& c, const PointerEvent& e) { c.onPointerDown(e); }
    static void pointerDrag(Component& c, const PointerEvent& e) { c.onPointerDrag(e); }
    static void pointerUp(Component& c, const PointerEvent& e) { c.onPointerUp(e); }
    static void pointerClick(Component& c, const PointerEvent& e) { c.onPointerClick(e); }
};

}  // namespace engine
