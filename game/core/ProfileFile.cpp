// game/core/ProfileFile.cpp
#include "game/core/ProfileFile.h"

#include "engine/system/Application.h"

namespace game {

PlayerDataSerializeable buildDefaultProfile(const ProfileDefaults& defaults) {
    PlayerDataSerializeable data;
    data.PlayerCash = defaults.PlayerCash;
    data.PlayerGold = defaults.PlayerGold;
    data.CarsList = {};
    for (const CarDefaults& c : defaults.CarsList) {
        PlayerCar car;
        car.ID = c.ID;
        car.isLocked = c.isLocked;
        car.N2O = c.N2O;
        car.Speed = c.Speed;
        car.UnlockPrice = c.UnlockPrice;
        car.UpgradeLevel = c.UpgradeLevel;
        car.UpgradePrice = c.UpgradePrice;
        car.UnlockLevel = c.UnlockLevel;
        car.Control = c.Control;
        car.Acceleration = c.Acceleration;
        data.CarsList.push_back(car);
    }
    data.envioronmentList = {};
    for (const EnvironmentDefaults& e : defaults.envioronmentList) {
        data.envioronmentList.push_back({e.ID, e.UnlockPrice, e.isLocked});
    }
    return data;
}

void migrateProfile(PlayerDataSerializeable& data, const ProfileDefaults& defaults) {
    for (std::int32_t* level :
         {&data.LastUnlockedFarmLevel, &data.LastUnlockedModernLevel,
          &data.LastUnlockedClimbingLevel, &data.lastUnlockedAmusementparkingLevel,
          &data.lastUnlockedDrawAndPlayLevel}) {
        if (*level <= 0) {
            *level = 1;
        }
    }
    if (data.CarsList.size() < defaults.CarsList.size()) {
        const PlayerDataSerializeable fresh = buildDefaultProfile(defaults);
        for (std::size_t i = data.CarsList.size(); i < fresh.CarsList.size(); ++i) {
            data.CarsList.push_back(fresh.CarsList[i]);
        }
    }
}

ProfileFile ProfileFile::inPersistentData() {
    return ProfileFile(engine::Application::persistentDataPath().string() + kFileName);
}

ProfileLoad ProfileFile::load(const ProfileDefaults& defaults) {
    m_guarded = false;
    auto loaded = detail::loadRecordFile<PlayerDataSerializeable>(
        m_path, &decodeProfile, "PlayerDataController", "profile", &m_guarded,
        [&] { return buildDefaultProfile(defaults); },
        [&](const PlayerDataSerializeable& data) { save(data); });
    if (loaded.outcome == SaveFileOutcome::Loaded) {
        migrateProfile(loaded.data, defaults);  // not saved here: the next Save() writes it
    }
    return {std::move(loaded.data), loaded.outcome, std::move(loaded.problem),
            std::move(loaded.keptAside)};
}

engine::FileResult ProfileFile::save(const PlayerDataSerializeable& data) {
    if (m_guarded) {
        return {false, m_path.string() +
                           " holds an unreadable profile that could not be kept "
                           "aside; not writing over it"};
    }
    return detail::writeRecordFile(m_path, encodeProfile(data), "PlayerDataController");
}

Decoded<PlayerDataSerializeable> readProfileFile(const std::filesystem::path& path) {
    bool missing = false;
    return detail::readRecordFile<PlayerDataSerializeable>(path, &decodeProfile, &missing);
}

}  // namespace game
