// fuzz/DataFileFuzz.cpp
// libFuzzer target for the game's data files: any text gives checked data or an error that says
// where. The first byte picks the file: defaults.json, settings.json, vehicles.json or the store's
// products.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "fuzz/FuzzInput.h"
#include "game/core/GameSettings.h"
#include "game/core/ProfileDefaults.h"
#include "platform/store/StoreProducts.h"
#include "platform/vehicle/VehicleCatalog.h"

namespace {

void requireReadOrRefused(bool read, const std::string& error) {
    fuzz::require(read != !error.empty(), "a data file is either read or refused with a reason");
}

template <class Load>
void requireReadOrRefused(const Load& load) {
    requireReadOrRefused(static_cast<bool>(load), load.error);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) {
        return 0;
    }
    const std::string_view text = fuzz::asText(data + 1, size - 1);
    switch (data[0] % 4) {
        case 0:
            requireReadOrRefused(game::parseProfileDefaults(text, "defaults.json"));
            break;
        case 1:
            requireReadOrRefused(game::parseGameSettings(text, "settings.json"));
            break;
        case 2: {
            const platform::VehicleCatalogLoad load =
                platform::VehicleCatalog::parse(text, "vehicles.json");
            requireReadOrRefused(load.catalog.has_value(), load.error);
            break;
        }
        default:
            requireReadOrRefused(platform::parseStoreProducts(text, "settings.json"));
            break;
    }
    return 0;
}
