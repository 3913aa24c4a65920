// tests/game/core/AdSettingsTest.cpp
#include "game/core/AdSettings.h"

#include <fstream>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "game/core/GameSettings.h"
#include "tests/support/TestPaths.h"

namespace {

// Takes the shipped settings file as a known good start, changes one place in its ads section and
// checks what the loader makes of it. The untouched file goes through loadGameSettings, while
// changed copies are dumped to text and go through parseGameSettings under the same file name. The
// tests therefore depend on the shipped file staying valid, and a fault that slipped into it could
// show up in their error texts.
nlohmann::ordered_json shippedSettings() {
    std::ifstream in(test::gameData() / "settings.json");
    return nlohmann::ordered_json::parse(in);
}

TEST(AdSettings, TheShippedSectionProbesOverHttpsAndStartsTwoReadyAdapters) {
    const auto load = game::loadGameSettings(test::gameData() / "settings.json");
    ASSERT_TRUE(load) << load.error;
    const game::AdSettings& ads = load.settings->ads;
    EXPECT_EQ(ads.probeAddress.rfind("https://", 0), 0u);
    ASSERT_EQ(ads.network.adapters.size(), 2u);
    EXPECT_TRUE(ads.network.adapters[0].ready && ads.network.adapters[1].ready);
    EXPECT_LE(ads.network.minLatency, ads.network.maxLatency);
    EXPECT_FALSE(ads.units.rewarded.empty());
}

TEST(AdSettings, WithoutTheSectionNoProbeIsSent) {
    nlohmann::ordered_json j = shippedSettings();
    // The section is optional as a whole: without it the file still loads and the probe address is
    // left empty. A section that is present but lacks a member such as units/rewarded is refused.
    j.erase("ads");
    const auto load = game::parseGameSettings(j.dump(), "settings.json");
    ASSERT_TRUE(load) << load.error;
    EXPECT_TRUE(load.settings->ads.probeAddress.empty());
}

struct FaultCase {
    const char* pointer;   ///< where the file is changed
    // As null stands for removal, a row cannot try a literal null as the value.
    nlohmann::json value;  ///< null: the member removed
    const char* error;
};

// A braced pair of numbers such as {2, 1} becomes a JSON array, here the shortest and the longest
// latency.
const FaultCase kFaults[] = {
    {"/ads/probeAddress", "ftp://probe.example.com",
     "settings.json: /ads/probeAddress: \"ftp://probe.example.com\" is not an http:// or "
     "https:// address"},
    {"/ads/units/rewarded", nullptr, "settings.json: /ads/units/rewarded: is missing"},
    {"/ads/units/video", "x", "settings.json: /ads/units/video: unknown ad unit"},
    {"/ads/units/banner", "", "settings.json: /ads/units/banner: must not be empty"},
    {"/ads/units/banner", "my banner",
     "settings.json: /ads/units/banner: \"my banner\" has a blank or a control character"},
    {"/ads/network/fillRate", 1.5,
     "settings.json: /ads/network/fillRate: must be from 0 to 1, not 1.5"},
    {"/ads/network/latency",
     {2, 1},
     "settings.json: /ads/network/latency: the shortest latency is longer than the longest"},
    {"/ads/network/latency",
     {0, 600},
     "settings.json: /ads/network/latency/1: must be from 0 to 60 s, not 600"},
    {"/ads/network/failureCode", "Timeout",
     "settings.json: /ads/network/failureCode: unknown load failure \"Timeout\" (InternalError, "
     "InvalidRequest, NetworkError, NoFill)"},
    {"/ads/network/currency", "usd",
     "settings.json: /ads/network/currency: \"usd\" is not a three-letter currency code such as "
     "\"USD\""},
    {"/ads/network/impressionMicros", 2.5,
     "settings.json: /ads/network/impressionMicros: must be a whole number from 0 to 1000000000, "
     "not "
     "2.5"},
    {"/ads/network/adapters", nlohmann::json::array(),
     "settings.json: /ads/network/adapters: must list 1 to 16 adapters, not 0"},
    {"/ads/network/adapters/0/ready", 1,
     "settings.json: /ads/network/adapters/0/ready: must be true or false, not an integer"},
    {"/ads/network/rewardedSeconds", 0,
     "settings.json: /ads/network/rewardedSeconds: must be more than 0 and at most 120 s, not 0"},
    {"/ads/network/speed", 3, "settings.json: /ads/network/speed: unknown setting"},
};

TEST(AdSettings, EachFaultNamesTheFileThePlaceAndWhatIsWrong) {
    for (const FaultCase& c : kFaults) {
        SCOPED_TRACE(c.pointer);
        // Each row starts from a fresh copy, so faults do not pile up and the error belongs to
        // this row's change alone.
        nlohmann::ordered_json j = shippedSettings();
        const nlohmann::ordered_json::json_pointer at(c.pointer);
        if (c.value.is_null()) {
            // Erasing by name works on objects only, so a row that removes something must point at
            // a named member and not at an array element.
            j[at.parent_pointer()].erase(at.back());
        } else {
            // Assigning through a pointer creates a member that is not there yet, which is how the
            // rows for units/video and network/speed bring in unknown names.
            j[at] = c.value;
        }
        const auto load = game::parseGameSettings(j.dump(), "settings.json");
        EXPECT_FALSE(load);
        // The whole text is compared, so rewording a message in the loader means changing its row
        // too.
        EXPECT_EQ(load.error, c.error);
    }
}

}  // namespace
