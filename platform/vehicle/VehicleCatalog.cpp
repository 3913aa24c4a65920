// platform/vehicle/VehicleCatalog.cpp
#include "platform/vehicle/VehicleCatalog.h"

#include <algorithm>
#include <cctype>
#include <initializer_list>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/core/JsonReader.h"
#include "engine/core/Log.h"

namespace platform {

namespace {

namespace jr = engine::jsonreader;
using jr::fail;
using jr::Json;
using jr::member;

// Reads a JSON list of vehicles into checked data and looks up vehicles and engine torque in it.
// Loading a file passes its text on to parsing, which reads the vehicles one at a time through
// small helpers that fetch a value, check it and name its JSON path in any fault. A fault ends the
// whole parse, so the caller gets either a full catalog or a logged error. The checks on the
// torque curve matter later, because the torque lookup relies on its points rising in rpm.
const Json& array(const Json& object, const std::string& path, const char* key) {
    return jr::array(member(object, path, key), path + "/" + key);
}

// Takes a value already in hand, such as an element of an array; the overload below first fetches
// one by key.
float number(const Json& v, const std::string& path, float lo, float hi) {
    return static_cast<float>(jr::numberIn(v, path, lo, hi));
}

float number(const Json& object, const std::string& path, const char* key, float lo, float hi) {
    return number(member(object, path, key), path + "/" + key, lo, hi);
}

// An empty string is refused like a missing one, so an id or display name has at least one
// character.
std::string text(const Json& object, const std::string& path, const char* key) {
    const Json& v = member(object, path, key);
    if (!v.is_string() || v.get<std::string>().empty()) {
        fail(path + "/" + key, "must be a non-empty string");
    }
    return v.get<std::string>();
}

// Gives channels from 0 to 1 by plain division, with no gamma conversion: "#FF8000" becomes 1, 128
// / 255 = 0.502 and 0.
glm::vec3 colour(const Json& object, const std::string& path, const char* key) {
    const std::string hex = text(object, path, key);
    // Checked in full before std::stoi sees it, since that would accept a sign or leading space
    // and throw its own exception on text without digits. The cast matters because std::isxdigit
    // is undefined for negative chars.
    const bool ok =
        hex.size() == 7 && hex[0] == '#' && std::all_of(hex.begin() + 1, hex.end(), [](char c) {
            return std::isxdigit(static_cast<unsigned char>(c));
        });
    if (!ok) {
        fail(path + "/" + key, "must be a colour \"#RRGGBB\", not \"" + hex + "\"");
    }
    // The two digits of channel i start at 1 + 2 * i, past the '#': green, i = 1, takes characters
    // 3 and 4.
    const auto channel = [&hex](int i) {
        return static_cast<float>(std::stoi(hex.substr(1 + 2 * i, 2), nullptr, 16)) / 255.0f;
    };
    return {channel(0), channel(1), channel(2)};
}

/// The object at `key`, holding no member but `keys`: a misspelt setting is refused, not ignored.
const Json& section(const Json& object, const std::string& path, const char* key,
                    std::initializer_list<std::string_view> keys) {
    // A reference into the parsed document, so it must not outlive it.
    const Json& value = member(object, path, key);
    jr::onlyKeys(value, path + "/" + key, keys);
    return value;
}

// Fields are read in an order that later limits depend on: body size before cabin and wheels,
// idleRpm before maxRpm, lock before highSpeedLock. Moving a read above the one that bounds it
// would check it against a default.
VehicleData readVehicle(const Json& v, const std::string& at) {
    jr::onlyKeys(
        v, at,
        {"id", "displayName", "body", "cabin", "wheels", "mass", "centreOfMassHeight", "engine",
         "drive", "gearbox", "brakes", "grip", "steering", "suspension", "colours"});
    VehicleData s;
    s.id = text(v, at, "id");
    s.displayName = text(v, at, "displayName");

    const std::string bodyAt = at + "/body";
    const Json& body = section(v, at, "body", {"length", "width", "height", "groundClearance"});
    s.body.length = number(body, bodyAt, "length", 1.0f, 20.0f);
    s.body.width = number(body, bodyAt, "width", 0.5f, 4.0f);
    s.body.height = number(body, bodyAt, "height", 0.2f, 4.0f);
    s.body.groundClearance = number(body, bodyAt, "groundClearance", 0.02f, 1.0f);

    const std::string cabinAt = at + "/cabin";
    const Json& cabin = section(v, at, "cabin", {"length", "height", "offset", "topTaper"});
    s.cabin.length = number(cabin, cabinAt, "length", 0.3f, s.body.length);
    s.cabin.height = number(cabin, cabinAt, "height", 0.1f, 3.0f);
    // How far the cabin can shift before it overhangs the body: a 4.5 m body with a 2.5 m cabin
    // leaves 1 m either way. It is not negative, as the cabin was held to the body's length above;
    // a cabin of equal length allows only 0.
    const float room = (s.body.length - s.cabin.length) / 2.0f;
    s.cabin.offset = number(cabin, cabinAt, "offset", -room, room);
    s.cabin.topTaper = number(cabin, cabinAt, "topTaper", 0.05f, 1.0f);

    const std::string wheelsAt = at + "/wheels";
    const Json& wheels =
        section(v, at, "wheels", {"wheelbase", "track", "radius", "width", "mass"});
    // The axles may not stand further apart than the body is long, nor the wheels of an axle
    // further apart than it is wide.
    s.wheels.wheelbase = number(wheels, wheelsAt, "wheelbase", 1.0f, s.body.length);
    s.wheels.track = number(wheels, wheelsAt, "track", 0.5f, s.body.width);
    s.wheels.radius = number(wheels, wheelsAt, "radius", 0.1f, 1.0f);
    s.wheels.width = number(wheels, wheelsAt, "width", 0.05f, 1.0f);
    s.wheels.mass = number(wheels, wheelsAt, "mass", 1.0f, 200.0f);

    s.mass = number(v, at, "mass", 100.0f, 20000.0f);
    s.centreOfMassHeight = number(v, at, "centreOfMassHeight", 0.05f, 3.0f);

    const std::string engineAt = at + "/engine";
    const Json& engine = section(v, at, "engine", {"idleRpm", "maxRpm", "torqueCurve"});
    s.engine.idleRpm = number(engine, engineAt, "idleRpm", 100.0f, 5000.0f);
    // Keeps at least 500 rpm between idle and the limit: idling at 800 needs a maxRpm of 1300 or
    // more.
    s.engine.maxRpm = number(engine, engineAt, "maxRpm", s.engine.idleRpm + 500.0f, 20000.0f);
    const Json& curve = array(engine, engineAt, "torqueCurve");
    if (curve.size() < 2) {
        fail(engineAt + "/torqueCurve", "needs at least two points");
    }
    for (std::size_t i = 0; i < curve.size(); ++i) {
        const std::string pointAt = engineAt + "/torqueCurve/" + std::to_string(i);
        if (!curve[i].is_array() || curve[i].size() != 2) {
            fail(pointAt, "must be a pair [rpm, torque in N·m]");
        }
        const float rpm = number(curve[i][0], pointAt + "/0", 0.0f, 20000.0f);
        const float torque = number(curve[i][1], pointAt + "/1", 0.0f, 20000.0f);
        // Strictly rising, because torqueAt divides by the rpm difference of neighbouring points
        // and two equal ones would make that zero. The first point has no neighbour yet, hence the
        // test for an empty curve.
        if (!s.engine.torqueCurve.empty() && rpm <= s.engine.torqueCurve.back().rpm) {
            fail(pointAt + "/0", "rpm must rise along the curve");
        }
        s.engine.torqueCurve.push_back({rpm, torque});
    }
    // A curve from 1000 rpm with an idle of 800 is refused. front() is valid here because at least
    // two points were read. The far end is not tied to maxRpm; torqueAt holds the last torque
    // beyond it.
    if (s.engine.torqueCurve.front().rpm > s.engine.idleRpm) {
        fail(engineAt + "/torqueCurve/0/0", "the curve must start at or below idleRpm");
    }
    // Single points may have zero torque, for instance at the end of the curve, but not all of
    // them.
    if (s.engine.peakTorque() <= 0.0f) {
        fail(engineAt + "/torqueCurve", "gives no torque anywhere");
    }

    const std::string driveAt = at + "/drive";
    // Compared letter for letter, so "awd" is refused.
    const std::string drive = text(v, at, "drive");
    if (drive == "FWD") {
        s.drive = DriveType::FWD;
    } else if (drive == "RWD") {
        s.drive = DriveType::RWD;
    } else if (drive == "AWD") {
        s.drive = DriveType::AWD;
    } else {
        fail(driveAt, "must be \"FWD\", \"RWD\" or \"AWD\", not \"" + drive + "\"");
    }

    const std::string gearboxAt = at + "/gearbox";
    const Json& gearbox = section(v, at, "gearbox", {"ratios", "reverse", "finalDrive"});
    const Json& ratios = array(gearbox, gearboxAt, "ratios");
    if (ratios.empty()) {
        fail(gearboxAt + "/ratios", "needs at least one forward gear");
    }
    for (std::size_t i = 0; i < ratios.size(); ++i) {
        const std::string ratioAt = gearboxAt + "/ratios/" + std::to_string(i);
        const float r = number(ratios[i], ratioAt, 0.2f, 10.0f);
        // Strictly falling: 3.5, 2.1, 1.4 passes, while 3.5, 3.5 fails at the second gear. The
        // first gear has nothing to be compared with.
        if (!s.gearbox.ratios.empty() && r >= s.gearbox.ratios.back()) {
            fail(ratioAt, "ratios must fall from first gear up");
        }
        s.gearbox.ratios.push_back(r);
    }
    // Written as a positive number like the forward ratios; a minus sign is out of range.
    s.gearbox.reverse = number(gearbox, gearboxAt, "reverse", 0.2f, 10.0f);
    s.gearbox.finalDrive = number(gearbox, gearboxAt, "finalDrive", 1.0f, 10.0f);

    const std::string brakesAt = at + "/brakes";
    const Json& brakes = section(v, at, "brakes", {"torque", "handbrakeTorque"});
    s.brakes.torque = number(brakes, brakesAt, "torque", 10.0f, 100000.0f);
    s.brakes.handbrakeTorque = number(brakes, brakesAt, "handbrakeTorque", 10.0f, 100000.0f);

    s.grip = number(v, at, "grip", 0.1f, 3.0f);

    const std::string steeringAt = at + "/steering";
    const Json& steering = section(v, at, "steering", {"lock", "highSpeedLock", "highSpeedAt"});
    s.steering.lock = number(steering, steeringAt, "lock", 5.0f, 60.0f);
    // The lock at speed may equal the normal lock but not exceed it: with a lock of 35, 40 is
    // refused.
    s.steering.highSpeedLock = number(steering, steeringAt, "highSpeedLock", 1.0f, s.steering.lock);
    s.steering.highSpeedAt = number(steering, steeringAt, "highSpeedAt", 10.0f, 400.0f);

    const std::string suspensionAt = at + "/suspension";
    const Json& suspension =
        section(v, at, "suspension", {"distance", "spring", "damper", "targetPosition"});
    s.suspension.distance = number(suspension, suspensionAt, "distance", 0.02f, 1.0f);
    s.suspension.spring = number(suspension, suspensionAt, "spring", 1000.0f, 1000000.0f);
    s.suspension.damper = number(suspension, suspensionAt, "damper", 0.0f, 100000.0f);
    s.suspension.targetPosition = number(suspension, suspensionAt, "targetPosition", 0.0f, 1.0f);

    const std::string coloursAt = at + "/colours";
    const Json& colours = section(v, at, "colours", {"body", "cabin", "trim"});
    s.colours.body = colour(colours, coloursAt, "body");
    s.colours.cabin = colour(colours, coloursAt, "cabin");
    s.colours.trim = colour(colours, coloursAt, "trim");
    return s;
}

// The shared way out for failures, so that each is logged once. The text is logged before it is
// moved into the result.
VehicleCatalogLoad failed(std::string error) {
    engine::Log::error(error);
    return {std::nullopt, std::move(error)};
}

}  // namespace

// Linear between neighbouring points and flat outside them: below the first point its torque
// holds, above the last one that one's does. An empty curve gives 0. The points must rise in rpm,
// as readVehicle ensures.
float VehicleData::Engine::torqueAt(float rpm) const {
    if (torqueCurve.empty()) {
        return 0.0f;
    }
    if (rpm <= torqueCurve.front().rpm) {
        return torqueCurve.front().torque;
    }
    for (std::size_t i = 1; i < torqueCurve.size(); ++i) {
        const TorquePoint& a = torqueCurve[i - 1];
        const TorquePoint& b = torqueCurve[i];
        if (rpm <= b.rpm) {
            // Between (1000, 100) and (3000, 200), 2000 rpm gives 100 + 100 * 1000 / 2000 = 150.
            // Here rpm is above a.rpm, since earlier points have been ruled out.
            return a.torque + (b.torque - a.torque) * (rpm - a.rpm) / (b.rpm - a.rpm);
        }
    }
    return torqueCurve.back().torque;
}

// Looking at the points is enough, because straight lines between them cannot rise above their
// ends. An empty curve gives 0.
float VehicleData::Engine::peakTorque() const {
    float peak = 0.0f;
    for (const TorquePoint& p : torqueCurve) {
        peak = std::max(peak, p.torque);
    }
    return peak;
}

// A failed read is logged here; a failed parse has already been logged by parse, so its result is
// returned as it is.
VehicleCatalogLoad VehicleCatalog::load(const std::filesystem::path& file) {
    std::string error;
    if (const std::optional<std::string> text =
            jr::readFile(file, engine::fileLimits::kDataFile, error)) {
        return parse(*text, file.string());
    }
    return failed(std::move(error));
}

VehicleCatalogLoad VehicleCatalog::parse(std::string_view json, std::string_view fileName) {
    VehicleCatalog catalog;
    // The callback fills the catalog as it goes, and a fault inside it comes back as text. What
    // was read up to then is dropped with the local catalog.
    std::string error = jr::readDocument(json, fileName, [&catalog](const Json& doc) {
        jr::onlyKeys(doc, "", {"vehicles"});
        const Json& list = array(doc, "", "vehicles");
        if (list.empty()) {
            fail("/vehicles", "lists no vehicle");
        }
        for (std::size_t i = 0; i < list.size(); ++i) {
            const std::string at = "/vehicles/" + std::to_string(i);
            VehicleData vehicleData = readVehicle(list[i], at);
            // Searches the vehicles added so far, so it must run before the push below or a
            // vehicle would clash with itself. The fault is reported at the later of the two.
            if (catalog.find(vehicleData.id)) {
                fail(at + "/id", "\"" + vehicleData.id + "\" is used by an earlier vehicle");
            }
            catalog.m_vehicles.push_back(std::move(vehicleData));
        }
    });
    if (!error.empty()) {
        return failed(std::move(error));
    }
    return {std::move(catalog), {}};
}

// An exact, case-sensitive search. The result points into the catalog's own list, so it must not
// be kept longer than the catalog; an unknown id gives nullptr.
const VehicleData* VehicleCatalog::find(std::string_view id) const {
    for (const VehicleData& v : m_vehicles) {
        if (v.id == id) {
            return &v;
        }
    }
    return nullptr;
}

}  // namespace platform
