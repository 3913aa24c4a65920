// game/core/PlayerDataController.cpp
#include "game/core/PlayerDataController.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/system/Application.h"
#include "engine/time/Time.h"
#include "game/core/PlayerData.h"

namespace game {

// Ties the profile in memory to its file over the component's life: awake() publishes the instance
// and loads, update() writes a delayed save once it is due, and onDestroy() writes one still
// waiting. Every write goes through Save(), which stamps the time and clears the flag set by
// SaveSoon().
void PlayerDataController::awake() {
    Instance = this;
    Load();
    engine::dontDestroyOnLoad(owner());
}

void PlayerDataController::update() {
    // With a save at 10.0 s and SaveSoon() at 10.3 s, the first update at 11.0 s or later writes.
    if (m_savePending &&
        engine::Time::realtimeSinceStartup() - m_lastSaveTime >= kSaveSoonSeconds) {
        Save();
    }
}

void PlayerDataController::onDestroy() {
    SaveIfPending();
    // A later controller may already have taken over Instance; its pointer must survive this one's
    // end.
    if (Instance == this) {
        Instance = nullptr;
    }
}

ProfileDefaults PlayerDataController::sceneDefaults() const {
    const PlayerData* data =
        defaultPlayerDataObject ? defaultPlayerDataObject->getComponent<PlayerData>() : nullptr;
    if (!data) {
        engine::Log::warn("PlayerDataController \"" + owner().name() +
                          "\": no PlayerData defaults set; a new profile has no vehicles");
        return ProfileDefaults{};
    }
    return data->toDefaults();
}

void PlayerDataController::Load() {
    m_file = ProfileFile(engine::Application::persistentDataPath().string() + fileName);
    auto loaded = m_file.load(sceneDefaults());
    playerData = std::move(loaded.playerData);
    m_problems.loaded(loaded.outcome, std::move(loaded.problem), std::move(loaded.saveProblem));
}

void PlayerDataController::Save() {
    // Before the first Load() the file still has the empty path it was declared with.
    if (m_file.path().empty()) {
        m_file = ProfileFile(engine::Application::persistentDataPath().string() + fileName);
    }
    m_problems.saved(m_file.save(playerData), m_file.savesRefused());  // the data in memory stays
    // Stamped after a failed save too, so a failure is not retried every frame.
    m_lastSaveTime = engine::Time::realtimeSinceStartup();
    m_savePending = false;
}

void PlayerDataController::SaveSoon() {
    m_savePending = true;
    update();
}

void PlayerDataController::SaveIfPending() {
    if (m_savePending) {
        Save();
    }
}

void PlayerDataController::LoadSaveDeafultData() {
    playerData = buildDefaultProfile(sceneDefaults());
    Save();
}

void PlayerDataController::HandleIncreamentData() {
    migrateProfile(playerData, sceneDefaults());
}

}  // namespace game
