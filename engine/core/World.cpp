// engine/core/World.cpp
// [SECTION] Construction
// [SECTION] Objects and components
// [SECTION] Activation and lifecycle
// [SECTION] Destruction
// [SECTION] Scenes
// [SECTION] Finding
// [SECTION] Frame
#include "engine/core/World.h"

#include <algorithm>
#include <string>
#include <utility>

#include "engine/core/Assert.h"
#include "engine/core/EngineSystem.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneManager.h"

namespace engine {

// [SECTION] Construction

World::World()
    : m_scheduler(m_clock),
      m_routines(m_clock),
      m_sceneManager(std::make_unique<SceneManager>(*this)) {
    // A World must be gone before the next is built: the destructor clears s_current, and only
    // then does this check pass again.
    ENGINE_ASSERT(s_current == nullptr, "only one World runs at a time");
    s_current = this;
    FrameClock::setCurrent(&m_clock);
    m_scenes.push_back(std::unique_ptr<Scene>(new Scene("DontDestroyOnLoad", -1, true)));
    m_persistent = m_scenes.back().get();
    m_persistent->m_loaded = true;
    // This empty scene gives createObject an active scene to put roots in before anything has been
    // loaded.
    m_scenes.push_back(std::unique_ptr<Scene>(new Scene("Untitled", -1, false)));
    m_active = m_scenes.back().get();
    m_active->m_loaded = true;
}

// Hooks run while this World is still the current one, so an onDisable or onDestroy that calls
// World::current() gets an answer. The pointer is cleared only after all scenes are torn down.
World::~World() {
    // Shutting down: every component still hears onDisable and onDestroy, as on quitting.
    for (const auto& scene : m_scenes) {
        const std::vector<SceneObject*> roots = std::move(scene->m_roots);  // all go: no erase each
        scene->m_roots.clear();
        for (SceneObject* root : roots) {
            destroyNow(*root);
        }
    }
    compact();
    // compact() returns early when nothing was released, so the routines are swept here in either
    // case.
    m_routines.sweep();
    if (s_current == this) {
        s_current = nullptr;
        FrameClock::setCurrent(nullptr);
    }
}

World& World::current() {
    ENGINE_ASSERT(s_current != nullptr, "no World is running");
    return *s_current;
}

// [SECTION] Objects and components

SceneObject& World::createObject(std::string name, SceneObject* parent) {
    // A parent decides the scene, which keeps a whole tree in one scene. A root goes to the scene
    // being built if there is one, otherwise to the active scene.
    Scene& scene = parent ? *parent->m_scene : (m_buildTarget ? *m_buildTarget : *m_active);
    auto owned = std::unique_ptr<SceneObject>(new SceneObject(*this, scene, std::move(name)));
    SceneObject& object = *owned;
    m_objects.push_back(std::move(owned));
    noteHierarchyChange();
    if (parent) {
        object.m_transform.m_parent = &parent->m_transform;
        parent->m_transform.m_children.push_back(&object.m_transform);
        object.m_activeInHierarchy = parent->m_activeInHierarchy;
    } else {
        scene.m_roots.push_back(&object);
    }
    return object;
}

SceneObject& World::instantiate(const Template& tmpl, SceneObject* parent) {
    return instantiateImpl(tmpl, parent, nullptr, nullptr);
}

SceneObject& World::instantiate(const Template& tmpl, const glm::vec3& position,
                                const glm::quat& rotation, SceneObject* parent) {
    return instantiateImpl(tmpl, parent, &position, &rotation);
}

SceneObject& World::instantiateImpl(const Template& tmpl, SceneObject* parent,
                                    const glm::vec3* position, const glm::quat* rotation) {
    // Depth counts nested calls. If template A's build function instantiates B, depth goes 1, 2,
    // 1, 0, and the components of both wake together when A's call reaches 0. Awake can therefore
    // rely on the complete tree being there.
    ++m_instantiateDepth;
    SceneObject& root = createObject(tmpl.name, parent);
    if (tmpl.build) {
        tmpl.build(root);
    } else {
        Log::warn("instantiate: template \"" + tmpl.name + "\" has no build function");
    }
    // The pose is applied after the build function, replacing any root pose it set, but before the
    // batch wakes, so awake of these components sees the final placement.
    if (position && rotation) {
        root.transform().setPositionAndRotation(*position, *rotation);
    }
    if (--m_instantiateDepth == 0) {
        // The batch is taken out of the member before waking, because an awake may instantiate
        // again. That inner call starts from depth 0, fills the emptied member and wakes its own
        // batch without disturbing this loop.
        const std::vector<Component*> batch = std::move(m_instantiateBatch);
        m_instantiateBatch.clear();
        for (Component* c : batch) {
            if (c->m_destroyed || !c->m_wakePending) {
                continue;
            }
            if (!c->m_owner->m_scene->m_loaded) {
                // The component keeps m_wakePending set, so activation and enabling leave it alone
                // until activateScene wakes it.
                c->m_owner->m_scene->m_pendingWake.push_back(c);  // wakes with its scene
            } else {
                wake(*c);
            }
        }
    }
    return root;
}

Component& World::attach(SceneObject& object, std::unique_ptr<Component> component,
                         const std::function<void(Component&)>& configure) {
    Component& c = *component;
    c.m_owner = &object;
    c.m_ownerActive = object.m_activeInHierarchy;
    object.m_components.push_back(std::move(component));
    // Numbers rise with each attach, and listHooks sorts by them, so components run their
    // per-frame hooks in the order they were attached.
    c.m_order = m_nextComponentOrder++;
    m_live.push_back(&c);
    noteHierarchyChange();
    // Configuration comes before any wake, so awake can read the configured values. Disabling the
    // component here sends no onDisable, since it has not awoken, and wake then skips onEnable.
    if (configure) {
        configure(c);
    }
    if (m_instantiateDepth > 0) {
        c.m_wakePending = true;
        m_instantiateBatch.push_back(&c);
    } else if (!object.m_scene->m_loaded) {
        c.m_wakePending = true;
        object.m_scene->m_pendingWake.push_back(&c);
    } else {
        wake(c);
    }
    return c;
}

// [SECTION] Activation and lifecycle

void World::wake(Component& c) {
    c.m_wakePending = false;
    noteHierarchyChange();  // a scene's activation wakes what was built into it
    if (c.m_destroyed || !c.m_owner->m_activeInHierarchy) {
        return;  // an inactive object's components wake when it is activated
    }
    if (!c.m_awoken) {
        c.m_awoken = true;
        c.awake();
    }
    // The flags are read again because awake may have disabled or destroyed the component or
    // deactivated its object. m_enableNotified is set before the call: if onEnable disables its
    // own component, setComponentEnabled finds the flag set and delivers the matching onDisable.
    if (c.m_enabled && !c.m_enableNotified && !c.m_destroyed && c.m_owner->m_activeInHierarchy) {
        c.m_enableNotified = true;
        c.onEnable();
    }
    // A disabled component on an active object is queued too, and its start waits in the list
    // until it is enabled. m_startPending keeps it from being queued twice when its object is
    // toggled before the start has run.
    if (!c.m_started && !c.m_startPending && !c.m_destroyed) {
        c.m_startPending = true;
        m_pendingStarts.push_back(&c);
    }
}

void World::setComponentEnabled(Component& c, bool enabled) {
    if (c.m_enabled == enabled) {
        return;
    }
    c.m_enabled = enabled;
    noteHierarchyChange();
    // Listing is for the enabling case. A disabled component is not taken out here; runHook drops
    // it in its next pass over the list.
    listHooks(c);
    // A component still waiting to wake gets no hook now. Its m_enabled value is stored, and wake
    // acts on it later.
    if (c.m_destroyed || c.m_wakePending || !c.m_awoken || !c.m_owner->m_activeInHierarchy) {
        return;
    }
    if (enabled && !c.m_enableNotified) {
        c.m_enableNotified = true;
        c.onEnable();
    } else if (!enabled && c.m_enableNotified) {
        c.m_enableNotified = false;
        c.onDisable();
    }
}

void World::propagateActivation(SceneObject& object, bool active) {
    noteHierarchyChange();
    object.m_activeInHierarchy = active;
    for (const auto& c : object.m_components) {
        // The flags of all components change before the first hook runs, so a hook that looks at a
        // sibling component finds it already in the new state.
        c->m_ownerActive = active;
        listHooks(*c);
    }
    // By index: hooks may add components to this object as they run.
    for (std::size_t i = 0; i < object.m_components.size(); ++i) {
        if (object.m_activeInHierarchy != active) {
            return;  // a hook flipped the object back, and that call cascaded already
        }
        Component& c = *object.m_components[i];
        if (c.m_destroyed || c.m_wakePending) {
            continue;
        }
        if (active) {
            wake(c);
        } else {
            if (c.m_enableNotified) {
                c.m_enableNotified = false;
                c.onDisable();
            }
            // Deactivating the object stops the routines of its disabled components as well.
            // Disabling a single component through setComponentEnabled does not stop its routines.
            m_routines.stopAll(&c);
        }
    }
    // Hooks may reparent or toggle children, so the loop walks a copy and checks each child again.
    // A child with m_activeSelf false is skipped: it stays inactive when its parent is activated,
    // and was already inactive when the parent goes down.
    const std::vector<Transform*> children = object.m_transform.m_children;
    for (Transform* child : children) {
        SceneObject& o = child->owner();
        if (o.m_transform.m_parent == &object.m_transform && o.m_activeSelf &&
            o.m_activeInHierarchy != active && object.m_activeInHierarchy == active) {
            propagateActivation(o, active);
        }
    }
}

void World::runPendingStarts() {
    // By index: a start may create components, whose starts then run in this same pass.
    for (std::size_t i = 0; i < m_pendingStarts.size(); ++i) {
        Component* c = m_pendingStarts[i];
        if (c->m_destroyed) {
            c->m_startPending = false;
            continue;
        }
        if (!c->isActiveAndEnabled() || c->m_started) {
            // The entry keeps m_startPending, so the erase at the end leaves it in the list for a
            // later pass.
            continue;  // waits until it is enabled
        }
        c->m_startPending = false;
        // Set before the call, so that a wake triggered from inside start() does not queue the
        // component again.
        c->m_started = true;
        c->start();
        // wake does not list hooks, so a new component normally enters the hook lists here, after
        // its start. That is why update does not precede start.
        listHooks(*c);
    }
    std::erase_if(m_pendingStarts, [](const Component* c) { return !c->m_startPending; });
}

// [SECTION] Destruction

void World::destroy(SceneObject& object, float delay) {
    if (delay > 0.0f) {
        Ref<SceneObject> ref(object);
        // The call holds a Ref rather than a pointer, so if the object dies before the delay runs
        // out, nothing happens. The scheduler entry belongs to the World and is not cancelled with
        // the object.
        m_scheduler.invoke(this, "destroy", delay, 0.0, [this, ref] {
            if (ref) {
                destroy(*ref.get());
            }
        });
        return;
    }
    // Even without a delay the object lives on until processDestroys, so the code that asked may
    // keep using it for the rest of the frame. Repeated requests queue it once.
    if (!object.m_pendingDestroy) {
        object.m_pendingDestroy = true;
        m_destroyObjects.emplace_back(object);
    }
}

void World::destroy(Component& component, float delay) {
    if (delay > 0.0f) {
        Ref<Component> ref(component);
        m_scheduler.invoke(this, "destroy", delay, 0.0, [this, ref] {
            if (ref) {
                destroy(*ref.get());
            }
        });
        return;
    }
    if (!component.m_destroyRequested) {
        component.m_destroyRequested = true;
        m_destroyComponents.emplace_back(component);
    }
}

void World::processDestroys() {
    // Destroy hooks may ask for more destroys: loop until none are left.
    while (!m_destroyObjects.empty() || !m_destroyComponents.empty()) {
        // The queues are emptied before any hook runs, so requests made by hooks land in fresh
        // lists for the next round of the loop. Components go before objects; one whose object is
        // also queued is released here, and destroyNow then skips it.
        const std::vector<Ref<Component>> components = std::move(m_destroyComponents);
        const std::vector<Ref<SceneObject>> objects = std::move(m_destroyObjects);
        m_destroyComponents.clear();
        m_destroyObjects.clear();
        for (const Ref<Component>& ref : components) {
            if (Component* c = ref.get()) {
                if (c->m_enableNotified) {
                    c->m_enableNotified = false;
                    c->onDisable();
                }
                releaseComponent(*c);
            }
        }
        for (const Ref<SceneObject>& ref : objects) {
            if (SceneObject* o = ref.get()) {
                destroyNow(*o);
            }
        }
    }
    compact();
}

// Runs the hooks and marks the tree dead but frees no memory. Pointers held by lists and by
// callers further up stay valid until compact().
void World::destroyNow(SceneObject& object) {
    if (!object.alive()) {
        return;
    }
    if (object.m_activeInHierarchy) {
        propagateActivation(object, false);  // onDisable down the tree, routines stopped
    }
    // Detach first, so nothing walking the hierarchy from outside meets a dying object.
    if (Transform* parent = object.m_transform.m_parent) {
        std::erase(parent->m_children, &object.m_transform);
        object.m_transform.m_parent = nullptr;
    } else {
        std::erase(object.m_scene->m_roots, &object);
    }
    struct Local {
        static void release(World& world, SceneObject& o) {
            // By index, since onDestroy may add a component. The object is inactive by now, so the
            // newcomer does not awake, and this same loop releases it without calling onDestroy.
            for (std::size_t i = 0; i < o.m_components.size(); ++i) {
                world.releaseComponent(*o.m_components[i]);
            }
            // The parent is dead before its children are released, so a child's onDestroy that
            // leads back to destroying the parent stops at the alive() check.
            o.markDead();
            const std::vector<Transform*> children = o.m_transform.m_children;
            for (Transform* child : children) {
                release(world, child->owner());
            }
        }
    };
    Local::release(*this, object);
    m_released = true;
    noteHierarchyChange();
}

void World::releaseComponent(Component& c) {
    if (c.m_destroyed) {
        return;
    }
    m_scheduler.cancelAll(&c);
    m_routines.stopAll(&c);
    // A component that never awoke, such as one on an object that was never active, gets no
    // onDestroy either.
    if (c.m_awoken) {
        c.onDestroy();
    }
    c.m_destroyed = true;
    c.markDead();
    m_scheduler.cancelAll(&c);  // in case onDestroy scheduled something
    m_routines.stopAll(&c);
    m_released = true;
    noteHierarchyChange();
}

void World::compact() {
    if (!m_released) {
        return;
    }
    m_released = false;
    m_routines.sweep();
    // Every list of plain pointers is purged before the components and objects that own the memory
    // are erased below; the predicate reads m_destroyed through those pointers.
    auto dead = [](const Component* c) { return c->m_destroyed; };
    std::erase_if(m_live, dead);
    for (auto& list : m_hookLists) {
        std::erase_if(list, dead);
    }
    std::erase_if(m_pendingStarts, dead);
    std::erase_if(m_instantiateBatch, dead);
    for (const auto& scene : m_scenes) {
        std::erase_if(scene->m_pendingWake, dead);
    }
    for (const auto& object : m_objects) {
        // Dead objects are skipped because erasing them from m_objects frees their components
        // along with them.
        if (object->alive()) {
            std::erase_if(object->m_components, [](const auto& c) { return c->m_destroyed; });
        }
    }
    std::erase_if(m_objects, [](const auto& o) { return !o->alive(); });
}

// [SECTION] Scenes

void World::dontDestroyOnLoad(SceneObject& object) {
    // The whole tree moves, even when called on a child, because objects in one hierarchy share a
    // scene.
    SceneObject& root = object.transform().root().owner();
    if (root.m_scene == m_persistent) {
        return;
    }
    std::erase(root.m_scene->m_roots, &root);
    m_persistent->m_roots.push_back(&root);
    moveToScene(root, *m_persistent);
}

// Changes only the scene pointers down the tree. The scenes' root lists are the caller's job.
void World::moveToScene(SceneObject& object, Scene& scene) {
    object.m_scene = &scene;
    for (Transform* child : object.m_transform.m_children) {
        moveToScene(child->owner(), scene);
    }
}

Scene& World::createLoadingScene(std::string name, int buildIndex) {
    m_scenes.push_back(std::unique_ptr<Scene>(new Scene(std::move(name), buildIndex, false)));
    return *m_scenes.back();
}

void World::activateScene(Scene& scene) {
    // Marked loaded before waking, so a component that an awake attaches in this scene wakes at
    // once instead of joining m_pendingWake, which has already been taken.
    scene.m_loaded = true;
    m_active = &scene;
    const std::vector<Component*> pending = std::move(scene.m_pendingWake);
    scene.m_pendingWake.clear();
    for (Component* c : pending) {
        if (!c->m_destroyed && c->m_wakePending) {
            wake(*c);
        }
    }
}

void World::unloadScene(Scene& scene) {
    ENGINE_ASSERT(!scene.m_persistent, "the persistent scene is never unloaded");
    const std::vector<SceneObject*> roots = std::move(scene.m_roots);  // all go: no erase each
    scene.m_roots.clear();
    for (SceneObject* root : roots) {
        destroyNow(*root);
    }
    // Frees the dead objects while the scene they point to still exists. The scene itself goes a
    // few lines further down, after the pointers to it have been cleared.
    compact();
    if (m_active == &scene) {
        m_active = nullptr;
    }
    if (m_buildTarget == &scene) {
        m_buildTarget = nullptr;
    }
    std::erase_if(m_scenes, [&scene](const auto& s) { return s.get() == &scene; });
    if (!m_active) {
        // Until the next scene activates, new roots go to the newest loaded scene.
        for (auto it = m_scenes.rbegin(); it != m_scenes.rend(); ++it) {
            if ((*it)->m_loaded) {
                m_active = it->get();
                break;
            }
        }
    }
}

// The persistent scene is included, as it counts as loaded from construction on.
std::vector<Scene*> World::loadedScenes() const {
    std::vector<Scene*> out;
    for (const auto& scene : m_scenes) {
        if (scene->m_loaded) {
            out.push_back(scene.get());
        }
    }
    return out;
}

// [SECTION] Finding

SceneObject* World::findByPath(std::string_view path, bool includeInactive) const {
    const bool anchored = !path.empty() && path.front() == '/';
    std::vector<std::string_view> names;
    for (std::size_t start = 0; start <= path.size();) {
        const std::size_t slash = std::min(path.find('/', start), path.size());
        // Empty pieces are dropped, so "/A//B/" gives A and B, while "" and "/" give no names and
        // find nothing.
        if (slash > start) {
            names.push_back(path.substr(start, slash - start));
        }
        start = slash + 1;
    }
    if (names.empty()) {
        return nullptr;
    }
    for (const auto& object : m_objects) {
        if (!object->m_scene->m_loaded || (!includeInactive && !object->m_activeInHierarchy) ||
            object->m_name != names.back() || !object->alive()) {
            continue;
        }
        const SceneObject* o = object.get();
        bool match = true;
        // Matches from the leaf upwards. For "A/B/C" an object named C is tried first, then its
        // parent must be B and its grandparent A. Without a leading slash A may have parents of
        // its own; with one, A must be a root. The first match in creation order wins.
        for (std::size_t k = names.size() - 1; k-- > 0;) {
            o = o->parentObject();
            if (!o || o->m_name != names[k]) {
                match = false;
                break;
            }
        }
        if (match && (!anchored || o->parentObject() == nullptr)) {
            return object.get();
        }
    }
    return nullptr;
}

SceneObject* World::find(std::string_view path) const {
    return findByPath(path, false);
}

SceneObject* World::findIncludingInactive(std::string_view path) const {
    // Two passes, so that an older inactive object does not hide a newer active one on the same
    // path.
    SceneObject* active = findByPath(path, false);
    return active ? active : findByPath(path, true);
}

SceneObject* World::findWithTag(std::string_view tag) const {
    for (const auto& object : m_objects) {
        if (object->m_scene->m_loaded && object->m_activeInHierarchy && object->alive() &&
            object->m_tag == tag) {
            return object.get();
        }
    }
    return nullptr;
}

std::vector<SceneObject*> World::findObjectsWithTag(std::string_view tag) const {
    std::vector<SceneObject*> out;
    for (const auto& object : m_objects) {
        if (object->m_scene->m_loaded && object->m_activeInHierarchy && object->alive() &&
            object->m_tag == tag) {
            out.push_back(object.get());
        }
    }
    return out;
}

// [SECTION] Frame

void World::addSystem(EngineSystem& system) {
    if (std::find(m_systems.begin(), m_systems.end(), &system) == m_systems.end()) {
        m_systems.push_back(&system);
    }
}

void World::removeSystem(EngineSystem& system) {
    std::erase(m_systems, &system);
}

void World::sendApplicationPause(bool paused) {
    // The count is fixed up front, so components attached by a handler are not told of this
    // change.
    const std::size_t count = m_live.size();
    for (std::size_t i = 0; i < count; ++i) {
        Component* c = m_live[i];
        if (!c->m_destroyed && c->m_awoken && c->isActiveAndEnabled()) {
            c->onApplicationPause(paused);
        }
    }
}

void World::listHooks(Component& c) {
    if (!canRunHooks(c)) {
        return;
    }
    for (int list = 0; list < HOOK_LIST_COUNT; ++list) {
        const std::uint8_t bit = kHookBits[list];
        if ((c.m_unusedHooks | c.m_listedHooks) & bit) {
            continue;
        }
        std::vector<Component*>& components = m_hookLists[list];
        // Keeps the list sorted by m_order, so a component that was dropped and comes back returns
        // to its old place in the running order.
        const auto at = std::lower_bound(
            components.begin(), components.end(), c.m_order,
            [](const Component* listed, std::uint64_t order) { return listed->m_order < order; });
        const auto index = static_cast<std::size_t>(at - components.begin());
        components.insert(at, &c);
        c.m_listedHooks |= bit;
        HookPass& pass = m_hookPasses[list];
        if (pass.running) {
            // Before the cursor it had its turn already; after it, its turn is still to come.
            if (index <= pass.cursor) {
                ++pass.cursor;
            }
            ++pass.end;
        }
    }
}

template <class Call>
void World::runHook(HookList list, Call&& call) {
    const std::uint8_t bit = kHookBits[list];
    std::vector<Component*>& components = m_hookLists[list];
    HookPass& pass = m_hookPasses[list];
    pass.running = true;
    pass.end = components.size();
    bool leaving = false;
    for (pass.cursor = 0; pass.cursor < pass.end; ++pass.cursor) {
        // Read by index each time, because a hook may enable a component, and the insertion can
        // move the list's storage.
        Component* c = components[pass.cursor];
        if (!canRunHooks(*c)) {
            // Leavers are only noted here and erased after the pass, since erasing now would shift
            // the positions that cursor and end refer to.
            leaving = true;
            continue;
        }
        call(*c);
        leaving = leaving || (c->m_unusedHooks & bit) != 0;
    }
    pass.running = false;
    if (leaving) {
        std::erase_if(components, [bit](Component* c) {
            const bool leaves = (c->m_unusedHooks & bit) != 0 || !canRunHooks(*c);
            if (leaves) {
                // Clearing the bit lets listHooks add the component again when it is next enabled
                // or activated.
                c->m_listedHooks &= static_cast<std::uint8_t>(~bit);
            }
            return leaves;
        });
    }
}

void World::frame(double realDelta) {
    s_current = this;
    FrameClock::setCurrent(&m_clock);
    m_clock.beginFrame(realDelta);

    // 1. Input.
    for (EngineSystem* system : m_systems) {
        system->processInput();
    }

    // 2. Fixed steps. Components created during a pass are not visited until the next one.
    while (m_clock.beginFixedStep()) {
        // Starts run before each step, so a component created in one step can take part in the
        // next one within the same frame.
        runPendingStarts();
        runHook(FIXED_UPDATE, [](Component& c) { c.fixedUpdate(); });
        for (EngineSystem* system : m_systems) {
            system->physicsStep(static_cast<float>(FrameClock::kFixedStep));
        }
        m_routines.resumeFixedStepWaits();
        m_clock.endFixedStep();
    }

    // 3. Update, delayed calls, routines.
    runPendingStarts();
    runHook(UPDATE, [](Component& c) { c.update(); });
    m_scheduler.runDue();
    m_routines.resumeFrameWaits();

    // 4. Late update and drawing.
    runHook(LATE_UPDATE, [](Component& c) { c.lateUpdate(); });
    for (EngineSystem* system : m_systems) {
        system->beforeRender();
    }
    for (EngineSystem* system : m_systems) {
        system->render();
    }

    // 5. Destroys, then a pending scene switch.
    processDestroys();
    m_sceneManager->endOfFrame();
    processDestroys();
    for (EngineSystem* system : m_systems) {
        system->endOfFrame();
    }
}

}  // namespace engine
