// tests/game/core/GameSettingsTest.cpp
#include "game/core/GameSettings.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "tests/game/core/ProfileTestData.h"
#include "tests/support/TestPaths.h"

namespace {

// Checks the general settings in two ways: the shipped file has to load with the expected values,
// and small JSON documents built in the test have to be accepted or refused with an exact message.
// The rating address is not stored but joined from storeDetailsPage and packageId, so a change to
// either one shows in the first test. A failed load tests as false and carries its reason in
// error, which is why settings is read only after a check that the load succeeded.
TEST(GameSettings, TheShippedFileLoadsAndRatesOnTheGamesOwnStorePage) {
    const auto load = game::loadGameSettings(test::gameData() / "settings.json");
    ASSERT_TRUE(load) << load.error;
    EXPECT_EQ(load.settings->rateUs(), "https://store.example.com/details?id=com.example.carpark");
    EXPECT_EQ(load.settings->studioName, "Zelvio Studio");
}

TEST(GameSettings, EachFaultNamesTheFileTheSettingAndWhatIsWrong) {
    // Pairs that each begin with a string make this an object and not an array of arrays. It holds
    // just the required settings.
    const nlohmann::json good = {{"storeDetailsPage", "https://store.example.com/details?id="},
                                 {"packageId", "com.example.carpark"},
                                 {"studioName", "Zelvio Studio"},
                                 {"socialPage", "https://social.example.com/z"},
                                 {"videoPage", "http://video.example.com/z"},
                                 {"privacyPage", "https://example.com/privacy"}};
    // The base has to be accepted first, or the refusals below could come from something other
    // than the one change each row makes.
    ASSERT_TRUE(game::parseGameSettings(good.dump(), "settings.json"));
    nlohmann::json failing = good;
    // An optional setting goes into a copy, so the base stays without it for the default of 0
    // checked below.
    failing["storeFailureRate"] = 0.25;
    const auto rated = game::parseGameSettings(failing.dump(), "settings.json");
    ASSERT_TRUE(rated) << rated.error;
    EXPECT_FLOAT_EQ(rated.settings->storeFailureRate, 0.25f);
    EXPECT_EQ(game::parseGameSettings(good.dump(), "settings.json").settings->storeFailureRate,
              0.0f)
        << "absent: the store never declines";
    struct Case {
        const char* key;
        nlohmann::json value;  ///< null: the key removed
        const char* error;
    };
    const Case cases[] = {
        {"packageId", nullptr, "settings.json: /packageId: is missing"},
        {"studioName", 5, "settings.json: /studioName: must be a string, not an integer"},
        {"studioName", "", "settings.json: /studioName: must not be empty"},
        {"privacyPage", "example.com/privacy",
         "settings.json: /privacyPage: \"example.com/privacy\" is not an http:// or https:// "
         "address"},
        {"storeDetailsPage", "https://",
         "settings.json: /storeDetailsPage: \"https://\" is not an "
         "http:// or https:// address"},
        {"rateUs", "https://x.example.com", "settings.json: /rateUs: unknown setting"},
        {"storeFailureRate", 1.5, "settings.json: /storeFailureRate: must be from 0 to 1, not 1.5"},
        {"storeFailureRate", "often",
         "settings.json: /storeFailureRate: must be a number, not a string"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.error);
        // A fresh copy for each row keeps one row's fault out of the next.
        nlohmann::json j = good;
        if (c.value.is_null()) {
            j.erase(c.key);
        } else {
            j[c.key] = c.value;
        }
        const auto load = game::parseGameSettings(j.dump(), "settings.json");
        EXPECT_FALSE(load);
        EXPECT_EQ(load.error, c.error);
    }
    // Valid JSON with the wrong kind of root: no key is at fault, so the place named is just the
    // slash.
    EXPECT_EQ(game::parseGameSettings("[]", "settings.json").error,
              "settings.json: /: must be an object, not an array");
    const auto broken = game::parseGameSettings("{\"packageId\": ", "settings.json");
    // Only the beginning is compared, because a byte position follows it; the full text is printed
    // if the check fails.
    EXPECT_EQ(broken.error.rfind("settings.json: not valid JSON at byte", 0), 0u) << broken.error;
    // The message begins with the path as it was given, not with the bare file name.
    EXPECT_EQ(game::loadGameSettings("/nonexistent/settings.json").error,
              "/nonexistent/settings.json: no such file");
}

}  // namespace
