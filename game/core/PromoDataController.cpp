// game/core/PromoDataController.cpp
#include "game/core/PromoDataController.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/system/Application.h"
#include "game/core/PromoData.h"

namespace game {

// Ties the promo file to a component that lives across scenes: awake() publishes the instance and
// loads, and later saves write the list held in memory. The scene's defaults are gathered afresh
// for each load or reset, and the outcome of file work goes to m_problems.
void PromoDataController::awake() {
    Instance = this;
    Load();
    engine::dontDestroyOnLoad(owner());
}

void PromoDataController::onDestroy() {
    // A later controller may have taken over Instance; destroying the older one must not clear it.
    if (Instance == this) {
        Instance = nullptr;
    }
}

ProfileDefaults PromoDataController::sceneDefaults() const {
    ProfileDefaults d;
    const PromoData* data =
        defaultPlayerDataObject ? defaultPlayerDataObject->getComponent<PromoData>() : nullptr;
    if (!data) {
        engine::Log::warn("PromoDataController \"" + owner().name() +
                          "\": no PromoData defaults set; the promo list starts empty");
        return d;
    }
    for (const auto& ref : data->PromoListList) {
        // References that no longer resolve are skipped, so the defaults can be shorter than the
        // scene's list.
        if (const PromoDataScript* promo = ref.get()) {
            d.PromoListList.push_back({promo->Id, promo->gameLink, promo->isPromoClicked});
        }
    }
    return d;
}

void PromoDataController::Load() {
    m_file = PromoFile(engine::Application::persistentDataPath().string() + fileName);
    auto loaded = m_file.load(sceneDefaults());
    playerData = std::move(loaded.playerData);
    m_problems.loaded(loaded.outcome, std::move(loaded.problem), std::move(loaded.saveProblem));
}

void PromoDataController::Save() {
    // The path is empty until Load() has run, so a Save() made first sets it here.
    if (m_file.path().empty()) {
        m_file = PromoFile(engine::Application::persistentDataPath().string() + fileName);
    }
    m_problems.saved(m_file.save(playerData), m_file.savesRefused());  // the data in memory stays
}

void PromoDataController::LoadSaveDeafultData() {
    playerData = buildDefaultPromo(sceneDefaults());
    Save();
}

}  // namespace game
