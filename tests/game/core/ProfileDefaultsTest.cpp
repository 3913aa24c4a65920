// tests/game/core/ProfileDefaultsTest.cpp
#include "game/core/ProfileDefaults.h"

#include <fstream>
#include <functional>
#include <iterator>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "tests/game/core/ProfileTestData.h"
#include "tests/support/TestPaths.h"

namespace {

// Checks the loading of the profile defaults from both sides: the shipped defaults.json must load
// and form a rising economy, and spoiled copies of that same file must be refused with an error
// that names the place. The first test reads by path through loadProfileDefaults, while the second
// hands text to parseProfileDefaults, so no bad file has to be written to disk. Both start from
// the shipped file, so a change to its shape can also upset the edits in the second test, which
// reach as far as the fourth vehicle and the fifth environment.
TEST(ProfileDefaults, TheShippedEconomyLoadsWithRisingPricesAndRatings) {
    const auto load = game::loadProfileDefaults(test::gameData() / "defaults.json");
    // load.defaults is dereferenced on the next line, so a failed load has to end the test here.
    ASSERT_TRUE(load) << load.error;
    const game::ProfileDefaults& d = *load.defaults;
    // More vehicles than six may be added freely, but the environments are fixed at five, the same
    // count the parser insists on in the test below.
    ASSERT_GE(d.CarsList.size(), 6u);
    EXPECT_EQ(d.envioronmentList.size(), 5u);
    for (std::size_t i = 1; i < d.CarsList.size(); ++i) {
        const auto &a = d.CarsList[i - 1], &b = d.CarsList[i];
        EXPECT_LT(a.UnlockPrice, b.UnlockPrice) << "vehicle " << i + 1;
        EXPECT_LT(a.UpgradePrice, b.UpgradePrice) << "vehicle " << i + 1;
        // Only the sum of the four ratings has to rise, so a vehicle may be weaker than the one
        // before in one rating if the others make up for it.
        EXPECT_LT(a.Speed + a.Acceleration + a.Control + a.N2O,
                  b.Speed + b.Acceleration + b.Control + b.N2O)
            << "vehicle " << i + 1;
        // Checking only b leaves out the first vehicle, which the parser requires to be unlocked.
        EXPECT_TRUE(b.isLocked);
    }
    EXPECT_FALSE(d.PromoListList.empty());
}

TEST(ProfileDefaults, ABadFileIsRefusedNamingTheFileAndThePath) {
    std::ifstream in(test::gameData() / "defaults.json");
    const auto good = nlohmann::ordered_json::parse(in);
    struct Case {
        const char* why;
        std::function<void(nlohmann::ordered_json&)> edit;
        const char* error;
    };
    // Paths count from 0 and vehicle IDs from 1, which is why /profile/CarsList/2/ID expects 3.
    // Each edit spoils one thing in an otherwise valid document, so the error can be put down to
    // that edit.
    const Case cases[] = {
        {"a misspelt key", [](auto& j) { j["profile"]["CarsList"][2]["UnlockPirce"] = 5; },
         "defaults.json: /profile/CarsList/2/UnlockPirce: unknown member"},
        {"a missing key", [](auto& j) { j["profile"]["CarsList"][1].erase("N2O"); },
         "/profile/CarsList/1/N2O: is missing"},
        {"a price as text",
         [](auto& j) { j["profile"]["envioronmentList"][3]["UnlockPrice"] = "5"; },
         "/profile/envioronmentList/3/UnlockPrice: must be an integer, not a string"},
        {"a negative price", [](auto& j) { j["profile"]["CarsList"][1]["UpgradePrice"] = -1; },
         "/profile/CarsList/1/UpgradePrice: a price cannot be negative"},
        {"vehicles out of order", [](auto& j) { j["profile"]["CarsList"][2]["ID"] = 4; },
         "/profile/CarsList/2/ID: is 4, expected 3"},
        {"the first vehicle locked",
         [](auto& j) { j["profile"]["CarsList"][0]["isLocked"] = true; },
         "/profile/CarsList/0/isLocked: the first vehicle must be unlocked"},
        {"four environments", [](auto& j) { j["profile"]["envioronmentList"].erase(4); },
         "/profile/envioronmentList: must be an array of 5 environments"},
        {"no vehicles", [](auto& j) { j["profile"]["CarsList"] = nlohmann::ordered_json::array(); },
         "/profile/CarsList: must be an array of at least one vehicle"},
        {"a rating that is not a number",
         [](auto& j) { j["profile"]["CarsList"][0]["Speed"] = nullptr; },
         "/profile/CarsList/0/Speed: must be a number, not null"},
        {"negative gold", [](auto& j) { j["profile"]["PlayerGold"] = -5; },
         "/profile/PlayerGold: -5 is out of range (0 to 2147483647)"},
        {"negative cash", [](auto& j) { j["profile"]["PlayerCash"] = -1; },
         "/profile/PlayerCash: -1 is out of range (0 to 2147483647)"},
        {"an unknown mode", [](auto& j) { j["profile"]["CurrentMode"] = 7; },
         "/profile/CurrentMode: is 7, no game mode (0 MODERN, 1 AMU, 2 CLIMBING, "
         "3 AMUSEMENTPARKING, 4 DRAW_N_PLAY)"},
        {"a level past the last", [](auto& j) { j["profile"]["CurrentPlayerLevel"] = 101; },
         "/profile/CurrentPlayerLevel: 101 is out of range (1 to 100)"},
        {"level 0 to play", [](auto& j) { j["profile"]["CurrentPlayerLevel"] = 0; },
         "/profile/CurrentPlayerLevel: 0 is out of range (1 to 100)"},
        {"a vehicle unlocked past the last level",
         [](auto& j) { j["profile"]["CarsList"][3]["UnlockLevel"] = 500; },
         "/profile/CarsList/3/UnlockLevel: 500 is out of range (0 to 100)"},
        {"more upgrades than a vehicle takes",
         [](auto& j) { j["profile"]["CarsList"][3]["UpgradeLevel"] = 6; },
         "/profile/CarsList/3/UpgradeLevel: 6 is out of range (0 to 5)"},
        {"a negative rating", [](auto& j) { j["profile"]["CarsList"][0]["Control"] = -1; },
         "/profile/CarsList/0/Control: must be from 0 to 1000, not -1"},
        {"an absurd rating", [](auto& j) { j["profile"]["CarsList"][0]["N2O"] = 1e30; },
         "/profile/CarsList/0/N2O: must be from 0 to 1000, not 1e+30"},
        {"a promo without a link",
         [](auto& j) { j["promo"]["PromoListList"][0].erase("gameLink"); },
         "/promo/PromoListList/0/gameLink: is missing"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        // A new copy for each case keeps the edits from adding up.
        nlohmann::ordered_json j = good;
        c.edit(j);
        // The text comes from the dump; the second argument supplies the file name that the
        // messages show.
        const auto load = game::parseProfileDefaults(j.dump(), "data/defaults.json");
        ASSERT_FALSE(load);
        EXPECT_NE(load.error.find(c.error), std::string::npos) << load.error;
    }
    // The text ends inside an open array, so it fails as JSON before there is a member to name,
    // and the error gives a byte position instead of a path.
    const auto broken = game::parseProfileDefaults("{\"profile\": [", "data/defaults.json");
    EXPECT_NE(broken.error.find("data/defaults.json: not valid JSON at byte"), std::string::npos)
        << broken.error;
}

}  // namespace
