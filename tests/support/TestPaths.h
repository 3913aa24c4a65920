// tests/support/TestPaths.h
// Where a test finds its files, from whatever folder it runs in: the game's data where the game
// itself finds it, and the fixtures in the source tree the test was built from.
#pragma once

#include <filesystem>

#include "engine/system/Application.h"

namespace test {

/// The game's data folder (data/ of the source tree, or $CARPARK_GAME_DATA), as the game reads it.
inline std::filesystem::path gameData() {
    return engine::Application::gameDataPath();
}

/// A file below tests/ of the source tree, e.g. "engine/serialization/fixtures/Empty.bin".
inline std::filesystem::path testFile(const std::filesystem::path& relative) {
    return std::filesystem::path(CARPARK_SOURCE_TREE) / "tests" / relative;
}

}  // namespace test
