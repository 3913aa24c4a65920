// game/core/PromoFile.cpp
#include "game/core/PromoFile.h"

#include "engine/system/Application.h"

namespace game {

PromoDataSrialized buildDefaultPromo(const ProfileDefaults& defaults) {
    PromoDataSrialized data;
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
    m_guarded = false;
    auto loaded = detail::loadRecordFile<PromoDataSrialized>(
        m_path, &decodePromo, "PromoDataController", "promo list", &m_guarded,
        [&] { return buildDefaultPromo(defaults); },
        [&](const PromoDataSrialized& data) { save(data); });
    return {std::move(loaded.data), loaded.outcome, std::move(loaded.problem),
            std::move(loaded.keptAside)};
}

engine::FileResult PromoFile::save(const PromoDataSrialized& data) {
    if (m_guarded) {
        return {false, m_path.string() +
                           " holds an unreadable promo list that could not be kept "
                           "aside; not writing over it"};
    }
    return detail::writeRecordFile(m_path, encodePromo(data), "PromoDataController");
}

Decoded<PromoDataSrialized> readPromoFile(const std::filesystem::path& path) {
    bool missing = false;
    return detail::readRecordFile<PromoDataSrialized>(path, &decodePromo, &missing);
}

}  // namespace game
