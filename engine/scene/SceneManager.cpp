// engine/scene/SceneManager.cpp
#include "engine/scene/SceneManager.h"

#include <algorithm>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace engine {

// Turns load requests into a scene switch at the end of a frame. A request is only recorded;
// endOfFrame() does the work, first unloading abandoned scenes, then running build steps of the
// pending load and activating it once they are done. A load without an operation runs its steps in
// one call, one with an operation runs a step per call. There is one pending and one deferred
// slot, so a newer request displaces an older one.
SceneManager::SceneManager(World& world) : m_world(world) {}

SceneManager::~SceneManager() = default;

SceneManager& SceneManager::instance() {
    return World::current().scenes();
}

void SceneManager::registerScene(SceneDefinition definition) {
    // One registration can remove two earlier ones: with "A" at 0 and "B" at 1, registering "A" at
    // 1 matches the first by name and the second by index. Negative indices never clash.
    const auto same = [&definition](const auto& d) {
        return d->name == definition.name ||
               (definition.buildIndex >= 0 && d->buildIndex == definition.buildIndex);
    };
    if (std::any_of(m_definitions.begin(), m_definitions.end(), same)) {
        Log::warn("SceneManager: scene \"" + definition.name + "\" (build index " +
                  std::to_string(definition.buildIndex) + ") replaces an earlier registration");
        if (m_pending) {  // it may point at the replaced definition
            if (m_pending->scene) {
                m_abandoned.push_back(m_pending->scene);
            }
            m_pending.reset();
        }
        std::erase_if(m_definitions, same);
    }
    // Each definition has its own heap allocation, so the raw pointer a PendingLoad keeps stays
    // valid when this vector grows.
    m_definitions.push_back(std::make_unique<SceneDefinition>(std::move(definition)));
}

void SceneManager::registerScene(std::string name, int buildIndex, SceneBuildStep build) {
    registerScene(SceneDefinition{std::move(name), buildIndex, {std::move(build)}});
}

bool SceneManager::hasScene(std::string_view name) const {
    return findByName(name) != nullptr;
}

std::optional<std::string> SceneManager::sceneNameAt(int buildIndex) const {
    if (const SceneDefinition* d = findByIndex(buildIndex)) {
        return d->name;
    }
    return std::nullopt;
}

const SceneDefinition* SceneManager::findByName(std::string_view name) const {
    for (const auto& d : m_definitions) {
        if (d->name == name) {
            return d.get();
        }
    }
    return nullptr;
}

const SceneDefinition* SceneManager::findByIndex(int buildIndex) const {
    for (const auto& d : m_definitions) {
        // The sign test keeps a lookup of -1 from matching a scene registered without an index.
        if (d->buildIndex == buildIndex && buildIndex >= 0) {
            return d.get();
        }
    }
    return nullptr;
}

bool SceneManager::loadScene(std::string_view name) {
    const SceneDefinition* d = findByName(name);
    if (!d) {
        Log::error("Scene '" + std::string(name) + "' couldn't be loaded: no scene of that name");
        return false;
    }
    request(*d, nullptr);
    return true;
}

bool SceneManager::loadScene(int buildIndex) {
    const SceneDefinition* d = findByIndex(buildIndex);
    if (!d) {
        Log::error("Scene with build index " + std::to_string(buildIndex) +
                   " couldn't be loaded: no scene at that index");
        return false;
    }
    request(*d, nullptr);
    return true;
}

std::shared_ptr<AsyncOperation> SceneManager::loadSceneAsync(std::string_view name) {
    const SceneDefinition* d = findByName(name);
    if (!d) {
        Log::error("Scene '" + std::string(name) + "' couldn't be loaded: no scene of that name");
        return nullptr;
    }
    auto operation = std::make_shared<AsyncOperation>();
    request(*d, operation);
    return operation;
}

std::shared_ptr<AsyncOperation> SceneManager::loadSceneAsync(int buildIndex) {
    const SceneDefinition* d = findByIndex(buildIndex);
    if (!d) {
        Log::error("Scene with build index " + std::to_string(buildIndex) +
                   " couldn't be loaded: no scene at that index");
        return nullptr;
    }
    auto operation = std::make_shared<AsyncOperation>();
    request(*d, operation);
    return operation;
}

