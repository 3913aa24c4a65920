// game/core/PromoDataController.h
// Owns the promo list for the whole process: which of the studio's other games the player has
// followed. Loads Promodata.Gd when created, or copies the scene's PromoData defaults and saves.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/core/PromoDataSrialized.h"
#include "game/core/PromoFile.h"
#include "game/core/SaveProblems.h"

namespace game {

class PromoDataController final : public engine::Component {
public:
    static inline PromoDataController* Instance = nullptr;

    engine::Ref<engine::SceneObject> defaultPlayerDataObject;  ///< carries the PromoData defaults
    std::string fileName = PromoFile::kFileName;               ///< appended to the data folder

    PromoDataSrialized playerData;

    /// Reads the file as stored (defaults added later do not reach it); without one, the
    /// defaults, saved at once; a file of wrong bytes is kept aside and the defaults used; one
    /// that cannot be opened or read is left alone and never saved over (the player is told).
    void Load();
    void Save();
    void LoadSaveDeafultData();

    /// Why the file could not be read, when it could not for a reason outside its bytes: it is
    /// then left alone, the defaults are used and no Save() stores anything. Empty otherwise.
    const std::string& readProblem() const { return m_problems.readProblem(); }
    /// Why the latest Save() stored nothing; empty when it stored the promo list (or none was
    /// made).
    const std::string& saveProblem() const { return m_problems.saveProblem(); }

private:
    void awake() override;
    void onDestroy() override;

    ProfileDefaults sceneDefaults() const;

    PromoFile m_file{""};
    SaveProblems m_problems{"The list of games you followed"};  ///< the notices name the data so
};

}  // namespace game
