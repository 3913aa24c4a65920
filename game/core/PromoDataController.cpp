// game/core/PromoDataController.cpp
#include "game/core/PromoDataController.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/system/Application.h"
#include "game/core/Notices.h"
#include "game/core/PromoData.h"
#include "game/core/SaveFileNotices.h"

namespace game {

namespace {

constexpr const char* kPromoSubject =
    "The list of games you followed";  ///< what the player is told was not read or saved

}  // namespace

void PromoDataController::awake() {
    Instance = this;
    Load();
    engine::dontDestroyOnLoad(owner());
}

void PromoDataController::onDestroy() {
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
    m_readProblem.clear();
    m_saveProblem = std::move(loaded.saveProblem);
    if (loaded.outcome == SaveFileOutcome::LeftUnread ||
        loaded.outcome == SaveFileOutcome::UnreadableKept) {
        m_readProblem = loaded.problem;
        Notices::show(unreadNotice(kPromoSubject, m_readProblem));
    } else if (!m_saveProblem.empty()) {
        Notices::show(unsavedNotice(kPromoSubject, m_saveProblem));
    }
}

void PromoDataController::Save() {
    if (m_file.path().empty()) {
        m_file = PromoFile(engine::Application::persistentDataPath().string() + fileName);
    }
    const engine::FileResult saved = m_file.save(playerData);  // the data in memory stays
    m_saveProblem = saved ? std::string() : saved.reason;
    if (!saved && !m_file.savesRefused()) {  // a refusal was told when the file was read
        Notices::show(unsavedNotice(kPromoSubject, m_saveProblem));
    }
}

void PromoDataController::LoadSaveDeafultData() {
    playerData = buildDefaultPromo(sceneDefaults());
    Save();
}

}  // namespace game