bool SceneManager::reloadActiveScene() {
    return loadScene(activeScene().name());
}

Scene& SceneManager::activeScene() const {
    return m_world.activeScene();
}

void SceneManager::request(const SceneDefinition& definition,
                           std::shared_ptr<AsyncOperation> operation) {
    PendingLoad load{&definition, std::move(operation)};
    // runStep() still holds a reference to the pending load while a step runs, so it must not be
    // replaced here. A second request from the same step overwrites the first.
    if (m_building) {
        m_deferred = std::move(load);  // asked for by a build step: starts after that step
        return;
    }
    replacePending(std::move(load));
}

void SceneManager::replacePending(PendingLoad load) {
    // The latest request wins; a scene half built for an earlier one is thrown away at the end of
    // the frame, where no component is running.
    if (m_pending && m_pending->scene) {
        m_abandoned.push_back(m_pending->scene);
    }
    // The superseded load's operation is let go unfinished: its isDone() stays false, as only
    // activate() sets it.
    m_pending = std::move(load);
}

void SceneManager::runStep(PendingLoad& load) {
    // Created on the first step, so a load superseded before that leaves no scene to unload.
    if (!load.scene) {
        load.scene =
            &m_world.createLoadingScene(load.definition->name, load.definition->buildIndex);
    }
    const auto& steps = load.definition->steps;
    // With no step left, as for a built scene waiting to activate, only the progress is written
    // again. An empty step function counts as done.
    if (load.stepsDone < steps.size()) {
        m_world.setBuildTarget(load.scene);
        if (steps[load.stepsDone]) {
            steps[load.stepsDone](*load.scene);
        }
        m_world.setBuildTarget(nullptr);
        ++load.stepsDone;
    }
    if (load.operation) {
        // With 1 of 4 steps done this gives 0.9 * 0.25 = 0.225. A definition without steps counts
        // as fully built, which also avoids dividing by zero.
        const float built =
            steps.empty() ? 1.0f
                          : static_cast<float>(load.stepsDone) / static_cast<float>(steps.size());
        load.operation->m_progress = 0.9f * built;
    }
}

void SceneManager::activate(PendingLoad& load) {
    // Everything but the persistent scene and the new one goes, then the new one wakes.
    for (Scene* scene : m_world.loadedScenes()) {
        if (!scene->isPersistent() && scene != load.scene) {
            m_world.unloadScene(*scene);
        }
    }
    m_world.activateScene(*load.scene);
    if (load.operation) {
        load.operation->m_progress = 1.0f;
        load.operation->m_done = true;
    }
}

void SceneManager::endOfFrame() {
    for (Scene* scene : m_abandoned) {
        m_world.unloadScene(*scene);
    }
    m_abandoned.clear();
    if (!m_pending) {
        return;
    }
    const std::size_t stepCount = m_pending->definition->steps.size();
    // The body runs at least once, so a definition without steps still gets its scene.
    do {
        m_building = true;
        runStep(*m_pending);
        m_building = false;
        // A request made by a step ends the current load even if that step was the last: its scene
        // is not activated but unloaded at the next endOfFrame().
        if (m_deferred) {
            replacePending(std::move(*m_deferred));  // runs from the next frame
            m_deferred.reset();
            return;
        }
    } while (!m_pending->operation && m_pending->stepsDone < stepCount);
    const auto gateOpen = [this] { return !m_gate || m_gate(*m_pending->scene); };
    // The gate is asked last, only for an asynchronous load that is built and allowed to activate.
    if (m_pending->stepsDone >= stepCount &&
        (!m_pending->operation || (m_pending->operation->allowSceneActivation && gateOpen()))) {
        // Taken out before activating, so that a load requested while the new scene wakes fills an
        // empty slot: it is neither cleared afterwards nor puts the finished scene among the
        // abandoned ones.
        PendingLoad finished = std::move(*m_pending);
        m_pending.reset();
        activate(finished);
    }
}

}  // namespace engine
