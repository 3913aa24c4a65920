// game/core/PlayerData.h
// The scene's default profile: starting balances and the default vehicles and environments,
// from which PlayerDataController builds a new profile and migrates an older one.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/core/DataContainerCar.h"
#include "game/core/PlayerEnvironmentDefaultData.h"
#include "game/core/ProfileDefaults.h"

namespace game {

class PlayerData final : public engine::Component {
public:
    std::int32_t PlayerGold = 100;
    std::int32_t PlayerCash = 100;
    std::int32_t CurrentPlayerLevel = 1;  ///< kept with the data; nothing reads it
    std::int32_t CurrentMode = 1;         ///< kept with the data; nothing reads it
    std::vector<engine::Ref<DataContainerCar>> CarsList;
    std::vector<engine::Ref<PlayerEnvironmentDefaultData>> envioronmentList;

    /// The values above as plain data; entries whose objects are gone are skipped.
    ProfileDefaults toDefaults() const;
};

}  // namespace game
