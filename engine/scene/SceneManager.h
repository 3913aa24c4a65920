// engine/scene/SceneManager.h
// Scene builders registered by name and build index, and scene switching. A load replaces every
// scene but the persistent one at the end of the frame; an asynchronous load builds the new scene
// one step per frame beside the running one and switches when it is built (and allowed to, by its
// caller and by the activation gate: the renderer preparing what the new scene's first frame
// draws). Objects created by a build wake together when their scene activates, in creation order.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

class Scene;
class World;

using SceneBuildStep = std::function<void(Scene& scene)>;

struct SceneDefinition {
    std::string name;
    int buildIndex = -1;
    std::vector<SceneBuildStep> steps;  ///< run in order; an asynchronous load runs one a frame
};

/// Progress of an asynchronous load, shared with whoever asked for it (a loading bar).
class AsyncOperation {
public:
    /// 0 to 0.9 while building, 0.9 when built and waiting to activate, 1 when active.
    float progress() const { return m_progress; }
    bool isDone() const { return m_done; }
    /// While false, a built scene waits at 0.9 instead of activating.
    bool allowSceneActivation = true;

private:
    friend class SceneManager;
    float m_progress = 0.0f;
    bool m_done = false;
};

class SceneManager {
public:
    explicit SceneManager(World& world);
    ~SceneManager();
    SceneManager(const SceneManager&) = delete;
    SceneManager& operator=(const SceneManager&) = delete;

    /// The scene manager of the current world.
    static SceneManager& instance();

    /// A build index already taken or a name already used replaces that definition (logged).
    void registerScene(SceneDefinition definition);
    void registerScene(std::string name, int buildIndex, SceneBuildStep build);
    bool hasScene(std::string_view name) const;
    int sceneCountInBuildSettings() const { return static_cast<int>(m_definitions.size()); }
    /// Name of the scene at a build index, if one is registered there.
    std::optional<std::string> sceneNameAt(int buildIndex) const;

    /// Switches at the end of this frame; false (and logged) for an unknown scene.
    bool loadScene(std::string_view name);
    bool loadScene(int buildIndex);
    /// nullptr (and logged) for an unknown scene.
    std::shared_ptr<AsyncOperation> loadSceneAsync(std::string_view name);
    std::shared_ptr<AsyncOperation> loadSceneAsync(int buildIndex);
    /// Loads the active scene again.
    bool reloadActiveScene();

    Scene& activeScene() const;
    bool isLoading() const { return m_pending.has_value(); }

    /// Asked at the end of each frame while a scene loaded asynchronously is built and allowed to
    /// activate: false holds it back a frame, the old scene still showing. One gate at a time;
    /// an empty function removes it. A load in one go never waits for it.
    using ActivationGate = std::function<bool(Scene& built)>;
    void setActivationGate(ActivationGate gate) { m_gate = std::move(gate); }

    /// Called by the World after the frame's destroys.
    void endOfFrame();

private:
    struct PendingLoad {
        const SceneDefinition* definition;
        std::shared_ptr<AsyncOperation> operation;  // null for a load in one go
        Scene* scene = nullptr;                     // being built
        std::size_t stepsDone = 0;
    };

    const SceneDefinition* findByName(std::string_view name) const;
    const SceneDefinition* findByIndex(int buildIndex) const;
    void request(const SceneDefinition& definition, std::shared_ptr<AsyncOperation> operation);
    void replacePending(PendingLoad load);
    void runStep(PendingLoad& load);
    void activate(PendingLoad& load);

    World& m_world;
    std::vector<std::unique_ptr<SceneDefinition>> m_definitions;
    std::optional<PendingLoad> m_pending;
    std::optional<PendingLoad> m_deferred;  // requested by a build step
    std::vector<Scene*> m_abandoned;        // half-built scenes of superseded loads
    bool m_building = false;
    ActivationGate m_gate;
};

}  // namespace engine
