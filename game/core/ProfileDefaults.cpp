// game/core/ProfileDefaults.cpp
#include "game/core/ProfileDefaults.h"

#include <limits>

#include <nlohmann/json.hpp>

#include "engine/core/JsonReader.h"
#include "game/core/MConstants.h"
#include "game/core/PlayerCar.h"

namespace game {

namespace {

namespace jr = engine::jsonreader;
using jr::Json;

/// The highest a performance rating may start at. The garage's bars fill at 50 to 220 and show a
/// full bar beyond; a thousand leaves room for any tuning while refusing absurd values.
constexpr double kHighestRating = 1000.0;

/// Gold or cash a new player holds: none owed, at most what the profile's Int32 holds.
std::int32_t balance(const Json& object, const std::string& path, const char* key) {
    // The path handed on is built from the parent and the key, such as /profile/PlayerGold, so an
    // error points at the exact member. Zero is accepted.
    return jr::int32In(jr::member(object, path, key), path + "/" + key, 0,
                       std::numeric_limits<std::int32_t>::max());
}

/// A level number a mode can have, from `lowest` (0: from the start). Not the levels the files
/// hold today: a vehicle may unlock at a level still to come.
std::int32_t levelNumber(const Json& value, const std::string& path, std::int32_t lowest) {
    // MConstants::kMostLevels caps both the player's level and the vehicles' unlock levels, while
    // the caller picks the low end: 1 for CurrentPlayerLevel, 0 for UnlockLevel.
    return jr::int32In(value, path, lowest, MConstants::kMostLevels);
}

// Accepts only a number listed in MConstants::kGameModeNames. The loop returns at the first match;
// a value that matches nothing has by then passed every entry, so `known` holds the full list for
// the error text.
std::int32_t gameMode(const Json& value, const std::string& path) {
    const std::int32_t mode = jr::int32(value, path);
    std::string known;
    for (const auto& [member, name] : MConstants::kGameModeNames) {
        if (static_cast<std::int32_t>(member) == mode) {
            return mode;
        }
        // The separator goes before every entry but the first, giving text of the form "1 name, 2
        // name".
        known += (known.empty() ? "" : ", ") + std::to_string(static_cast<int>(member)) + " " +
                 std::string(name);
    }
    // No return follows, so this function relies on jr::fail never coming back. The checks in
    // parse lean on the same thing: the code after a failed check assumes the check held.
    jr::fail(path, "is " + std::to_string(mode) + ", no game mode (" + known + ")");
}

// Zero is a valid price, and the only upper limit is what an int32 holds. Used for unlock and
// upgrade prices alike.
std::int32_t price(const Json& object, const std::string& path, const char* key) {
    const std::int32_t v = jr::int32(jr::member(object, path, key), path + "/" + key);
    if (v < 0) {
        jr::fail(path + "/" + key, "a price cannot be negative");
    }
    return v;
}

// The range is checked on the JSON number before it is narrowed to float, so both 0 and
// kHighestRating itself pass and anything outside is refused first.
float rating(const Json& object, const std::string& path, const char* key) {
    const Json& value = jr::member(object, path, key);
    jr::numberIn(value, path + "/" + key, 0.0, kHighestRating);
    return jr::single(value, path + "/" + key, false);
}

// Position counts from 0 and IDs from 1, so entry 0 must have ID 1 and entry 4 must have ID 5.
// Since each ID is tied to its place, this also rules out gaps, duplicates and reordered entries.
void checkNumbering(std::int32_t id, std::size_t position, const std::string& path) {
    if (id != static_cast<std::int32_t>(position) + 1) {
        jr::fail(path + "/ID", "is " + std::to_string(id) + ", expected " +
                                   std::to_string(position + 1) +
                                   " (the game finds each by its position)");
    }
}

// Walks the document from top to bottom and stops at the first problem, as jr::fail does not
// return. A ProfileDefaults therefore comes back only when every check has passed, never half
// filled. Each object's keys are checked against its list before its values are read, so a new
// member must be added to that list as well as read below.
ProfileDefaults parse(const Json& doc) {
    ProfileDefaults d;
    jr::onlyKeys(doc, "", {"profile", "promo"}, "member");
    const Json& profile = jr::member(doc, "", "profile");
    jr::onlyKeys(profile, "/profile",
                 {"PlayerGold", "PlayerCash", "CurrentPlayerLevel", "CurrentMode", "CarsList",
                  "envioronmentList"},
                 "member");
    d.PlayerGold = balance(profile, "/profile", "PlayerGold");
    d.PlayerCash = balance(profile, "/profile", "PlayerCash");
    // This member and CurrentMode may be left out, in which case the struct's initial value of 1
    // stays.
    if (profile.contains("CurrentPlayerLevel")) {
        d.CurrentPlayerLevel =
            levelNumber(profile["CurrentPlayerLevel"], "/profile/CurrentPlayerLevel", 1);
    }
    if (profile.contains("CurrentMode")) {
        d.CurrentMode = gameMode(profile["CurrentMode"], "/profile/CurrentMode");
    }

    const Json& cars = jr::member(profile, "/profile", "CarsList");
    // An empty list has to be refused here because the check after the loop calls front(), which
    // needs at least one element.
    if (!cars.is_array() || cars.empty()) {
        jr::fail("/profile/CarsList", "must be an array of at least one vehicle, not " +
                                          (cars.is_array() ? "an empty array" : jr::kindOf(cars)));
    }
    for (std::size_t i = 0; i < cars.size(); ++i) {
        const std::string path = "/profile/CarsList/" + std::to_string(i);
        const Json& c = cars[i];
        jr::onlyKeys(c, path,
                     {"ID", "UnlockPrice", "UnlockLevel", "UpgradePrice", "UpgradeLevel", "Speed",
                      "Acceleration", "Control", "N2O", "isLocked", "isFullyUpgraded"},
                     "member");
        CarDefaults car;
        car.ID = jr::int32(jr::member(c, path, "ID"), path + "/ID");
        // Checked before the other members, so a misplaced vehicle is reported by its ID and not
        // by some later value.
        checkNumbering(car.ID, i, path);
        car.UnlockPrice = price(c, path, "UnlockPrice");
        car.UnlockLevel = levelNumber(jr::member(c, path, "UnlockLevel"), path + "/UnlockLevel", 0);
        car.UpgradePrice = price(c, path, "UpgradePrice");
        // Both ends are allowed: 0 is a vehicle without upgrades, kFullUpgradeLevel one that has
        // them all.
        car.UpgradeLevel = jr::int32In(jr::member(c, path, "UpgradeLevel"), path + "/UpgradeLevel",
                                       0, kFullUpgradeLevel);
        car.Speed = rating(c, path, "Speed");
        car.Acceleration = rating(c, path, "Acceleration");
        car.Control = rating(c, path, "Control");
        car.N2O = rating(c, path, "N2O");
        car.isLocked = jr::flag(jr::member(c, path, "isLocked"), path + "/isLocked");
        car.isFullyUpgraded =
            jr::flag(jr::member(c, path, "isFullyUpgraded"), path + "/isFullyUpgraded");
        d.CarsList.push_back(car);
    }
    if (d.CarsList.front().isLocked) {
        jr::fail("/profile/CarsList/0/isLocked",
                 "the first vehicle must be unlocked: a new "
                 "player drives it");
    }

    const Json& environments = jr::member(profile, "/profile", "envioronmentList");
    // The count must be exactly 5, neither fewer nor more, which also guarantees an element for
    // the front() call below. A wrong count and a wrong JSON type give different error texts.
    if (!environments.is_array() || environments.size() != 5) {
        jr::fail("/profile/envioronmentList",
                 "must be an array of 5 environments, one per environment scene, not " +
                     (environments.is_array() ? std::to_string(environments.size()) + " entries"
                                              : jr::kindOf(environments)));
    }
    for (std::size_t i = 0; i < environments.size(); ++i) {
        const std::string path = "/profile/envioronmentList/" + std::to_string(i);
        const Json& e = environments[i];
        jr::onlyKeys(e, path, {"ID", "UnlockPrice", "isLocked"}, "member");
        EnvironmentDefaults env;
        env.ID = jr::int32(jr::member(e, path, "ID"), path + "/ID");
        checkNumbering(env.ID, i, path);
        env.UnlockPrice = price(e, path, "UnlockPrice");
        env.isLocked = jr::flag(jr::member(e, path, "isLocked"), path + "/isLocked");
        d.envioronmentList.push_back(env);
    }
    if (d.envioronmentList.front().isLocked) {
        jr::fail("/profile/envioronmentList/0/isLocked", "the first environment must be unlocked");
    }

    const Json& promo = jr::member(doc, "", "promo");
    jr::onlyKeys(promo, "/promo", {"PromoListList"}, "member");
    const Json& promos =
        jr::array(jr::member(promo, "/promo", "PromoListList"), "/promo/PromoListList");
    // An empty promo list is accepted and simply leaves PromoListList empty. Unlike vehicles and
    // environments, promos are not tied to their position: their ids may come in any order.
    for (std::size_t i = 0; i < promos.size(); ++i) {
        const std::string path = "/promo/PromoListList/" + std::to_string(i);
        const Json& p = promos[i];
        jr::onlyKeys(p, path, {"Id", "gameLink", "isPromoClicked"}, "member");
        PromoDefaults entry;
        entry.Id = jr::int32(jr::member(p, path, "Id"), path + "/Id");
        // Id 1 stands for image 0, so an Id of 0 would ask for image -1.
        if (entry.Id < 1) {
            jr::fail(path + "/Id", "promo ids start at 1 (the panel shows image Id - 1)");
        }
        entry.gameLink = jr::text(jr::member(p, path, "gameLink"), path + "/gameLink");
        entry.isPromoClicked =
            jr::flag(jr::member(p, path, "isPromoClicked"), path + "/isPromoClicked");
        d.PromoListList.push_back(entry);
    }
    return d;
}

}  // namespace

// The lambda stores the defaults only after parse has returned. When a check fails, `defaults`
// stays empty, the result tests false and `error` holds the message.
DefaultsLoad parseProfileDefaults(std::string_view json, std::string_view fileName) {
    DefaultsLoad result;
    result.error = jr::readDocument(json, fileName,
                                    [&result](const Json& doc) { result.defaults = parse(doc); });
    return result;
}

// A file that cannot be read leaves its reason in result.error and falls through to the final
// return with no defaults. Otherwise the text goes through the same checks as
// parseProfileDefaults, and the full file path becomes the name shown in errors.
DefaultsLoad loadProfileDefaults(const std::filesystem::path& file) {
    DefaultsLoad result;
    if (const std::optional<std::string> text =
            jr::readFile(file, engine::fileLimits::kDataFile, result.error)) {
        return parseProfileDefaults(*text, file.string());
    }
    return result;
}

}  // namespace game
