// game/core/ProfileFile.cpp
#include "game/core/ProfileFile.h"

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/system/Application.h"

namespace game {

// Copies only what a new profile takes from the defaults. CurrentPlayerLevel, CurrentMode, the
// promos and each car's isFullyUpgraded are not carried over, so those profile members keep the
// initial values of their own structs.
PlayerDataSerializeable buildDefaultProfile(const ProfileDefaults& defaults) {
    PlayerDataSerializeable data;
    data.PlayerCash = defaults.PlayerCash;
    data.PlayerGold = defaults.PlayerGold;
    // Emptied first so that the pushes below put each vehicle at the same index as in the
    // defaults, which migrateProfile depends on.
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
        // The braces fill PlayerEnvironment by position, so its members must stay in the order ID,
        // UnlockPrice, isLocked. Swapping the two integers there would still compile and mix up
        // the values.
        data.envioronmentList.push_back({e.ID, e.UnlockPrice, e.isLocked});
    }
    return data;
}

namespace {

/// Fills each null slot of `list` with the default at its position, or with a locked element of
/// that number when the defaults have none there; logged, naming the list and the slot.
template <class T>
void mendNullSlots(ProfileList<T>& list, const ProfileList<T>& fresh, const char* name) {
    const std::vector<std::size_t> slots = list.nullSlots();  // a copy: mending shrinks it
    for (const std::size_t i : slots) {
        T item;
        std::string as = "its default";
        // With 5 defaults, slot 4 takes the fifth default, while slot 5 has none and becomes a
        // locked element with ID 6, keeping the rule that ID is position plus one.
        if (i < fresh.size()) {
            item = fresh[i];
        } else {
            item.ID = static_cast<std::int32_t>(i + 1);
            item.isLocked = true;
            as = "a locked one (the defaults have no such slot)";
        }
        list.mend(i, item);
        engine::Log::warn("PlayerDataController: " + std::string(name) + "[" + std::to_string(i) +
                          "] is empty in the profile; mended to " + as);
    }
}

}  // namespace

// Brings a loaded profile up to what the game expects, changing it in place. Values the player
// already has are kept: only null slots, level numbers below 1 and missing vehicles are touched,
// so running it again changes nothing more.
void migrateProfile(PlayerDataSerializeable& data, const ProfileDefaults& defaults) {
    if (!data.CarsList.nullSlots().empty() || !data.envioronmentList.nullSlots().empty()) {
        const PlayerDataSerializeable fresh = buildDefaultProfile(defaults);
        mendNullSlots(data.CarsList, fresh.CarsList, "CarsList");
        mendNullSlots(data.envioronmentList, fresh.envioronmentList, "envioronmentList");
    }
    // A member that an older file lacks reads as zero, so a mode added later would arrive with
    // level 0. Raising it to 1 opens that mode's first level.
    for (std::int32_t* level :
         {&data.LastUnlockedFarmLevel, &data.LastUnlockedModernLevel,
          &data.LastUnlockedClimbingLevel, &data.lastUnlockedAmusementparkingLevel,
          &data.lastUnlockedDrawAndPlayLevel}) {
        if (*level <= 0) {
            *level = 1;
        }
    }
    // Vehicles are matched by position, so only the tail is added: a profile with 8 vehicles and
    // defaults with 10 gains indexes 8 and 9. A list of equal or greater length is left alone.
    if (data.CarsList.size() < defaults.CarsList.size()) {
        const PlayerDataSerializeable fresh = buildDefaultProfile(defaults);
        for (std::size_t i = data.CarsList.size(); i < fresh.CarsList.size(); ++i) {
            data.CarsList.push_back(fresh.CarsList[i]);
        }
    }
}

// The name is joined as plain text, not with the path operator, so no separator is inserted
// between folder and file name.
ProfileFile ProfileFile::inPersistentData() {
    return ProfileFile(engine::Application::persistentDataPath().string() + kFileName);
}

ProfileLoad ProfileFile::load(const ProfileDefaults& defaults) {
    auto loaded = detail::loadRecordFile<PlayerDataSerializeable>(
        m_path, &decodeProfile, "PlayerDataController", "profile", m_guard,
        [&] { return buildDefaultProfile(defaults); },
        [&](const PlayerDataSerializeable& data) { return save(data); });
    // Only data read from a file needs migrating; with any other outcome the data is passed on
    // unchanged.
    if (loaded.outcome == SaveFileOutcome::Loaded) {
        migrateProfile(loaded.data, defaults);  // not saved here: the next Save() writes it
    }
    return {std::move(loaded.data), loaded.outcome, std::move(loaded.problem),
            std::move(loaded.keptAside), std::move(loaded.saveProblem)};
}

// The whole profile is encoded in memory before the write begins. Writing goes through m_guard,
// the same object that load hands to the reader, so saves should not bypass this method.
engine::FileResult ProfileFile::save(const PlayerDataSerializeable& data) {
    return m_guard.write(m_path, encodeProfile(data), "PlayerDataController");
}

// Reads and decodes only: no defaults are substituted, nothing is migrated or saved, and null
// slots stay null. The `missing` flag is dropped, so callers have just the Decoded result to go
// by.
Decoded<PlayerDataSerializeable> readProfileFile(const std::filesystem::path& path) {
    bool missing = false;
    return detail::readRecordFile<PlayerDataSerializeable>(path, &decodeProfile, &missing);
}

}  // namespace game
