// game/core/AdSettings.cpp
#include "game/core/AdSettings.h"

#include <algorithm>
#include <array>
#include <cctype>

#include <glm/vec2.hpp>
#include <nlohmann/json.hpp>

#include "engine/core/JsonReader.h"
#include "game/core/GameSettings.h"

namespace game {

namespace {

namespace jr = engine::jsonreader;
using jr::Json;

// Turns the ad section of the settings JSON into an AdSettings, checking the values as they are
// read. parseAdSettings hands the units and network objects to their own parsers, which share
// small readers for identifiers and currency codes. A path travels down with each value and grows
// by one key or index per level, so jr::fail can name the exact place of a bad value. The limits
// here bound what the network section may ask for.
constexpr double kMaxLatency = 60.0;    // s: longer, and the game seems to hang on a load
constexpr double kMaxAdLength = 120.0;  // s of a full-screen ad
constexpr std::int64_t kMaxImpressionMicros = 1'000'000'000;  // a thousand of the currency
constexpr std::size_t kMaxAdapters = 16;

// Ties a JSON key to the AdUnitIds member it fills through a pointer to member, so one loop can
// read all the ids.
struct UnitField {
    const char* key;
    std::string AdUnitIds::*field;
};

// parseUnits takes both the accepted keys and the members to fill from this table, so a new id
// needs a row here and a member in AdUnitIds. The array size has to match: an extra row does not
// compile, while a missing one leaves a null key and a null member pointer.
constexpr std::array<UnitField, 7> kUnits{{
    {"appId", &AdUnitIds::appId},
    {"banner", &AdUnitIds::banner},
    {"static", &AdUnitIds::staticInterstitial},
    {"interstitial", &AdUnitIds::videoInterstitial},
    {"rewarded", &AdUnitIds::rewarded},
    {"nativeBanner", &AdUnitIds::nativeBanner},
    {"appOpen", &AdUnitIds::appOpen},
}};

std::string join(const std::string& path, const char* key) {
    return path + "/" + key;
}

// Blanks are refused wherever they stand, not trimmed: "ab c" fails, and so does "abc" with a
// trailing newline.
std::string identifier(const Json& value, const std::string& path) {
    std::string id = jr::text(value, path);
    if (id.empty()) {
        jr::fail(path, "must not be empty");
    }
    for (const char c : id) {
        // The casts matter because a plain char may be negative for bytes above 127, and isspace
        // and iscntrl are undefined for negative values other than EOF.
        if (std::isspace(static_cast<unsigned char>(c)) ||
            std::iscntrl(static_cast<unsigned char>(c))) {
            jr::fail(path, "\"" + id + "\" has a blank or a control character");
        }
    }
    return id;
}

AdUnitIds parseUnits(const Json& section, const std::string& path) {
    // The views point at the string literals named in kUnits, so they stay valid without a copy.
    std::array<std::string_view, kUnits.size()> keys;
    for (std::size_t i = 0; i < kUnits.size(); ++i) {
        keys[i] = kUnits[i].key;
    }
    jr::onlyKeys(section, path, keys, "ad unit");
    AdUnitIds units;
    for (const UnitField& unit : kUnits) {
        // `unit.field` picks the member to write: the row with key "static" stores its id in
        // units.staticInterstitial.
        units.*unit.field = identifier(jr::member(section, path, unit.key), join(path, unit.key));
    }
    return units;
}

// Keeps the adapters in the order of the JSON list.
std::vector<MediationAdapterSetting> parseAdapters(const Json& value, const std::string& path) {
    const Json& list = jr::array(value, path);
    if (list.empty() || list.size() > kMaxAdapters) {
        jr::fail(path, "must list 1 to " + std::to_string(kMaxAdapters) + " adapters, not " +
                           std::to_string(list.size()));
    }
    std::vector<MediationAdapterSetting> adapters;
    for (std::size_t i = 0; i < list.size(); ++i) {
        // The zero-based index becomes part of the path, so a bad name in the second adapter is
        // reported at path + "/1/name".
        const std::string at = path + "/" + std::to_string(i);
        jr::onlyKeys(list[i], at, {"name", "className", "ready"});
        adapters.push_back({identifier(jr::member(list[i], at, "name"), join(at, "name")),
                            identifier(jr::member(list[i], at, "className"), join(at, "className")),
                            jr::flag(jr::member(list[i], at, "ready"), join(at, "ready"))});
    }
    return adapters;
}

// Checks the form only: exactly three capitals A to Z. "usd" and "US" fail, while any three
// capitals pass, whether or not such a currency exists.
std::string currencyCode(const Json& value, const std::string& path) {
    std::string code = jr::text(value, path);
    const bool letters = code.size() == 3 && std::all_of(code.begin(), code.end(), [](char c) {
                             return c >= 'A' && c <= 'Z';
                         });
    if (!letters) {
        jr::fail(path, "\"" + code + "\" is not a three-letter currency code such as \"USD\"");
    }
    return code;
}

AdNetworkSettings parseNetwork(const Json& section, const std::string& path) {
    jr::onlyKeys(section, path,
                 {"fillRate", "latency", "startUpLatency", "failureCode", "impressionMicros",
                  "currency", "precision", "adapters", "interstitialSeconds", "rewardedSeconds"});
    AdNetworkSettings network;
    network.fillRate =
        jr::numberIn(jr::member(section, path, "fillRate"), join(path, "fillRate"), 0.0, 1.0);
    const std::string latencyPath = join(path, "latency");
    const glm::vec2 latency = jr::vec2In(jr::member(section, path, "latency"), latencyPath,
                                         "[shortest, longest]", 0.0, kMaxLatency, "s");
    // The range check looks at each number alone, so this is what keeps minLatency from exceeding
    // maxLatency: [2, 1] fails, [1, 1] passes.
    if (latency.x > latency.y) {
        jr::fail(latencyPath, "the shortest latency is longer than the longest");
    }
    network.minLatency = latency.x;
    network.maxLatency = latency.y;
    network.startUpLatency = jr::numberIn(jr::member(section, path, "startUpLatency"),
                                          join(path, "startUpLatency"), 0.0, kMaxLatency, "s");
    // What is kept is the number jr::choice gives for the name, not the text; precision below is
    // read the same way.
    network.failureCode = static_cast<std::int32_t>(
        jr::choice(jr::member(section, path, "failureCode"), join(path, "failureCode"),
                   "load failure", {"InternalError", "InvalidRequest", "NetworkError", "NoFill"}));
    network.impressionMicros =
        jr::wholeNumberIn(jr::member(section, path, "impressionMicros"),
                          join(path, "impressionMicros"), 0, kMaxImpressionMicros);
    network.currency = currencyCode(jr::member(section, path, "currency"), join(path, "currency"));
    network.precision = static_cast<std::int32_t>(
        jr::choice(jr::member(section, path, "precision"), join(path, "precision"), "precision",
                   {"Unknown", "Estimated", "PublisherProvided", "Precise"}));
    network.adapters = parseAdapters(jr::member(section, path, "adapters"), join(path, "adapters"));
    network.interstitialSeconds =
        jr::numberIn(jr::member(section, path, "interstitialSeconds"),
                     join(path, "interstitialSeconds"), 0.0, kMaxAdLength, "s");
    network.rewardedSeconds = jr::positiveUpTo(jr::member(section, path, "rewardedSeconds"),
                                               join(path, "rewardedSeconds"), kMaxAdLength, "s");
    return network;
}

}  // namespace

// `path` is where `section` sits in the whole document and serves only to place errors: a bad
// latency is reported at path + "/network/latency".
AdSettings parseAdSettings(const Json& section, const std::string& path) {
    jr::onlyKeys(section, path, {"probeAddress", "units", "network"});
    AdSettings ads;
    const std::string probePath = join(path, "probeAddress");
    ads.probeAddress = jr::text(jr::member(section, path, "probeAddress"), probePath);
    if (!isWebAddress(ads.probeAddress)) {
        jr::fail(probePath, "\"" + ads.probeAddress + "\" is not an http:// or https:// address");
    }
    ads.units = parseUnits(jr::member(section, path, "units"), join(path, "units"));
    ads.network = parseNetwork(jr::member(section, path, "network"), join(path, "network"));
    return ads;
}

}  // namespace game
