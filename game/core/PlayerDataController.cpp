// game/core/PlayerDataController.cpp
#include "game/core/PlayerDataController.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/system/Application.h"
#include "game/core/Notices.h"
#include "game/core/PlayerData.h"
#include "game/core/SaveFileNotices.h"

namespace game {

namespace {

constexpr const char* kProgressSubject =
    "Your progress";  ///< what the player is told was not read or saved

}  // namespace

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
    auto loaded = m_file.load(sceneDefaults());
    playerData = std::move(loaded.playerData);
    m_readProblem.clear();
    m_saveProblem = std::move(loaded.saveProblem);
    if (loaded.outcome == SaveFileOutcome::LeftUnread ||
        loaded.outcome == SaveFileOutcome::UnreadableKept) {
        m_readProblem = loaded.problem;
        Notices::show(unreadNotice(kProgressSubject, m_readProblem));
    } else if (!m_saveProblem.empty()) {
        Notices::show(unsavedNotice(kProgressSubject, m_saveProblem));
    }
}

void PlayerDataController::Save() {
    if (m_file.path().empty()) {
        m_file = ProfileFile(engine::Application::persistentDataPath().string() + fileName);
    }
    const engine::FileResult saved = m_file.save(playerData);  // the data in memory stays
    m_saveProblem = saved ? std::string() : saved.reason;
    if (!saved && !m_file.savesRefused()) {  // a refusal was told when the file was read
        Notices::show(unsavedNotice(kProgressSubject, m_saveProblem));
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
