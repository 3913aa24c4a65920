// platform/tween/TweenConfig.cpp
#include "platform/tween/TweenConfig.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/core/JsonReader.h"

namespace platform {

namespace {

using engine::jsonreader::choice;
using engine::jsonreader::fail;
using engine::jsonreader::flag;
using engine::jsonreader::Json;
using engine::jsonreader::kindOf;
using engine::jsonreader::member;
using engine::jsonreader::number;
using engine::jsonreader::numberIn;
using engine::jsonreader::numberText;
using engine::jsonreader::onlyKeys;
using engine::jsonreader::optionalMember;
using engine::jsonreader::positiveUpTo;
using engine::jsonreader::text;
using engine::jsonreader::vec3In;

// What a tween may say: a move within the 10 km a level may span, ten turns of a spin, a scale
// up to a thousand times, and no leg or wait longer than a day.
constexpr double kMostMetres = 10000.0;
constexpr double kMostDegrees = 3600.0;
constexpr double kMostScale = 1000.0;
constexpr double kMostSeconds = 86400.0;

// A symmetric limit: read lets a component of "from" or "to" run from -most to most. The unit goes
// along to the range check with it.
struct Bound {
    double most;
    const char* unit;
};

// SCALE breaks out to the return after the switch, so the function yields a bound on every path.
// Scale has no unit, hence the empty text.
Bound boundOf(TweenKind kind) {
    switch (kind) {
        case TweenKind::POSITION:
            return {kMostMetres, "m"};
        case TweenKind::ROTATION:
            return {kMostDegrees, "degrees"};
        case TweenKind::SCALE:
            break;
    }
    return {kMostScale, ""};
}

// Faults leave by exception, which readTweenConfig turns into text. The order matters: "kind"
// decides whether world space is allowed and how large "from" and "to" may be, and "loop" decides
// which "loops" fit.
TweenConfig read(const Json& json, const std::string& path) {
    onlyKeys(json, path,
             {"kind", "space", "from", "to", "duration", "delay", "ease", "loop", "loops",
              "unscaled", "playOnEnable"});

    TweenConfig c;
    // Names in the order of each enum.
    c.kind = static_cast<TweenKind>(choice(member(json, path, "kind"), path + "/kind", "kind",
                                           {"position", "rotation", "scale"}));
    if (const Json* v = optionalMember(json, "space")) {
        c.space = static_cast<TweenSpace>(choice(*v, path + "/space", "space", {"local", "world"}));
        // Needs no check when "space" is absent, since the default LOCAL suits all three kinds.
        if (c.space == TweenSpace::WORLD && c.kind != TweenKind::POSITION) {
            fail(path + "/space", "only a position tween can move in world space");
        }
    }
    const Bound bound = boundOf(c.kind);
    c.from = vec3In(member(json, path, "from"), path + "/from", "[x, y, z]", -bound.most,
                    bound.most, bound.unit);
    c.to = vec3In(member(json, path, "to"), path + "/to", "[x, y, z]", -bound.most, bound.most,
                  bound.unit);

    // Zero is refused here, while a delay may be 0.
    c.duration = static_cast<float>(
        positiveUpTo(member(json, path, "duration"), path + "/duration", kMostSeconds, "s"));
    if (const Json* v = optionalMember(json, "delay")) {
        c.delay = static_cast<float>(numberIn(*v, path + "/delay", 0.0, kMostSeconds, "s"));
    }

    if (const Json* v = optionalMember(json, "ease")) {
        const std::string name = text(*v, path + "/ease");
        const std::optional<Ease> ease = easeFromName(name);
        // Must come before the dereference below, as an unknown name gives an empty optional.
        if (!ease) {
            fail(path + "/ease", "unknown easing \"" + name + "\"");
        }
        c.ease = *ease;
    }
    if (const Json* v = optionalMember(json, "loop")) {
        c.loop = static_cast<TweenLoop>(
            choice(*v, path + "/loop", "loop style", {"once", "loop", "pingPong"}));
    }
    if (const Json* v = optionalMember(json, "loops")) {
        const double loops = number(*v, path + "/loops");
        // Tested as a double so that the cast below is exact and fits an int. -1 passes; 0 and -2
        // fail as less than 1, 2.5 differs from its floor of 2, and 1000001 is too many.
        if (loops != std::floor(loops) || (loops != -1.0 && loops < 1.0) || loops > 1e6) {
            fail(path + "/loops",
                 "must be -1 (endless) or a whole number from 1, not " + numberText(loops));
        }
        c.loops = static_cast<int>(loops);
        // Since "loop" defaults to ONCE, "loops": 3 without a "loop" is refused too, as is -1. The
        // other way round, "loop": "pingPong" without "loops" keeps the default of one leg.
        if (c.loop == TweenLoop::ONCE && c.loops != 1) {
            fail(path + "/loops",
                 "a \"once\" tween plays one leg; repeating needs \"loop\": "
                 "\"loop\" or \"pingPong\"");
        }
    }
    if (const Json* v = optionalMember(json, "unscaled")) {
        c.unscaled = flag(*v, path + "/unscaled");
    }
    if (const Json* v = optionalMember(json, "playOnEnable")) {
        c.playOnEnable = flag(*v, path + "/playOnEnable");
    }
    return c;
}

}  // namespace

// Exactly one of the two results is filled: the config, or the described problem. Exceptions other
// than JsonProblem pass through to the caller.
TweenConfigRead readTweenConfig(const Json& json, std::string_view path) {
    try {
        return {read(json, std::string(path)), {}};
    } catch (const engine::jsonreader::JsonProblem& p) {
        return {std::nullopt, p.describe()};
    }
}

// All or nothing: the first bad element ends the reading and the tweens already read are dropped.
// An empty array is no fault and gives an empty list.
TweenConfigListRead readTweenConfigs(const Json& json, std::string_view path) {
    const std::string at(path);
    if (!json.is_array()) {
        // The root's path is empty, so "/" stands in for it to keep the message in its "<path>:
        // <fault>" form.
        return {{}, (at.empty() ? "/" : at) + ": must be an array of tweens, not " + kindOf(json)};
    }
    TweenConfigListRead out;
    for (std::size_t i = 0; i < json.size(); ++i) {
        TweenConfigRead one = readTweenConfig(json[i], at + "/" + std::to_string(i));
        if (!one.config) {
            return {{}, one.error};
        }
        out.configs.push_back(*one.config);
    }
    return out;
}

}  // namespace platform
