// game/core/PromoFile.h
// The promo list's file Promodata.Gd: PromoDataController's Load(), Save() and
// LoadSaveDeafultData() without the component, with the same care as the profile's file.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "engine/storage/AtomicFile.h"
#include "game/core/ProfileCodec.h"
#include "game/core/ProfileDefaults.h"
#include "game/core/PromoDataSrialized.h"
#include "game/core/SaveFileLoading.h"

namespace game {

struct PromoLoad {
    PromoDataSrialized playerData;
    SaveFileOutcome outcome = SaveFileOutcome::Loaded;
    std::string problem;
    std::optional<std::filesystem::path> keptAside;
    std::string saveProblem;  ///< why the defaults saved while loading were not stored
};

/// LoadSaveDeafultData() without the save: the default promos, in order.
[[nodiscard]] PromoDataSrialized buildDefaultPromo(const ProfileDefaults& defaults);

class PromoFile {
public:
    static constexpr const char* kFileName = "/Promodata.Gd";  ///< appended to the folder path

    explicit PromoFile(std::filesystem::path path) : m_path(std::move(path)) {}
    static PromoFile inPersistentData();

    /// Load(): the stored list as it is (promos added to the defaults later do not reach it);
    /// without a file the defaults, saved at once; an unreadable file is kept aside (logged).
    [[nodiscard]] PromoLoad load(const ProfileDefaults& defaults);
    engine::FileResult save(const PromoDataSrialized& data);

    const std::filesystem::path& path() const { return m_path; }
    /// Whether every save is refused: the file at the path could not be read and is left alone.
    bool savesRefused() const { return m_guard.refusing(); }

private:
    std::filesystem::path m_path;
    detail::SaveGuard m_guard;
};

/// Reads the file as it is, with no fallback and no change to it (`promo show`).
[[nodiscard]] Decoded<PromoDataSrialized> readPromoFile(const std::filesystem::path& path);

}  // namespace game
