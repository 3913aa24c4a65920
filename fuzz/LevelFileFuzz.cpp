// fuzz/LevelFileFuzz.cpp
// libFuzzer target for the level files of data/levels: any text gives checked levels or an error
// that says where.
#include <cstddef>
#include <cstdint>

#include "fuzz/FuzzInput.h"
#include "scenes/level/LevelData.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const scenes::LevelFileLoad load =
        scenes::parseLevelFile(fuzz::asText(data, size), "fuzz.json", "Car_Parking");
    fuzz::require(load.file.has_value() != !load.error.empty(),
                  "a level file is either read or refused with a reason");
    return 0;
}
