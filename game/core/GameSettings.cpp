// game/core/GameSettings.cpp
#include "game/core/GameSettings.h"

#include <array>
#include <cstddef>
#include <string_view>

#include "engine/core/JsonReader.h"

namespace game {

namespace {

namespace jr = engine::jsonreader;
using jr::Json;

// Turns the settings JSON into a GameSettings, driven by a table that pairs each required key with
// its field and the check its text must pass. Loading from a file reads the text and then takes
// the same route as parsing text directly. The result's settings are assigned only after the whole
// document has passed, so a fault leaves them empty.
enum class Kind { Address, Name };

struct Setting {
    const char* key;
    std::string GameSettings::*field;
    Kind kind;
};

constexpr std::array<Setting, 6> kSettings{{
    {"storeDetailsPage", &GameSettings::storeDetailsPage, Kind::Address},
    {"packageId", &GameSettings::packageId, Kind::Name},
    {"studioName", &GameSettings::studioName, Kind::Name},
    {"socialPage", &GameSettings::socialPage, Kind::Address},
    {"videoPage", &GameSettings::videoPage, Kind::Address},
    {"privacyPage", &GameSettings::privacyPage, Kind::Address},
}};

constexpr const char* kStoreFailureRate = "storeFailureRate";
constexpr const char* kAds = "ads";

GameSettings parse(const Json& doc) {
    // The two extra slots hold the optional keys, which are not in the table; a further optional
    // key needs a larger array and its own slot here.
    std::array<std::string_view, kSettings.size() + 2> keys;
    for (std::size_t i = 0; i < kSettings.size(); ++i) {
        keys[i] = kSettings[i].key;
    }
    keys[kSettings.size()] = kStoreFailureRate;
    keys[kSettings.size() + 1] = kAds;
    jr::onlyKeys(doc, "", keys);
    GameSettings settings;
    for (const Setting& s : kSettings) {
        const std::string path = std::string("/") + s.key;
        std::string value = jr::text(jr::member(doc, "", s.key), path);
        // An empty address fails here too, since it has no scheme.
        if (s.kind == Kind::Address && !isWebAddress(value)) {
            jr::fail(path, "\"" + value + "\" is not an http:// or https:// address");
        }
        if (s.kind == Kind::Name && value.empty()) {
            jr::fail(path, "must not be empty");
        }
        settings.*s.field = std::move(value);
    }
    // Without the key the field keeps its default of 0; both ends of the range are accepted.
    if (const Json* rate = jr::optionalMember(doc, kStoreFailureRate)) {
        const std::string path = std::string("/") + kStoreFailureRate;
        const double value = jr::number(*rate, path);
        if (value < 0.0 || value > 1.0) {
            jr::fail(path, "must be from 0 to 1, not " + jr::numberText(value));
        }
        settings.storeFailureRate = static_cast<float>(value);
    }
    if (const Json* ads = jr::optionalMember(doc, kAds)) {
        settings.ads = parseAdSettings(*ads, std::string("/") + kAds);
    }
    return settings;
}

}  // namespace

bool isWebAddress(std::string_view s) {
    for (std::string_view scheme : {"https://", "http://"}) {
        if (s.size() > scheme.size() && s.substr(0, scheme.size()) == scheme) {
            return true;
        }
    }
    return false;
}

GameSettings& GameSettings::active() {
    static GameSettings s_active;
    return s_active;
}

GameSettingsLoad parseGameSettings(std::string_view text, std::string_view fileName) {
    GameSettingsLoad result;
    result.error = jr::readDocument(text, fileName,
                                    [&result](const Json& doc) { result.settings = parse(doc); });
    return result;
}

GameSettingsLoad loadGameSettings(const std::filesystem::path& file) {
    GameSettingsLoad result;
    // The reader gets result.error to fill, so when there is no text the result returned below has
    // empty settings.
    if (const std::optional<std::string> text =
            jr::readFile(file, engine::fileLimits::kDataFile, result.error)) {
        return parseGameSettings(*text, file.string());
    }
    return result;
}

}  // namespace game
