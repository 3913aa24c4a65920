// game/core/PlayerDataController.h
// Owns the player's profile for the whole process: loads GameState.Gd when created (or builds and
// saves the default profile from the scene's PlayerData), and saves it whenever asked. Every
// other component reads and changes `PlayerDataController::Instance->playerData` and calls
// Save() after a change that must persist, or SaveSoon() after a small one that comes often (a
// coin), so a drive through a row of coins writes the file at most once a second.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/core/PlayerDataSerializeable.h"
#include "game/core/ProfileDefaults.h"
#include "game/core/ProfileFile.h"
#include "game/core/SaveProblems.h"

namespace game {

class PlayerDataController final : public engine::Component {
public:
    /// The live controller; absent in scenes and tests without one. No duplicate check: a later
    /// controller takes over and loads the file again.
    static inline PlayerDataController* Instance = nullptr;

    engine::Ref<engine::SceneObject> defaultPlayerDataObject;  ///< carries the PlayerData defaults
    std::string fileName = ProfileFile::kFileName;             ///< appended to the data folder

    PlayerDataSerializeable playerData;

    /// Reads the file, migrated; without one, the default profile, saved at once. A file of wrong
    /// bytes is kept aside under a new name and the default profile used (logged); one that
    /// cannot be opened or read is left alone, never saved over, and the player told.
    void Load();
    /// Writes the whole profile now, through a temporary file; the old file survives a failure,
    /// which the player is told of in a notice.
    void Save();
    /// Saves at once when the latest save is a second or more old, else one second after it
    /// (real time, so the pause does not hold it back). Any Save() in between takes the change
    /// along, and so do SaveIfPending() and the controller's end: a crash loses at most the
    /// changes of the last second.
    void SaveSoon();
    /// Saves now if a SaveSoon() change is still waiting (what a command does before it reports
    /// whether the progress is stored).
    void SaveIfPending();
    /// Whether a SaveSoon() change is waiting for its moment.
    bool savePending() const { return m_savePending; }
    /// Replaces the profile with the scene's defaults and saves it.
    void LoadSaveDeafultData();
    /// Brings a profile read from an older file up to date (level fields, missing vehicles).
    void HandleIncreamentData();

    /// Why the file could not be read, when it could not for a reason outside its bytes: it is
    /// then left alone, the defaults are used and no Save() stores anything. Empty otherwise.
    const std::string& readProblem() const { return m_problems.readProblem(); }
    /// Why the latest Save() stored nothing; empty when it stored the profile (or none was made).
    const std::string& saveProblem() const { return m_problems.saveProblem(); }

private:
    static constexpr double kSaveSoonSeconds = 1.0;

    void awake() override;
    void update() override;
    void onDestroy() override;

    ProfileDefaults sceneDefaults() const;

    ProfileFile m_file{""};
    SaveProblems m_problems{"Your progress"};   ///< the notices name the data so
    double m_lastSaveTime = -kSaveSoonSeconds;  ///< real time of the latest save
    bool m_savePending = false;
};

}  // namespace game
