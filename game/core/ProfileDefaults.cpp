// game/core/ProfileDefaults.cpp
#include "game/core/ProfileDefaults.h"

#include <cmath>
#include <fstream>
#include <iterator>

#include <nlohmann/json.hpp>

#include "game/core/JsonChecks.h"

namespace game {

namespace {

using nlohmann::ordered_json;
namespace jc = jsonchecks;

std::int32_t price(const ordered_json& object, const std::string& path, const char* key) {
    const std::int32_t v = jc::int32(jc::member(object, path, key), path + "/" + key);
    if (v < 0) {
        jc::fail(path + "/" + key, "a price cannot be negative");
    }
    return v;
}

float rating(const ordered_json& object, const std::string& path, const char* key) {
    const float v = jc::single(jc::member(object, path, key), path + "/" + key, false);
    if (!std::isfinite(v) || v < 0.0f) {
        jc::fail(path + "/" + key, "a rating must be a finite number, not negative");
    }
    return v;
}

void checkNumbering(std::int32_t id, std::size_t position, const std::string& path) {
    if (id != static_cast<std::int32_t>(position) + 1) {
        jc::fail(path + "/ID", "is " + std::to_string(id) + ", expected " +
                                   std::to_string(position + 1) +
                                   " (the game finds each by its position)");
    }
}

ProfileDefaults parse(const ordered_json& doc) {
    ProfileDefaults d;
    jc::onlyKeys(doc, "", {"profile", "promo"});
    const ordered_json& profile = jc::member(doc, "", "profile");
    jc::onlyKeys(profile, "/profile",
                 {"PlayerGold", "PlayerCash", "CurrentPlayerLevel", "CurrentMode", "CarsList",
                  "envioronmentList"});
    d.PlayerGold = jc::int32(jc::member(profile, "/profile", "PlayerGold"), "/profile/PlayerGold");
    d.PlayerCash = jc::int32(jc::member(profile, "/profile", "PlayerCash"), "/profile/PlayerCash");
    if (profile.contains("CurrentPlayerLevel")) {
        d.CurrentPlayerLevel =
            jc::int32(profile["CurrentPlayerLevel"], "/profile/CurrentPlayerLevel");
    }
    if (profile.contains("CurrentMode")) {
        d.CurrentMode = jc::int32(profile["CurrentMode"], "/profile/CurrentMode");
    }

    const ordered_json& cars = jc::member(profile, "/profile", "CarsList");
    if (!cars.is_array() || cars.empty()) {
        jc::fail("/profile/CarsList", "expected an array of at least one vehicle, found " +
                                          (cars.is_array() ? "an empty array" : jc::kindOf(cars)));
    }
    for (std::size_t i = 0; i < cars.size(); ++i) {
        const std::string path = "/profile/CarsList/" + std::to_string(i);
        const ordered_json& c = cars[i];
        jc::onlyKeys(c, path,
                     {"ID", "UnlockPrice", "UnlockLevel", "UpgradePrice", "UpgradeLevel", "Speed",
                      "Acceleration", "Control", "N2O", "isLocked", "isFullyUpgraded"});
        CarDefaults car;
        car.ID = jc::int32(jc::member(c, path, "ID"), path + "/ID");
        checkNumbering(car.ID, i, path);
        car.UnlockPrice = price(c, path, "UnlockPrice");
        car.UnlockLevel = jc::int32(jc::member(c, path, "UnlockLevel"), path + "/UnlockLevel");
        car.UpgradePrice = price(c, path, "UpgradePrice");
        car.UpgradeLevel = jc::int32(jc::member(c, path, "UpgradeLevel"), path + "/UpgradeLevel");
        car.Speed = rating(c, path, "Speed");
        car.Acceleration = rating(c, path, "Acceleration");
        car.Control = rating(c, path, "Control");
        car.N2O = rating(c, path, "N2O");
        car.isLocked = jc::boolean(jc::member(c, path, "isLocked"), path + "/isLocked");
        car.isFullyUpgraded =
            jc::boolean(jc::member(c, path, "isFullyUpgraded"), path + "/isFullyUpgraded");
        d.CarsList.push_back(car);
    }
    if (d.CarsList.front().isLocked) {
        jc::fail("/profile/CarsList/0/isLocked",
                 "the first vehicle must be unlocked: a new "
                 "player drives it");
    }

    const ordered_json& environments = jc::member(profile, "/profile", "envioronmentList");
    if (!environments.is_array() || environments.size() != 5) {
        jc::fail("/profile/envioronmentList",
                 "expected an array of 5 environments, one per environment scene, found " +
                     (environments.is_array() ? std::to_string(environments.size()) + " entries"
                                              : jc::kindOf(environments)));
    }
    for (std::size_t i = 0; i < environments.size(); ++i) {
        const std::string path = "/profile/envioronmentList/" + std::to_string(i);
        const ordered_json& e = environments[i];
        jc::onlyKeys(e, path, {"ID", "UnlockPrice", "isLocked"});
        EnvironmentDefaults env;
        env.ID = jc::int32(jc::member(e, path, "ID"), path + "/ID");
        checkNumbering(env.ID, i, path);
        env.UnlockPrice = price(e, path, "UnlockPrice");
        env.isLocked = jc::boolean(jc::member(e, path, "isLocked"), path + "/isLocked");
        d.envioronmentList.push_back(env);
    }
    if (d.envioronmentList.front().isLocked) {
        jc::fail("/profile/envioronmentList/0/isLocked", "the first environment must be unlocked");
    }

    const ordered_json& promo = jc::member(doc, "", "promo");
    jc::onlyKeys(promo, "/promo", {"PromoListList"});
    const ordered_json& promos = jc::member(promo, "/promo", "PromoListList");
    if (!promos.is_array()) {
        jc::fail("/promo/PromoListList", "expected an array, found " + jc::kindOf(promos));
    }
    for (std::size_t i = 0; i < promos.size(); ++i) {
        const std::string path = "/promo/PromoListList/" + std::to_string(i);
        const ordered_json& p = promos[i];
        jc::onlyKeys(p, path, {"Id", "gameLink", "isPromoClicked"});
        PromoDefaults entry;
        entry.Id = jc::int32(jc::member(p, path, "Id"), path + "/Id");
        if (entry.Id < 1) {
            jc::fail(path + "/Id", "promo ids start at 1 (the panel shows image Id - 1)");
        }
        entry.gameLink = jc::string(jc::member(p, path, "gameLink"), path + "/gameLink");
        entry.isPromoClicked =
            jc::boolean(jc::member(p, path, "isPromoClicked"), path + "/isPromoClicked");
        d.PromoListList.push_back(entry);
    }
    return d;
}

}  // namespace

DefaultsLoad parseProfileDefaults(std::string_view json, std::string_view fileName) {
    DefaultsLoad result;
    const std::string name(fileName);
    ordered_json doc;
    try {
        doc = ordered_json::parse(json);
    } catch (const nlohmann::json::parse_error& e) {
        result.error =
            name + ": not valid JSON at byte " + std::to_string(e.byte) + ": " + e.what();
        return result;
    }
    try {
        result.defaults = parse(doc);
    } catch (const jc::JsonProblem& p) {
        result.error = name + ": " + p.describe();
    }
    return result;
}

DefaultsLoad loadProfileDefaults(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        return {std::nullopt, file.string() + ": cannot be opened"};
    }
    const std::string text{std::istreambuf_iterator<char>(in), {}};
    return parseProfileDefaults(text, file.string());
}

}  // namespace game
