// tests/app/OutsideFilesTest.cpp
// Every reader of a file from outside the program (the data files, a level file, the store's
// products, a script, a profile to import), handed what a hostile or unlucky user can put in the
// file's place: each answers at once, names the file and says what is wrong, and none aborts.
#include <fstream>
#include <functional>
#include <string>
#include <sys/stat.h>

#include <gtest/gtest.h>

#include "app/ProfileCommands.h"
#include "app/ScriptCommand.h"
#include "engine/core/Log.h"
#include "game/core/GameSettings.h"
#include "game/core/ProfileDefaults.h"
#include "platform/store/StoreProducts.h"
#include "platform/vehicle/VehicleCatalog.h"
#include "scenes/level/LevelData.h"
#include "tests/support/Deadline.h"
#include "tests/support/TempFolder.h"

namespace {

namespace fs = std::filesystem;

struct Reader {
    const char* name;
    bool readsJson;  ///< the script is read line by line, not as JSON
    std::function<std::string(const fs::path&)> error;  ///< the error of reading the file
};

std::string importError(const fs::path& file, const fs::path& dataFolder) {
    app::CommandLine cl;
    cl.inputFile = file.string();
    cl.file = (dataFolder / "GameState.Gd").string();
    testing::internal::CaptureStderr();
    const int status = app::importProfile(cl);
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(status, 1);
    EXPECT_FALSE(fs::exists(dataFolder / "GameState.Gd")) << "nothing is written";
    return err;
}

TEST(OutsideFiles, EveryReaderRefusesWhatIsNoFileOfItsKindNamingTheFileAndTheReason) {
    test::TempFolder folder;
    const fs::path data = folder / "data";
    fs::create_directory(data);
    const Reader readers[] = {
        {"settings.json", true, [](const fs::path& f) { return game::loadGameSettings(f).error; }},
        {"defaults.json", true,
         [](const fs::path& f) { return game::loadProfileDefaults(f).error; }},
        {"vehicles.json", true,
         [](const fs::path& f) { return platform::VehicleCatalog::load(f).error; }},
        {"Car_Parking.json", true,
         [](const fs::path& f) { return scenes::loadLevelFile(f, "Car_Parking").error; }},
        {"products.json", true,
         [](const fs::path& f) { return platform::loadStoreProducts(f).error; }},
        {"walk.script", false,
         [](const fs::path& f) {
             return app::loadScript(f, [](std::string_view) { return true; }).error;
         }},
        {"import.json", true, [&data](const fs::path& f) { return importError(f, data); }},
    };
    struct Input {
        const char* what;
        bool isJson;  ///< JSON text, for the readers of JSON only
        std::function<void(const fs::path&)> put;
        std::string reason;  ///< what the error says after the path
    };
    const Input inputs[] = {
        {"a named pipe with no writer", false,
         [](const fs::path& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0); },
         ": is a named pipe, not a file"},
        {"a folder", false, [](const fs::path& p) { fs::create_directory(p); },
         ": is a directory, not a file"},
        {"a link to an endless device", false,
         [](const fs::path& p) { fs::create_symlink("/dev/zero", p); },
         " (a link to /dev/zero): is a device, not a file"},
        {"a huge file", false,
         [](const fs::path& p) {
             std::ofstream(p).close();
             fs::resize_file(p, 64ull << 20);  // sparse: no disk used
         },
         ": 64 MiB is over the "},
        {"a number beyond any double", true,
         [](const fs::path& p) { std::ofstream(p) << R"({"scene": 1e400})"; },
         ": not valid JSON: number overflow parsing '1e400'"},
        {"a million nested arrays", true,
         [](const fs::path& p) {
             std::ofstream(p) << std::string(1'000'000, '[') << std::string(1'000'000, ']');
         },
         ": not valid JSON at byte 257: nested deeper than 256 arrays and objects"},
    };
    const test::Deadline deadline(30);
    for (const Input& input : inputs) {
        for (const Reader& reader : readers) {
            if (input.isJson && !reader.readsJson) {
                continue;
            }
            SCOPED_TRACE(std::string(reader.name) + ", " + input.what);
            const fs::path file = folder / reader.name;
            fs::remove_all(file);
            input.put(file);
            engine::LogCapture log;
            const std::string error = reader.error(file);
            EXPECT_NE(error.find(file.string() + input.reason), std::string::npos) << error;
            log.clear();  // the level reader also logs what it returns
        }
    }
}

}  // namespace
