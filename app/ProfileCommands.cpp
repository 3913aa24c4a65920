// app/ProfileCommands.cpp
#include "app/ProfileCommands.h"

#include <filesystem>
#include <iostream>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/storage/AtomicFile.h"
#include "engine/system/Application.h"
#include "game/core/ProfileFile.h"
#include "game/core/ProfileJson.h"
#include "game/core/PromoFile.h"

namespace app {

namespace {

// Each command picks one path, decodes the file behind it and prints JSON to standard output. A
// failed step ends the command at once through one helper, whose result is the exit status. The
// import decodes its whole input before it touches the target, so malformed JSON leaves the stored
// profile as it was.
constexpr int kFailed = 1;  // the files were wrong, not the command line

std::filesystem::path saveFilePath(const CommandLine& cl, const char* fileName) {
    if (cl.file) {
        return *cl.file;
    }
    // Joined as strings on purpose: the path operator / would take a name starting with '/' as
    // absolute and drop the data folder.
    return engine::Application::persistentDataPath().string() + fileName;  // name starts with '/'
}

int fail(const std::string& message) {
    std::cerr << "carpark: " << message << "\n";
    return kFailed;
}

}  // namespace

int showProfile(const CommandLine& cl) {
    const std::filesystem::path path = saveFilePath(cl, game::ProfileFile::kFileName);
    const auto decoded = game::readProfileFile(path);
    if (!decoded) {
        return fail(decoded.error);
    }
    std::cout << game::profileToJson(*decoded.value).dump(2) << "\n";
    return 0;
}

int importProfile(const CommandLine& cl) {
    const engine::FileText input =
        engine::readFileText(cl.inputFile, engine::fileLimits::kProfileImport);
    if (!input.text) {
        return fail(input.reason);
    }
    const auto decoded = game::profileFromJsonText(*input.text);
    if (!decoded) {
        // The decoder gets only the text, so the input's name is put in front here.
        return fail(cl.inputFile + ": " + decoded.error + "; nothing written");
    }
    const std::filesystem::path path = saveFilePath(cl, game::ProfileFile::kFileName);
    game::ProfileFile file(path);
    // The path is printed as written only once the save has succeeded.
    if (const engine::FileResult written = file.save(*decoded.value); !written) {
        return fail(written.reason);
    }
    std::cout << nlohmann::json{{"written", path.string()}}.dump() << "\n";
    return 0;
}

int showPromo(const CommandLine& cl) {
    const std::filesystem::path path = saveFilePath(cl, game::PromoFile::kFileName);
    const auto decoded = game::readPromoFile(path);
    if (!decoded) {
        return fail(decoded.error);
    }
    std::cout << game::promoToJson(*decoded.value).dump(2) << "\n";
    return 0;
}

}  // namespace app
