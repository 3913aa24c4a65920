// platform/tween/TweenConfig.cpp
#include "platform/tween/TweenConfig.h"

#include <array>
#include <cmath>
#include <sstream>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/core/JsonCheck.h"

namespace platform {

namespace {

using Json = nlohmann::json;
using engine::jsoncheck::choice;
using engine::jsoncheck::fail;
using engine::jsoncheck::flag;
using engine::jsoncheck::kindOf;
using engine::jsoncheck::member;
using engine::jsoncheck::number;
using engine::jsoncheck::numberText;
using engine::jsoncheck::onlyKeys;
using engine::jsoncheck::optionalMember;
using engine::jsoncheck::text;
using engine::jsoncheck::vector;

constexpr std::array<const char*, 11> kKeys{"kind",     "space",    "from",        "to",
                                            "duration", "delay",    "ease",        "loop",
                                            "loops",    "unscaled", "playOnEnable"};

TweenConfig read(const Json& json, const std::string& path) {
    onlyKeys(json, path, kKeys);

    TweenConfig c;
    c.kind = choice(member(json, path, "kind"), path + "/kind", "kind",
                    std::array<std::pair<const char*, TweenKind>, 3>{{
                        {"position", TweenKind::POSITION},
                        {"rotation", TweenKind::ROTATION},
                        {"scale", TweenKind::SCALE},
                    }});
    if (const Json* v = optionalMember(json, "space")) {
        c.space = choice(*v, path + "/space", "space",
                         std::array<std::pair<const char*, TweenSpace>, 2>{{
                             {"local", TweenSpace::LOCAL},
                             {"world", TweenSpace::WORLD},
                         }});
        if (c.space == TweenSpace::WORLD && c.kind != TweenKind::POSITION) {
            fail(path + "/space", "only a position tween can move in world space");
        }
    }
    c.from = vector<3>(member(json, path, "from"), path + "/from", "[x, y, z]");
    c.to = vector<3>(member(json, path, "to"), path + "/to", "[x, y, z]");

    const double duration = number(member(json, path, "duration"), path + "/duration");
    if (duration <= 0.0) {
        fail(path + "/duration", "must be more than 0 s, not " + numberText(duration));
    }
    c.duration = static_cast<float>(duration);
    if (const Json* v = optionalMember(json, "delay")) {
        const double delay = number(*v, path + "/delay");
        if (delay < 0.0) {
            fail(path + "/delay", "must be 0 s or more, not " + numberText(delay));
        }
        c.delay = static_cast<float>(delay);
    }

    if (const Json* v = optionalMember(json, "ease")) {
        const std::string name = text(*v, path + "/ease");
        const std::optional<Ease> ease = easeFromName(name);
        if (!ease) {
            fail(path + "/ease", "unknown easing \"" + name + "\"");
        }
        c.ease = *ease;
    }
    if (const Json* v = optionalMember(json, "loop")) {
        c.loop = choice(*v, path + "/loop", "loop style",
                        std::array<std::pair<const char*, TweenLoop>, 3>{{
                            {"once", TweenLoop::ONCE},
                            {"loop", TweenLoop::LOOP},
                            {"pingPong", TweenLoop::PING_PONG},
                        }});
    }
    if (const Json* v = optionalMember(json, "loops")) {
        const double loops = number(*v, path + "/loops");
        if (loops != std::floor(loops) || (loops != -1.0 && loops < 1.0) || loops > 1e6) {
            fail(path + "/loops",
                 "must be -1 (endless) or a whole number from 1, not " + numberText(loops));
        }
        c.loops = static_cast<int>(loops);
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

TweenConfigRead readTweenConfig(const nlohmann::json& json, std::string_view path) {
    try {
        return {read(json, std::string(path)), {}};
    } catch (const engine::jsoncheck::JsonProblem& p) {
        return {std::nullopt, p.path + ": " + p.what};
    }
}

TweenConfigListRead readTweenConfigs(const nlohmann::json& json, std::string_view path) {
    const std::string at(path);
    if (!json.is_array()) {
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
