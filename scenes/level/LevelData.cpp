// scenes/level/LevelData.cpp
// [SECTION] Values
// [SECTION] Environment
// [SECTION] Level content
// [SECTION] Computer cars
// [SECTION] Links between a level's objects
// [SECTION] Document
#include "scenes/level/LevelData.h"

#include <cmath>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/JsonReader.h"
#include "engine/core/Log.h"
#include "engine/system/Application.h"

namespace scenes {

namespace {

using engine::jsonreader::choice;
using engine::jsonreader::fail;
using engine::jsonreader::flag;
using engine::jsonreader::Json;
using engine::jsonreader::member;
using engine::jsonreader::number;
using engine::jsonreader::numberIn;
using engine::jsonreader::numberText;
using engine::jsonreader::onlyKeys;
using engine::jsonreader::optionalMember;
using engine::jsonreader::positiveUpTo;
using engine::jsonreader::text;
using engine::jsonreader::vec2In;
using engine::jsonreader::vec3In;
using engine::jsonreader::wholeNumberIn;
using game::MConstants;

// A choice lists its names in the order of its enum, so the position read is the value.

// [SECTION] Values

constexpr double kLargestSize = 2.0 * kWorldBound;  ///< m: a size or distance spans the world
constexpr double kLongestTime = 86400.0;            ///< s: a time limit or wait lasts a day at most
constexpr double kHeaviest = 100000.0;              ///< kg: 100 t, far beyond what a car pushes
constexpr double kBrightestSun = 100.0;             ///< times the light of a sun of intensity 1
/// A computer car's speed unit (m/s times 3): 1000 is over 300 m/s, beyond any car.
constexpr double kFastestCarSpeed = 1000.0;

/// A size, width or distance: more than 0 m, no more than the world spans.
float size(const Json& v, const std::string& path) {
    return static_cast<float>(positiveUpTo(v, path, kLargestSize, "m"));
}

/// A time limit or a crossing: more than 0 s, a day at most.
float duration(const Json& v, const std::string& path) {
    return static_cast<float>(positiveUpTo(v, path, kLongestTime, "s"));
}

// Accepts a full turn either way and keeps the number as written: -90 and 270 are both valid and
// are not folded into one range here.
float heading(const Json& v, const std::string& path) {
    return static_cast<float>(numberIn(v, path, -360.0, 360.0, "degrees"));
}

// The limits are 32-bit themselves, so a value that passed the range check fits the cast.
std::int32_t wholeNumber(const Json& v, const std::string& path, std::int32_t min,
                         std::int32_t max) {
    return static_cast<std::int32_t>(wholeNumberIn(v, path, min, max));
}

/// A point of the world, within kWorldBound of its origin each way.
glm::vec3 point(const Json& v, const std::string& path) {
    return vec3In(v, path, "[x, y, z]", -kWorldBound, kWorldBound, "m");
}
// The second number is the world's z but lands in the vec2's y, so callers read `.y` for the
// depth. Bays and car lifts also use this to read their width and length, and narrow the wide
// world bounds afterwards.
glm::vec2 groundPoint(const Json& v, const std::string& path) {
    return vec2In(v, path, "[x, z]", -kWorldBound, kWorldBound, "m");
}

// Reads the triple first, then runs each component through size() for its range check alone; the
// returned values are dropped. A bad height is thus reported at ".../1" and not at the whole
// array.
glm::vec3 positiveSize(const Json& v, const std::string& path) {
    const glm::vec3 s = engine::jsonreader::vec3(v, path, "[x, y, z]");
    for (int i = 0; i < 3; ++i) {
        size(v[i], path + "/" + std::to_string(i));
    }
    return s;
}

/// "#RRGGBB", sRGB.
glm::vec3 colour(const Json& v, const std::string& path) {
    // Turns each pair of hex digits into a channel from 0 to 1, so "#FF8000" gives about (1.0,
    // 0.502, 0.0). The channels stay sRGB; nothing here converts them to linear light.
    const std::string s = text(v, path);
    auto hex = [](char c) -> int {
        if (c >= '0' && c <= '9') {
            return c - '0';
        }
        if (c >= 'a' && c <= 'f') {
            return c - 'a' + 10;
        }
        if (c >= 'A' && c <= 'F') {
            return c - 'A' + 10;
        }
        return -1;
    };
    // The length test has to come first: the loop below indexes up to s[6], and it does not run at
    // all when this is false.
    bool ok = s.size() == 7 && s[0] == '#';
    glm::vec3 out(0.0f);
    for (int i = 0; ok && i < 3; ++i) {
        const int hi = hex(s[1 + 2 * i]);
        const int lo = hex(s[2 + 2 * i]);
        ok = hi >= 0 && lo >= 0;
        // After a bad digit this holds a meaningless number, but `ok` is already false then, so
        // the loop ends and fail is reached before `out` could be returned.
        out[i] = static_cast<float>(hi * 16 + lo) / 255.0f;
    }
    if (!ok) {
        fail(path, "must be a colour \"#RRGGBB\", not \"" + s + "\"");
    }
    return out;
}

/// The array at `key` of `object`, each element read by `readOne(element, path)`; absent: none.
template <class T, class Read>
std::vector<T> list(const Json& object, const std::string& path, const char* key, Read readOne) {
    // An absent key and an empty array both give an empty vector. A caller that has to tell them
    // apart, as document() does for "levels", must ask optionalMember itself.
    std::vector<T> out;
    const Json* v = optionalMember(object, key);
    if (!v) {
        return out;
    }
    const std::string at = path + "/" + key;
    const Json& items = engine::jsonreader::array(*v, at);
    // Elements keep their file order, so the index in a vector is also the index in the file. The
    // later link checks build their message paths on that.
    for (std::size_t i = 0; i < items.size(); ++i) {
        out.push_back(readOne(items[i], at + "/" + std::to_string(i)));
    }
    return out;
}

// Runs `apply` with the value and its full path when the key is there, and otherwise leaves the
// caller's field at its default. The call happens at once, so the lambdas may capture locals by
// reference.
template <class Apply>
void ifPresent(const Json& object, const std::string& path, const char* key, Apply apply) {
    if (const Json* v = optionalMember(object, key)) {
        apply(*v, path + "/" + key);
    }
}

// Reads the position, which is required, and the heading, which is not. It makes no check for
// unknown keys, because the objects it is given usually hold other keys as well; the callers list
// those themselves.
Pose pose(const Json& object, const std::string& path) {
    Pose p;
    p.position = point(member(object, path, "position"), path + "/position");
    ifPresent(object, path, "heading",
              [&](const Json& v, const std::string& at) { p.heading = heading(v, at); });
    return p;
}

// An empty string stands for "no id" or "no link" in Names::add and checkLinks. Refusing it here
// keeps an id written as "" from passing as one that was left out.
std::string identifier(const Json& v, const std::string& path) {
    std::string id = text(v, path);
    if (id.empty()) {
        fail(path, "must not be empty");
    }
    return id;
}

// [SECTION] Environment

LightingData lighting(const Json& j, const std::string& path) {
    // The readers name their accepted keys before they read. Without this a misspelt optional key
    // would go unnoticed and the default would be used in its place.
    onlyKeys(j, path,
             {"sunDirection", "sunColor", "sunIntensity", "skyTop", "skyHorizon", "ambientSky",
              "ambientGround", "fogColor", "fogStart", "fogEnd"});
    LightingData l;
    // Read like a point, so the length of the vector is free and it is not normalised here. The
    // sign of y decides: [0.3, -1, 0.2] passes, while a level sun such as [1, 0, 0] fails.
    ifPresent(j, path, "sunDirection", [&](const Json& v, const std::string& at) {
        l.sunDirection = point(v, at);
        if (l.sunDirection.y >= 0.0f) {
            fail(at, "must point down (a negative y), or the sun lights nothing from below");
        }
    });
    // Binds a key to its field; a colour that the file leaves out keeps the default of
    // LightingData.
    auto col = [&](const char* key, glm::vec3& out) {
        ifPresent(j, path, key, [&](const Json& v, const std::string& at) { out = colour(v, at); });
    };
    col("sunColor", l.sunColor);
    col("skyTop", l.skyTop);
    col("skyHorizon", l.skyHorizon);
    col("ambientSky", l.ambientSky);
    col("ambientGround", l.ambientGround);
    col("fogColor", l.fogColor);
    ifPresent(j, path, "sunIntensity", [&](const Json& v, const std::string& at) {
        l.sunIntensity = static_cast<float>(numberIn(v, at, 0.0, kBrightestSun));
    });
    ifPresent(j, path, "fogStart", [&](const Json& v, const std::string& at) {
        l.fogStart = static_cast<float>(numberIn(v, at, 0.0, kLargestSize, "m"));
    });
    // Must stay after the reading of fogStart, since the comparison needs the file's value and not
    // the default. Equal distances are refused too: a start of 50 needs an end above 50.
    ifPresent(j, path, "fogEnd", [&](const Json& v, const std::string& at) {
        l.fogEnd = size(v, at);
        if (l.fogEnd <= l.fogStart) {
            fail(at, "must lie beyond fogStart (" + numberText(l.fogStart) + " m)");
        }
    });
    return l;
}

WallData wall(const Json& j, const std::string& path) {
    onlyKeys(j, path, {"from", "to", "height", "thickness", "style", "color"});
    WallData w;
    w.from = groundPoint(member(j, path, "from"), path + "/from");
    w.to = groundPoint(member(j, path, "to"), path + "/to");
    // Anything shorter than a centimetre counts as no length, because two points that coincide
    // give the wall no direction to run in.
    if (glm::length(w.to - w.from) < 0.01f) {
        fail(path + "/to", "must lie away from \"from\": a wall needs a length");
    }
    // The style has to be known before the switch, and the switch has to run before the three
    // overrides below. Moving it under them would overwrite the file's height, thickness and
    // colour with those of the style.
    ifPresent(j, path, "style", [&](const Json& v, const std::string& at) {
        w.style = static_cast<WallStyle>(
            choice(v, at, "wall style", {"wall", "kerb", "fence", "hedge", "barrier"}));
    });
    // Each style brings its own proportions; the file may override them.
    switch (w.style) {
        case WallStyle::KERB:
            w.height = 0.18f;
            w.thickness = 0.3f;
            w.color = {0.74f, 0.74f, 0.72f};
            break;
        case WallStyle::FENCE:
            w.height = 1.6f;
            w.thickness = 0.12f;
            w.color = {0.55f, 0.58f, 0.6f};
            break;
        case WallStyle::HEDGE:
            w.height = 1.4f;
            w.thickness = 1.0f;
            w.color = {0.2f, 0.42f, 0.18f};
            break;
        case WallStyle::BARRIER:
            w.height = 0.9f;
            w.thickness = 0.5f;
            w.color = {0.86f, 0.86f, 0.84f};
            break;
        // A plain wall keeps the defaults of WallData, as does a wall with neither style nor
        // overrides if WALL is the default style.
        case WallStyle::WALL:
            break;
    }
    // Each override stands alone: a fence with "height": 2 is 2 m high, still 0.12 m thick and
    // still in the fence's own grey.
    ifPresent(j, path, "height",
              [&](const Json& v, const std::string& at) { w.height = size(v, at); });
    ifPresent(j, path, "thickness",
              [&](const Json& v, const std::string& at) { w.thickness = size(v, at); });
    ifPresent(j, path, "color",
              [&](const Json& v, const std::string& at) { w.color = colour(v, at); });
    return w;
}

RoadData road(const Json& j, const std::string& path) {
    onlyKeys(j, path, {"from", "to", "width", "centreLine"});
    RoadData r;
    r.from = groundPoint(member(j, path, "from"), path + "/from");
    r.to = groundPoint(member(j, path, "to"), path + "/to");
    // The same one-centimetre rule as for walls: the two ends must be apart for the road to have a
    // direction.
    if (glm::length(r.to - r.from) < 0.01f) {
        fail(path + "/to", "must lie away from \"from\": a road needs a length");
    }
    ifPresent(j, path, "width",
              [&](const Json& v, const std::string& at) { r.width = size(v, at); });
    ifPresent(j, path, "centreLine",
              [&](const Json& v, const std::string& at) { r.centreLine = flag(v, at); });
    return r;
}

DecorData decor(const Json& j, const std::string& path) {
    onlyKeys(j, path, {"kind", "position", "heading", "size", "color"});
    DecorData d;
    d.kind = static_cast<DecorKind>(choice(member(j, path, "kind"), path + "/kind", "decoration",
                                           {"tree", "lamp", "building", "bench", "planter"}));
    // The pose is read as a whole for its checks and then copied into the two separate fields that
    // DecorData has.
    const Pose p = pose(j, path);
    d.position = p.position;
    d.heading = p.heading;
    ifPresent(j, path, "size",
              [&](const Json& v, const std::string& at) { d.size = positiveSize(v, at); });
    // positiveSize refuses zeros, so a size of all zeros can only mean that the key was left out.
    // The other kinds of decoration may leave it out.
    if (d.kind == DecorKind::BUILDING && d.size == glm::vec3(0.0f)) {
        fail(path + "/size", "is missing: a building needs its size");
    }
    ifPresent(j, path, "color",
              [&](const Json& v, const std::string& at) { d.color = colour(v, at); });
    return d;
}

DashboardPropData dashboardProp(const Json& j, const std::string& path) {
    onlyKeys(j, path, {"kind", "color"});
    DashboardPropData p;
    // The cast relies on the names standing in the order of PropKind. A new prop has to be added
    // at the same place in the enum and in this list.
    p.kind = static_cast<PropKind>(
        choice(member(j, path, "kind"), path + "/kind", "dashboard prop",
               {"dice", "airFreshener", "bobbleHead", "flower", "cube", "compass"}));
    ifPresent(j, path, "color",
              [&](const Json& v, const std::string& at) { p.color = colour(v, at); });
    return p;
}

// Gathers the names from FloorKinds for each value below COUNT, so position and value agree
// without a second list to maintain. A new kind placed before COUNT is accepted here with no
// further change.
content::FloorKind floorKind(const Json& v, const std::string& path) {
    std::vector<std::string_view> names;
    for (int k = 0; k < static_cast<int>(content::FloorKind::COUNT); ++k) {
        names.push_back(content::FloorKinds::name(static_cast<content::FloorKind>(k)));
    }
    return static_cast<content::FloorKind>(choice(v, path, "floor", names));
}

EnvironmentData environment(const Json& j, const std::string& path) {
    onlyKeys(j, path,
             {"groundSize", "grassSize", "floorTextures", "floorTile", "lighting", "walls", "roads",
              "decor", "dashboardProps"});
    EnvironmentData e;
    // Both sides need at least 10 m, so the ground cannot shrink to a strip or a point.
    ifPresent(j, path, "groundSize", [&](const Json& v, const std::string& at) {
        e.groundSize = vec2In(v, at, "[x, z]", 10.0, kLargestSize, "m");
    });
    ifPresent(j, path, "grassSize",
              [&](const Json& v, const std::string& at) { e.grassSize = size(v, at); });
    e.floorTextures = list<content::FloorKind>(j, path, "floorTextures", floorKind);
    // This also catches a missing key, because list() returns an empty vector for it. The key is
    // therefore required although it is read as an optional one.
    if (e.floorTextures.size() < 6) {
        fail(path + "/floorTextures",
             "needs at least 6 floors (the first six levels use one each), not " +
                 std::to_string(e.floorTextures.size()));
    }
    ifPresent(j, path, "floorTile",
              [&](const Json& v, const std::string& at) { e.floorTile = size(v, at); });
    ifPresent(j, path, "lighting",
              [&](const Json& v, const std::string& at) { e.lighting = lighting(v, at); });
    e.walls = list<WallData>(j, path, "walls", wall);
    e.roads = list<RoadData>(j, path, "roads", road);
    e.decor = list<DecorData>(j, path, "decor", decor);
    e.dashboardProps = list<DashboardPropData>(j, path, "dashboardProps", dashboardProp);
    // As with the floors, an absent list arrives here empty and is refused with a count of 0.
    if (e.dashboardProps.size() < 6) {
        fail(path + "/dashboardProps",
             "needs at least 6 props (the first six levels use one each), not " +
                 std::to_string(e.dashboardProps.size()));
    }
    return e;
}

// [SECTION] Level content

CheckPointData checkPoint(const Json& j, const std::string& path) {
    onlyKeys(j, path,
             {"id", "position", "heading", "shape", "radius", "size", "nextPoint", "start",
              "finish", "target"});
    // Fills in a checkpoint from its own object alone. Whether "nextPoint" and "target" name
    // something that exists is left to checkLinks, since either may name an object that comes
    // later in the file.
    CheckPointData c;
    c.id = identifier(member(j, path, "id"), path + "/id");
    c.pose = pose(j, path);
    c.shape.kind = static_cast<ShapeKind>(
        choice(member(j, path, "shape"), path + "/shape", "shape", {"sphere", "box"}));
    // The measure of the chosen shape is required, and that of the other shape is refused instead
    // of ignored. A sphere with a "size" would otherwise load and the author of the level would
    // never learn that the number had no effect.
    if (c.shape.kind == ShapeKind::SPHERE) {
        if (optionalMember(j, "size")) {
            fail(path + "/size", "belongs to a box; a sphere takes \"radius\"");
        }
        c.shape.radius = size(member(j, path, "radius"), path + "/radius");
    } else {
        if (optionalMember(j, "radius")) {
            fail(path + "/radius", "belongs to a sphere; a box takes \"size\"");
        }
        c.shape.size = positiveSize(member(j, path, "size"), path + "/size");
    }
    ifPresent(j, path, "nextPoint",
              [&](const Json& v, const std::string& at) { c.nextPoint = identifier(v, at); });
    ifPresent(j, path, "start",
              [&](const Json& v, const std::string& at) { c.isStartPoint = flag(v, at); });
    ifPresent(j, path, "finish",
              [&](const Json& v, const std::string& at) { c.isFinishPoint = flag(v, at); });
    ifPresent(j, path, "target",
              [&](const Json& v, const std::string& at) { c.target = identifier(v, at); });
    // Both keys are fine alone; the test has to wait until both have been read.
    if (c.isFinishPoint && !c.nextPoint.empty()) {
        fail(path + "/nextPoint",
             "a finish point reveals no checkpoint: the finish activates its own effect");
    }
    return c;
}

HurdleModel hurdleModel(const Json& v, const std::string& path) {
    return static_cast<HurdleModel>(choice(
        v, path, "hurdle model", {"cone", "barrier", "block", "pole", "tyres", "car", "wall"}));
}

/// The settings a hurdle and a row of hurdles share.
void hurdleLook(const Json& j, const std::string& path, HurdleData& h) {
    // Leaves the position to the callers, since a single hurdle has a "position" and a row has
    // "from" and "to". The caller must set `h.modern` to its default before this call, because the
    // check at the end looks at the final flags.
    h.model = hurdleModel(member(j, path, "model"), path + "/model");
    ifPresent(j, path, "heading",
              [&](const Json& v, const std::string& at) { h.pose.heading = heading(v, at); });
    ifPresent(j, path, "size",
              [&](const Json& v, const std::string& at) { h.size = positiveSize(v, at); });
    ifPresent(j, path, "color",
              [&](const Json& v, const std::string& at) { h.color = colour(v, at); });
    ifPresent(j, path, "counting",
              [&](const Json& v, const std::string& at) { h.counting = flag(v, at); });
    ifPresent(j, path, "modern",
              [&](const Json& v, const std::string& at) { h.modern = flag(v, at); });
    // Tested after both keys so that the defaults count. In a MODERN file a hurdle starts out
    // modern, so "counting": false alone still passes; it fails once "modern": false is given as
    // well.
    if (!h.counting && !h.modern) {
        fail(path, "is neither counting nor modern: an obstacle without either is decoration");
    }
}

HurdleData hurdle(const Json& j, const std::string& path, bool modernByDefault) {
    onlyKeys(j, path,
             {"id", "model", "position", "heading", "size", "color", "counting", "modern"});
    HurdleData h;
    // Set before hurdleLook, so that a "modern" key in the file can replace it.
    h.modern = modernByDefault;
    ifPresent(j, path, "id",
              [&](const Json& v, const std::string& at) { h.id = identifier(v, at); });
    // Reads the position by itself instead of through pose(), because hurdleLook reads the heading
    // for single hurdles and rows alike.
    h.pose.position = point(member(j, path, "position"), path + "/position");
    hurdleLook(j, path, h);
    return h;
}

/// A row of equal hurdles from one point to another, both ends included.
std::vector<HurdleData> hurdleRow(const Json& j, const std::string& path, bool modernByDefault) {
    // Leaves out "id": the row becomes several hurdles, and one id shared between them would break
    // the rule that an id names one object.
    onlyKeys(j, path,
             {"model", "from", "to", "count", "heading", "size", "color", "counting", "modern"});
    HurdleData h;
    h.modern = modernByDefault;
    hurdleLook(j, path, h);
    const glm::vec3 from = point(member(j, path, "from"), path + "/from");
    const glm::vec3 to = point(member(j, path, "to"), path + "/to");
    // At least two, which keeps `count - 1` below from being zero; a row of one would divide 0 by
    // 0.
    const std::int32_t count = wholeNumber(member(j, path, "count"), path + "/count", 2, 200);
    std::vector<HurdleData> out;
    for (std::int32_t i = 0; i < count; ++i) {
        // The share of the way from the first end to the last. Five hurdles from x = 0 to x = 8
        // get 0, 0.25, 0.5, 0.75 and 1, and so stand at 0, 2, 4, 6 and 8.
        const float t = static_cast<float>(i) / static_cast<float>(count - 1);
        // One HurdleData is reused and just its position changes, so the copies share heading,
        // size, colour and flags.
        h.pose.position = from + (to - from) * t;
        out.push_back(h);
    }
    return out;
}

BayData bay(const Json& j, const std::string& path) {
    onlyKeys(j, path, {"id", "position", "heading", "size", "blink"});
    BayData b;
    b.id = identifier(member(j, path, "id"), path + "/id");
    b.pose = pose(j, path);
    ifPresent(j, path, "size", [&](const Json& v, const std::string& at) {
        // x is the width and y the length. The pair reader allows anything within the world's
        // bounds, even negative numbers, so the two tests below set the real limits.
        b.size = groundPoint(v, at);
        // The sensors sit 0.6 m either side of the centre line and near the far end: a bay
        // narrower or shorter than a small car cannot be parked in.
        if (b.size.x < 2.2f || b.size.x > 6.0f) {
            fail(at + "/0", "must be from 2.2 to 6 m wide, not " + numberText(b.size.x));
        }
        if (b.size.y < 4.5f || b.size.y > 12.0f) {
            fail(at + "/1", "must be from 4.5 to 12 m long, not " + numberText(b.size.y));
        }
    });
    ifPresent(j, path, "blink",
              [&](const Json& v, const std::string& at) { b.blink = flag(v, at); });
    return b;
}

RaceLineData raceLine(const Json& j, const std::string& path) {
    onlyKeys(j, path, {"id", "position", "heading", "width", "checkerDistance", "laps", "barrier"});
    RaceLineData r;
    r.id = identifier(member(j, path, "id"), path + "/id");
    r.pose = pose(j, path);
    ifPresent(j, path, "width",
              [&](const Json& v, const std::string& at) { r.width = size(v, at); });
    ifPresent(j, path, "checkerDistance",
              [&](const Json& v, const std::string& at) { r.checkerDistance = size(v, at); });
    // The lap count is a whole number and at least 1, so a race cannot ask for zero laps.
    ifPresent(j, path, "laps",
              [&](const Json& v, const std::string& at) { r.laps = wholeNumber(v, at, 1, 20); });
    ifPresent(j, path, "barrier",
              [&](const Json& v, const std::string& at) { r.barrier = flag(v, at); });
    return r;
}

CoinData coin(const Json& j, const std::string& path) {
    onlyKeys(j, path, {"position", "heading"});
    return CoinData{pose(j, path)};
}

/// A row of coins from one point to another, both ends included.
std::vector<CoinData> coinRow(const Json& j, const std::string& path) {
    onlyKeys(j, path, {"from", "to", "count"});
    const glm::vec3 from = point(member(j, path, "from"), path + "/from");
    const glm::vec3 to = point(member(j, path, "to"), path + "/to");
    // Two or more for the same reason as in a row of hurdles: the step divides by `count - 1`.
    // Four coins over 9 m therefore lie 3 m apart.
    const std::int32_t count = wholeNumber(member(j, path, "count"), path + "/count", 2, 100);
    std::vector<CoinData> out;
    for (std::int32_t i = 0; i < count; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(count - 1);
        // Coins of a row get a heading of 0 whatever the direction of the row; a coin that must be
        // turned has to be listed singly.
        out.push_back(CoinData{Pose{from + (to - from) * t, 0.0f}});
    }
    return out;
}

CrateData crate(const Json& j, const std::string& path) {
    onlyKeys(j, path, {"position", "heading", "size", "mass"});
    CrateData c;
    c.pose = pose(j, path);
    ifPresent(j, path, "size",
              [&](const Json& v, const std::string& at) { c.size = positiveSize(v, at); });
    // Zero is refused along with negative numbers, so a crate that comes from a file has a mass
    // above 0 kg.
    ifPresent(j, path, "mass", [&](const Json& v, const std::string& at) {
        c.mass = static_cast<float>(positiveUpTo(v, at, kHeaviest, "kg"));
    });
    return c;
}

CarLiftData carLift(const Json& j, const std::string& path) {
    onlyKeys(j, path, {"id", "position", "heading", "size", "tween"});
    CarLiftData l;
    l.id = identifier(member(j, path, "id"), path + "/id");
    l.pose = pose(j, path);
    ifPresent(j, path, "size", [&](const Json& v, const std::string& at) {
        l.size = groundPoint(v, at);
        // x is the width across and y the length along the lift. The test also rejects the
        // negative numbers that groundPoint lets through, and it is skipped when the file gives no
        // size.
        if (l.size.x < 2.5f || l.size.y < 5.0f) {
            fail(at, "must be at least 2.5 m across and 5 m along: the car must fit on it");
        }
    });
    // Unlike the readers here, this one reports a problem as text in its result and does not call
    // fail. The block below passes that text on, so a bad tween stops the load like other mistakes
    // do.
    const platform::TweenConfigRead tween =
        platform::readTweenConfig(member(j, path, "tween"), path + "/tween");
    if (!tween.config) {
        // The tween reader names its own path already: "<path>: <what>".
        const std::size_t colon = tween.error.find(": ");
        // Splits at the first ": ", so that the path is not printed twice: "/a/tween/loops: is
        // bad" becomes the path "/a/tween/loops" and the message "is bad". With no ": " in the
        // text, substr takes all of it, and the whole text serves as both path and message.
        fail(tween.error.substr(0, colon),
             colon == std::string::npos ? tween.error : tween.error.substr(colon + 2));
    }
    // -1 is the endless loop, and a tween that never completes would never release the car. A
    // finite number of loops passes.
    if (tween.config->loops == -1) {
        fail(path + "/tween/loops",
             "must end: the car is released when the lift's tween completes");
    }
    l.tween = *tween.config;
    return l;
}

ShuttleData shuttle(const Json& j, const std::string& path) {
    onlyKeys(
        j, path,
        {"id", "position", "heading", "target", "size", "wait", "moveSpeed", "hurdle", "color"});
    ShuttleData s;
    ifPresent(j, path, "id",
              [&](const Json& v, const std::string& at) { s.id = identifier(v, at); });
    s.pose = pose(j, path);
    // Required, unlike the shuttle's other settings except its position: without a second place
    // there is no crossing to make.
    s.target = point(member(j, path, "target"), path + "/target");
    ifPresent(j, path, "size",
              [&](const Json& v, const std::string& at) { s.size = positiveSize(v, at); });
    ifPresent(j, path, "wait", [&](const Json& v, const std::string& at) {
        // Uses numberIn and not duration(), because a wait of 0 s is allowed: the shuttle may turn
        // round at once.
        s.waitTime = static_cast<float>(numberIn(v, at, 0.0, kLongestTime, "s"));
    });
    // Despite its key this is read as a time in seconds, above 0 and a day at most. A larger
    // number therefore means a slower crossing.
    ifPresent(j, path, "moveSpeed",
              [&](const Json& v, const std::string& at) { s.moveSpeed = duration(v, at); });
    ifPresent(j, path, "hurdle",
              [&](const Json& v, const std::string& at) { s.hurdle = flag(v, at); });
    ifPresent(j, path, "color",
              [&](const Json& v, const std::string& at) { s.color = colour(v, at); });
    return s;
}

ExplosiveData explosive(const Json& j, const std::string& path) {
    onlyKeys(j, path, {"id", "position", "heading", "parts"});
    ExplosiveData e;
    e.id = identifier(member(j, path, "id"), path + "/id");
    e.pose = pose(j, path);
    // The upper limit bounds how many pieces one explosive can bring into the level.
    ifPresent(j, path, "parts",
              [&](const Json& v, const std::string& at) { e.parts = wholeNumber(v, at, 1, 40); });
    return e;
}

AreaData area(const Json& j, const std::string& path) {
    onlyKeys(j, path, {"id", "position", "heading", "size"});
    // One reader serves four lists: reset triggers, start hiders, reverse hints and camera resets.
    // The id is optional, since it is needed just when a trigger has to name the area.
    AreaData a;
    ifPresent(j, path, "id",
              [&](const Json& v, const std::string& at) { a.id = identifier(v, at); });
    a.pose = pose(j, path);
    ifPresent(j, path, "size",
              [&](const Json& v, const std::string& at) { a.size = positiveSize(v, at); });
    return a;
}

BrakeZoneData brakeZone(const Json& j, const std::string& path) {
    // Takes no id, so a brake zone cannot be the object of a trigger.
    onlyKeys(j, path, {"position", "heading", "size", "targetSpeed"});
    BrakeZoneData z;
    z.pose = pose(j, path);
    ifPresent(j, path, "size",
              [&](const Json& v, const std::string& at) { z.size = positiveSize(v, at); });
    // Given in the computer car's unit and not in km/h: 36 km/h is 10 m/s and is written as 30.
    // Zero is accepted.
    ifPresent(j, path, "targetSpeed", [&](const Json& v, const std::string& at) {
        z.targetSpeed = static_cast<float>(numberIn(v, at, 0.0, kFastestCarSpeed, "m/s x 3"));
    });
    return z;
}

TriggerData trigger(const Json& j, const std::string& path) {
    onlyKeys(j, path, {"id", "position", "heading", "size", "tag", "action", "object"});
    TriggerData t;
    ifPresent(j, path, "id",
              [&](const Json& v, const std::string& at) { t.id = identifier(v, at); });
    t.pose = pose(j, path);
    ifPresent(j, path, "size",
              [&](const Json& v, const std::string& at) { t.size = positiveSize(v, at); });
    // Read as plain text and not as an identifier, so the check for an empty string does not apply
    // to the tag.
    ifPresent(j, path, "tag", [&](const Json& v, const std::string& at) { t.tag = text(v, at); });
    t.action = static_cast<TriggerActionKind>(choice(member(j, path, "action"), path + "/action",
                                                     "trigger action",
                                                     {"explode", "activate", "deactivate"}));
    // Here the name just has to be non-empty. checkLinks looks it up later, when the ids of the
    // whole level are known.
    t.objectId = identifier(member(j, path, "object"), path + "/object");
    return t;
}

// [SECTION] Computer cars

constexpr std::size_t kMostComputerCars = 8;  ///< more would crowd any track of a lot

ComputerCarData computerCar(const Json& j, const std::string& path) {
    onlyKeys(j, path, {"position", "heading", "role"});
    ComputerCarData c;
    // Assigns the Pose part of the car alone, so the role keeps its default until the key below
    // replaces it.
    static_cast<Pose&>(c) = pose(j, path);
    ifPresent(j, path, "role", [&](const Json& v, const std::string& at) {
        c.role = static_cast<ComputerCarRole>(
            choice(v, at, "computer car role", {"racer", "chaser", "traffic"}));
    });
    return c;
}

WaypointsData waypoints(const Json& j, const std::string& path) {
    onlyKeys(j, path, {"points", "passRadius"});
    WaypointsData w;
    w.points = list<glm::vec3>(j, path, "points", point);
    // An absent "points" list arrives empty and fails here as well.
    if (w.points.size() < 3) {
        fail(path + "/points",
             "needs at least 3 points to make a round, not " + std::to_string(w.points.size()));
    }
    for (std::size_t i = 0; i < w.points.size(); ++i) {
        // The route is a closed round, so the last point is measured against the first: with 4
        // points, i = 3 pairs points 3 and 0. A file must not repeat its first point at the end to
        // close the loop; that leg would have no length and the message would name "/points/0".
        const std::size_t next = (i + 1) % w.points.size();
        if (glm::length(w.points[next] - w.points[i]) < 1.0f) {
            fail(path + "/points/" + std::to_string(next),
                 "lies on the point before it: a route needs a length between its points");
        }
    }
    // The lower limit of 1 m also means that the rounding to whole metres in carTemplate cannot
    // give 0.
    ifPresent(j, path, "passRadius", [&](const Json& v, const std::string& at) {
        w.passRadius = static_cast<float>(numberIn(v, at, 1.0, 50.0, "m"));
    });
    return w;
}

ComputerPaceData computerPace(const Json& j, const std::string& path) {
    onlyKeys(j, path, {"topSpeed", "cornerSpeed", "torque"});
    ComputerPaceData p;
    // A share and not a speed: 1.0 is the drive line's own fastest, 0.9 a tenth less. racePaceOf
    // hands the shares on next to the line's speeds without multiplying them.
    ifPresent(j, path, "topSpeed", [&](const Json& v, const std::string& at) {
        p.topSpeed = static_cast<float>(numberIn(v, at, 0.3, 1.5, "of the drive line's fastest"));
    });
    ifPresent(j, path, "cornerSpeed", [&](const Json& v, const std::string& at) {
        p.cornerSpeed =
            static_cast<float>(numberIn(v, at, 0.3, 1.5, "of the drive line's slowest"));
    });
    // May go up to 2.0 where the two speed shares stop at 1.5.
    ifPresent(j, path, "torque", [&](const Json& v, const std::string& at) {
        p.torque = static_cast<float>(numberIn(v, at, 0.3, 2.0, "of the player's car's pull"));
    });
    return p;
}

ChaseData chase(const Json& j, const std::string& path) {
    onlyKeys(j, path, {"catchDistance", "catchSeconds"});
    ChaseData c;
    // At least 2 m, so a chase cannot demand that the cars' centres meet.
    ifPresent(j, path, "catchDistance", [&](const Json& v, const std::string& at) {
        c.catchDistance = static_cast<float>(numberIn(v, at, 2.0, 20.0, "m"));
    });
    ifPresent(j, path, "catchSeconds", [&](const Json& v, const std::string& at) {
        c.catchSeconds = static_cast<float>(numberIn(v, at, 0.1, 10.0, "s"));
    });
    return c;
}

/// The computer cars against the rest of the level: racers race over its line, the route is
/// there for those that drive it, and a chase has its chasers.
void checkComputerCars(const Json& j, const LevelData& l, const std::string& path) {
    // Needs the JSON as well as the level it was read into. A section that was left out and one
    // that repeats the defaults look the same in LevelData, and just the JSON tells whether the
    // key was written.
    const std::string cars = path + "/computerCars";
    // Counts racers, chasers and traffic together.
    if (l.computerCars.size() > kMostComputerCars) {
        fail(cars, "holds " + std::to_string(l.computerCars.size()) + " cars; at most " +
                       std::to_string(kMostComputerCars) + " fit on a track");
    }
    bool drivesRoute = false;
    bool chases = false;
    for (std::size_t i = 0; i < l.computerCars.size(); ++i) {
        const ComputerCarRole role = l.computerCars[i].role;
        chases = chases || role == ComputerCarRole::CHASER;
        // Racers and traffic both count as route drivers; a chaser follows the player. A level
        // with one chaser and one traffic car sets both flags and so needs waypoints and may have
        // a "chase".
        drivesRoute = drivesRoute || role != ComputerCarRole::CHASER;
        if (role == ComputerCarRole::RACER && l.raceLines.empty()) {
            fail(cars + "/" + std::to_string(i) + "/role",
                 "a racer needs the level's race line (\"raceLines\"), or it races nobody");
        }
    }
    if (drivesRoute && l.waypoints.points.empty()) {
        fail(path + "/waypoints", "is missing: racers and traffic drive round its points");
    }
    // The two tests on the key cover settings that would do nothing: a route with no driver and,
    // below, a chase with no chaser. They are refused so that a forgotten car or a wrong role
    // shows up when the file loads.
    if (!drivesRoute && optionalMember(j, "waypoints")) {
        fail(path + "/waypoints", "has no car to drive it: only racers and traffic do");
    }
    if (!chases && optionalMember(j, "chase")) {
        fail(path + "/chase", "has no chaser to catch the player (\"role\": \"chaser\")");
    }
    // Asks for a computer car of whatever role, not for a racer, so a level of chasers alone may
    // set a pace too.
    if (l.computerCars.empty() && optionalMember(j, "computerPace")) {
        fail(path + "/computerPace", "sets the pace of no computer car");
    }
}

game::RoutePoint routePoint(const Json& j, const std::string& path) {
    onlyKeys(j, path, {"at", "speed"});
    game::RoutePoint p;
    p.position = point(member(j, path, "at"), path + "/at");
    // Kept as a double for the tests and the message, and narrowed to float afterwards. The value
    // stays in signed km/h: -10 is valid and means reverse, 0 fails since the car would never
    // leave the point, and 81 is too fast.
    const double speed = number(member(j, path, "speed"), path + "/speed");
    if (speed == 0.0 || std::abs(speed) > 80.0) {
        fail(path + "/speed",
             "must be from -80 to 80 km/h and not 0 (negative: reverse), not " + numberText(speed));
    }
    p.speed = static_cast<float>(speed);
    return p;
}

game::TutorialState tutorial(const Json& v, const std::string& path) {
    // The names are matched in upper case, unlike the other choices in a level.
    return static_cast<game::TutorialState>(choice(
        v, path, "tutorial step", {"NONE", "DRIVE", "STEERING", "GEAR_SWITCH", "CUSTOMIZE"}));
}

// [SECTION] Links between a level's objects

/// Every id of a level in one namespace, each with the path where it was given and its kind.
struct Named {
    // The path is where the id was first given, and a message about a duplicate quotes it. The
    // kind is a bare pointer, which is fine for the string literals that checkLinks passes, as
    // they last for the whole run.
    std::string path;
    const char* kind;
};

// Maps each id to the place that first gave it. Kinds share the one map, so a bay and a hurdle
// cannot both be called "a", and a trigger can name its object without saying what it is.
class Names {
public:
    // Objects with no id are skipped; otherwise the second unnamed one would clash with the first.
    void add(const std::string& id, const std::string& idPath, const char* kind) {
        if (id.empty()) {
            return;
        }
        // emplace leaves an existing entry alone and returns it, so when the id is taken, `it`
        // holds the earlier owner that the message has to name.
        const auto [it, fresh] = m_names.emplace(id, Named{idPath, kind});
        if (!fresh) {
            fail(idPath, "\"" + id + "\" is already the id of the " + it->second.kind + " at " +
                             it->second.path);
        }
    }
    // Returns null for an unknown id. The pointer leads into the map and is good for as long as
    // the Names object lives, since map entries do not move.
    const Named* find(const std::string& id) const {
        const auto it = m_names.find(id);
        return it == m_names.end() ? nullptr : &it->second;
    }

private:
    std::map<std::string, Named> m_names;
};

// Works in two passes: it registers the ids of the whole level and then resolves the links. A
// checkpoint or trigger may thus name an object that stands later in the file or in another list.
void checkLinks(const LevelData& l, const std::string& path) {
    Names names;
    // Works on a vector of whatever type has an `id` string. A new kind of object with an id has
    // to be added to the calls below, or links to it are reported as naming nothing.
    auto addAll = [&names, &path](const auto& items, const char* key, const char* kind) {
        for (std::size_t i = 0; i < items.size(); ++i) {
            names.add(items[i].id, path + "/" + key + "/" + std::to_string(i) + "/id", kind);
        }
    };
    addAll(l.checkpoints, "checkpoints", "checkpoint");
    addAll(l.bays, "bays", "bay");
    addAll(l.raceLines, "raceLines", "race line");
    addAll(l.carLifts, "carLifts", "car lift");
    addAll(l.shuttles, "shuttles", "shuttle");
    addAll(l.explosives, "explosives", "explosive");
    addAll(l.resetTriggers, "resetTriggers", "reset trigger");
    addAll(l.startHiders, "startHiders", "start hider");
    addAll(l.reverseHints, "reverseHints", "reverse hint");
    addAll(l.cameraResets, "cameraResets", "camera reset");
    addAll(l.triggers, "triggers", "trigger");
    // Hurdle rows carry no ids, so only single hurdles may be named; their paths are those of
    // the expanded list and are only used in messages.
    addAll(l.hurdles, "hurdles", "hurdle");

    int starts = 0;
    bool finish = false;
    for (std::size_t i = 0; i < l.checkpoints.size(); ++i) {
        const CheckPointData& c = l.checkpoints[i];
        const std::string at = path + "/checkpoints/" + std::to_string(i);
        if (!c.nextPoint.empty()) {
            const Named* n = names.find(c.nextPoint);
            // The kinds are compared as text through string_view; comparing the two `const char*`
            // directly would compare addresses.
            if (!n || std::string_view(n->kind) != "checkpoint") {
                fail(at + "/nextPoint",
                     "\"" + c.nextPoint + "\" names no checkpoint of this level");
            }
            if (c.nextPoint == c.id) {
                fail(at + "/nextPoint", "a checkpoint cannot reveal itself");
            }
        }
        // Looser than "nextPoint": a target may be a parking bay as well as a checkpoint.
        if (!c.target.empty()) {
            const Named* n = names.find(c.target);
            if (!n ||
                (std::string_view(n->kind) != "checkpoint" && std::string_view(n->kind) != "bay")) {
                fail(at + "/target",
                     "\"" + c.target + "\" names no checkpoint or bay of this level");
            }
        }
        // The count goes up for start points alone, because `&&` stops before `++starts` for the
        // others. The second start point makes it 2 and is the one that the message names.
        if (c.isStartPoint && ++starts > 1) {
            fail(at + "/start", "a second start point: a chain has one start");
        }
        finish = finish || c.isFinishPoint;
    }
    // A level without checkpoints, such as one with just a parking bay, needs no start point.
    if (!l.checkpoints.empty() && starts == 0) {
        fail(path + "/checkpoints", "has no start point (\"start\": true)");
    }
    // One of the three is enough. A chain of checkpoints with none marked as finish passes if
    // there is also a bay or a race line.
    if (!finish && l.bays.empty() && l.raceLines.empty()) {
        fail(path, "has no way to be won: needs a finish checkpoint, a parking bay or a race line");
    }
    // The file holds a list, but a second entry is refused; the path names that second line.
    if (l.raceLines.size() > 1) {
        fail(path + "/raceLines/1", "a level races over one line");
    }
    for (std::size_t i = 0; i < l.triggers.size(); ++i) {
        const TriggerData& t = l.triggers[i];
        const std::string at = path + "/triggers/" + std::to_string(i) + "/object";
        const Named* n = names.find(t.objectId);
        if (!n) {
            fail(at, "\"" + t.objectId + "\" names nothing in this level");
        }
        // Just "explode" asks for a certain kind of object. "activate" and "deactivate" take
        // whatever has an id, including another trigger.
        if (t.action == TriggerActionKind::EXPLODE && std::string_view(n->kind) != "explosive") {
            fail(at, "\"" + t.objectId + "\" is a " + n->kind + ", and only explosives explode");
        }
    }
}

// Reads a level in two stages: first the lists and settings, each checked by itself, then the
// rules that tie them together. `modernHurdles` is the default for hurdles that do not say whether
// they are modern.
LevelData level(const Json& j, const std::string& path, bool modernHurdles) {
    onlyKeys(
        j, path,
        {"title",         "start",       "timed",        "survival",   "time",        "reverse",
         "tutorial",      "checkpoints", "hurdles",      "hurdleRows", "bays",        "raceLines",
         "coins",         "coinRows",    "crates",       "carLifts",   "shuttles",    "explosives",
         "resetTriggers", "startHiders", "reverseHints", "triggers",   "brakeZones",  "route",
         "computerCars",  "waypoints",   "computerPace", "chase",      "cameraResets"});
    LevelData l;
    ifPresent(j, path, "title",
              [&](const Json& v, const std::string& at) { l.title = text(v, at); });
    // The start has an object of its own, so its keys are checked apart from those of the level.
    const Json& start = member(j, path, "start");
    onlyKeys(start, path + "/start", {"position", "heading"});
    l.start = pose(start, path + "/start");
    ifPresent(j, path, "timed",
              [&](const Json& v, const std::string& at) { l.isTimedMission = flag(v, at); });
    ifPresent(j, path, "survival",
              [&](const Json& v, const std::string& at) { l.isSurvivalMission = flag(v, at); });
    ifPresent(j, path, "time",
              [&](const Json& v, const std::string& at) { l.time = duration(v, at); });
    // duration() refuses 0, so a time of 0 or less means that the key was absent. A level may give
    // a "time" without being timed.
    if (l.isTimedMission && l.time <= 0.0f) {
        fail(path + "/time", "is missing: a timed level needs its time limit");
    }
    // Reads the flag set above, so both "timed" and "survival" must have been read by now.
    if (l.isSurvivalMission && !l.isTimedMission) {
        fail(path + "/survival",
             "needs \"timed\": true: a survival level is won when time runs out");
    }
    ifPresent(j, path, "reverse",
              [&](const Json& v, const std::string& at) { l.isReversLevel = flag(v, at); });
    ifPresent(j, path, "tutorial", [&](const Json& v, const std::string& at) {
        l.levelTutorialState = tutorial(v, at);
    });

    l.checkpoints = list<CheckPointData>(j, path, "checkpoints", checkPoint);
    l.hurdles =
        list<HurdleData>(j, path, "hurdles", [modernHurdles](const Json& v, const std::string& at) {
            return hurdle(v, at, modernHurdles);
        });
    for (std::vector<HurdleData>&row : list<std::vector<HurdleData>>(
             j, path, "hurdleRows", [modernHurdles](const Json&v, const std::string&at) {
                 return hurdleRow(v, at, modernHurdles);
             })) {
        // Rows go after the single hurdles, so the singles keep their file index and checkLinks
        // can name them by it. With 3 singles and a row of 5, indices 0 to 2 are the singles and 3
        // to 7 the row.
        l.hurdles.insert(l.hurdles.end(), row.begin(), row.end());
    }
    l.bays = list<BayData>(j, path, "bays", bay);
    l.raceLines = list<RaceLineData>(j, path, "raceLines", raceLine);
    l.coins = list<CoinData>(j, path, "coins", coin);
    // Rows of coins are flattened into the same list, so code that uses the level sees single
    // coins and no rows.
    for (std::vector<CoinData>& row : list<std::vector<CoinData>>(j, path, "coinRows", coinRow)) {
        l.coins.insert(l.coins.end(), row.begin(), row.end());
    }
    l.crates = list<CrateData>(j, path, "crates", crate);
    l.carLifts = list<CarLiftData>(j, path, "carLifts", carLift);
    l.shuttles = list<ShuttleData>(j, path, "shuttles", shuttle);
    l.explosives = list<ExplosiveData>(j, path, "explosives", explosive);
    l.resetTriggers = list<AreaData>(j, path, "resetTriggers", area);
    l.startHiders = list<AreaData>(j, path, "startHiders", area);
    l.reverseHints = list<AreaData>(j, path, "reverseHints", area);
    l.cameraResets = list<AreaData>(j, path, "cameraResets", area);
    l.brakeZones = list<BrakeZoneData>(j, path, "brakeZones", brakeZone);
    l.triggers = list<TriggerData>(j, path, "triggers", trigger);
    l.computerCars = list<ComputerCarData>(j, path, "computerCars", computerCar);
    ifPresent(j, path, "waypoints",
              [&](const Json& v, const std::string& at) { l.waypoints = waypoints(v, at); });
    ifPresent(j, path, "computerPace",
              [&](const Json& v, const std::string& at) { l.computerPace = computerPace(v, at); });
    ifPresent(j, path, "chase",
              [&](const Json& v, const std::string& at) { l.chase = chase(v, at); });

    const std::string routePath = path + "/route";
    // "route" is required as an object, while its radius and deceleration may be left out and keep
    // the defaults of LevelData.
    const Json& route = member(j, path, "route");
    onlyKeys(route, routePath, {"points", "arriveRadius", "deceleration"});
    ifPresent(route, routePath, "deceleration", [&](const Json& v, const std::string& at) {
        l.routeDeceleration = static_cast<float>(numberIn(v, at, 1.0, 8.0, "m/s²"));
    });
    ifPresent(route, routePath, "arriveRadius",
              [&](const Json& v, const std::string& at) { l.routeArriveRadius = size(v, at); });
    l.route = list<game::RoutePoint>(route, routePath, "points", routePoint);
    // Catches both a missing "points" key and an empty array, as list() gives the same result for
    // them.
    if (l.route.empty()) {
        fail(routePath + "/points",
             "is missing or empty: every level carries the line that wins it");
    }
    // Both checks need the complete level, so they come last. A list that is read after this point
    // would miss its ids or its cars in the checks.
    checkLinks(l, path);
    checkComputerCars(j, l, path);
    return l;
}

// [SECTION] Document

LevelFile document(const Json& j, std::string_view sceneName) {
    // The root has the empty path, so the paths below it start with "/", as in
    // "/levels/0/bays/1/size".
    onlyKeys(j, "", {"scene", "mode", "environment", "levels"});
    LevelFile f;
    f.scene = text(member(j, "", "scene"), "/scene");
    // The name inside the file must match the scene it was asked for, so a file copied for another
    // scene and not adapted is refused.
    if (f.scene != sceneName) {
        fail("/scene",
             "is \"" + f.scene + "\", but this is the file of \"" + std::string(sceneName) + "\"");
    }
    const std::string modeName = text(member(j, "", "mode"), "/mode");
    const std::optional<MConstants::GAME_MODES> mode = MConstants::gameModeFromName(modeName);
    // The line that dereferences `mode` below counts on fail not returning, as do the other checks
    // in these readers.
    if (!mode) {
        fail("/mode", "unknown game mode \"" + modeName +
                          "\" (MODERN, AMU, CLIMBING, AMUSEMENTPARKING, DRAW_N_PLAY)");
    }
    f.mode = *mode;
    f.environment = environment(member(j, "", "environment"), "/environment");
    // Depends on the mode, which must therefore be read before the levels.
    const bool modernHurdles = f.mode == MConstants::GAME_MODES::MODERN;
    f.levels =
        list<LevelData>(j, "", "levels", [modernHurdles](const Json& v, const std::string& at) {
            return level(v, at, modernHurdles);
        });
    // list() has already turned a missing key into an empty vector, so this test comes before the
    // count. A missing key then gets its own message instead of "not 0".
    if (!optionalMember(j, "levels")) {
        fail("/levels", "is missing");
    }
    if (f.levels.empty() || f.levels.size() > static_cast<std::size_t>(kMostLevelsInAFile)) {
        fail("/levels", "must hold from 1 to " + std::to_string(kMostLevelsInAFile) +
                            " levels, not " + std::to_string(f.levels.size()));
    }
    return f;
}

}  // namespace

// Builds the path from the scene's name alone: a scene "Park" has its levels in "levels/Park.json"
// under the game's data folder. The name must equal the scene's to the letter where the file
// system tells upper from lower case.
std::filesystem::path levelFilePath(std::string_view sceneName) {
    return engine::Application::gameDataPath() / "levels" / (std::string(sceneName) + ".json");
}

// Fills in either `file` or `error`. `load.file` is assigned after document() has returned, so a
// failure halfway leaves it empty and no partly read file gets out.
LevelFileLoad parseLevelFile(std::string_view json, std::string_view fileName,
                             std::string_view sceneName) {
    LevelFileLoad load;
    load.error = engine::jsonreader::readDocument(
        json, fileName, [&load, sceneName](const Json& j) { load.file = document(j, sceneName); });
    return load;
}

namespace {

/// Each file that read well, by its path, with its bytes: the program start counts every
/// scene's levels and each level start builds from the same files, so the same bytes are
/// checked once. Main thread only.
struct ReadLevelFile {
    // Part of the match and not just a label: document() checks the name, so bytes that are valid
    // for one scene are an error for another.
    std::string scene;
    // The complete bytes are kept and compared, so an edited file is noticed whatever its time
    // stamp says.
    std::string text;
    LevelFile file;
};

std::map<std::string, ReadLevelFile, std::less<>>& readFiles() {
    // Created on the first call and kept until the program ends. There is no lock around it.
    static std::map<std::string, ReadLevelFile, std::less<>> s_read;
    return s_read;
}

}  // namespace

// Reads the file from disk on every call and saves just the parsing when nothing has changed. On
// failure the result has no file, and its error says why.
LevelFileLoad loadLevelFile(const std::filesystem::path& file, std::string_view sceneName) {
    LevelFileLoad load;
    // On failure this returns nothing and the reason goes into `load.error`, which is logged at
    // the end.
    std::optional<std::string> text =
        engine::jsonreader::readFile(file, engine::fileLimits::kLevelFile, load.error);
    if (text) {
        auto& read = readFiles();
        // Path, scene and bytes must all agree; if one differs, the file is parsed again.
        if (const auto known = read.find(file.string()); known != read.end() &&
                                                         known->second.scene == sceneName &&
                                                         known->second.text == *text) {
            // Hands out a copy, so a caller that changes its levels does not change the stored
            // ones.
            load.file = known->second.file;
            return load;
        }
        load = parseLevelFile(*text, file.string(), sceneName);
        // Just files that read well are kept. A broken one is parsed and reported again at each
        // call, until it has been mended.
        if (load.file) {
            // Replaces an older entry for the same path, so an edited file does not pile up
            // versions. The text is moved from here, which is possible because parsing is over by
            // now.
            read[file.string()] =
                ReadLevelFile{std::string(sceneName), std::move(*text), *load.file};
        }
    }
    // The one place where errors are logged, for a file that could not be read as well as for one
    // that failed its checks. parseLevelFile itself logs nothing.
    if (!load.file) {
        engine::Log::error(load.error);
    }
    return load;
}

}  // namespace scenes
