// game/core/PlayerDataController.cpp
#include "game/core/PlayerDataController.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/system/Application.h"
#include "game/core/PlayerData.h"

namespace game {

void PlayerDataController::awake() {
    Instance = this;
    Load();
    engine::dontDestroyOnLoad(owner());
}

void PlayerDataController::onDestroy() {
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
    playerData = m_file.load(sceneDefaults()).playerData;
}

void PlayerDataController::Save() {
    if (m_file.path().empty()) {
        m_file = ProfileFile(engine::Application::persistentDataPath().string() + fileName);
    }
    (void)m_file.save(playerData);  // failures are logged; the profile in memory stays
}

void PlayerDataController::LoadSaveDeafultData() {
    playerData = buildDefaultProfile(sceneDefaults());
    Save();
}

void PlayerDataController::HandleIncreamentData() {
    migrateProfile(playerData, sceneDefaults());
}

}  // namespace game
