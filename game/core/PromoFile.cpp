// game/core/PromoFile.cpp
#include "game/core/PromoFile.h"

#include "engine/system/Application.h"

namespace game {

// Builds, loads and saves the promo list by handing its codec and m_guard to the shared save file
// routines.
PromoDataSrialized buildDefaultPromo(const ProfileDefaults& defaults) {
    PromoDataSrialized data;
    // The member starts out absent; this makes it a real list, so that having no default promos is
    // stored as an empty list and not as null.
    data.PromoListList = {};
    for (const PromoDefaults& p : defaults.PromoListList) {
        data.PromoListList.push_back({p.Id, p.gameLink, p.isPromoClicked});
    }
    return data;
}

PromoFile PromoFile::inPersistentData() {
    return PromoFile(engine::Application::persistentDataPath().string() + kFileName);
}

PromoLoad PromoFile::load(const ProfileDefaults& defaults) {
    // loadRecordFile resets m_guard first, and the save callback writes through that same guard,
    // so saving defaults during the load follows the same rules as later saves.
    auto loaded = detail::loadRecordFile<PromoDataSrialized>(
        m_path, &decodePromo, "PromoDataController", "promo list", m_guard,
        [&] { return buildDefaultPromo(defaults); },
        [&](const PromoDataSrialized& data) { return save(data); });
    return {std::move(loaded.data), loaded.outcome, std::move(loaded.problem),
            std::move(loaded.keptAside), std::move(loaded.saveProblem)};
}

engine::FileResult PromoFile::save(const PromoDataSrialized& data) {
    return m_guard.write(m_path, encodePromo(data), "PromoDataController");
}

Decoded<PromoDataSrialized> readPromoFile(const std::filesystem::path& path) {
    // The reader requires this flag, but it is not passed on: a missing file reaches the caller as
    // an error with the system's reason.
    bool missing = false;
    return detail::readRecordFile<PromoDataSrialized>(path, &decodePromo, &missing);
}

}  // namespace game
