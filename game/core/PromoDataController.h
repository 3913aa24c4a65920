// game/core/PromoDataController.h
// Owns the promo list for the whole process: which of the studio's other games the player has
// followed. Loads Promodata.Gd when created, or copies the scene's PromoData defaults and saves.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/core/PromoDataSrialized.h"
#include "game/core/PromoFile.h"

namespace game {

class PromoDataController final : public engine::Component {
public:
    static inline PromoDataController* Instance = nullptr;

    engine::Ref<engine::SceneObject> defaultPlayerDataObject;  ///< carries the PromoData defaults
    std::string fileName = PromoFile::kFileName;               ///< appended to the data folder

    PromoDataSrialized playerData;

    /// Reads the file as stored (defaults added later do not reach it); without one, the
    /// defaults, saved at once; an unreadable file is kept aside and the defaults used.
    void Load();
    void Save();
    void LoadSaveDeafultData();

private:
    void awake() override;
    void onDestroy() override;

    ProfileDefaults sceneDefaults() const;

    PromoFile m_file{""};
};

}  // namespace game
