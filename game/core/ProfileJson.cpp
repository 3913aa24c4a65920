// game/core/ProfileJson.cpp
#include "game/core/ProfileJson.h"

#include <string>
#include <type_traits>

#include "game/core/JsonChecks.h"
#include "game/core/ProfileFields.h"

namespace game {

namespace {

using nlohmann::ordered_json;
namespace jc = jsonchecks;

template <class M, class S>
M memberType(M S::*);

template <class T>
struct IsList : std::false_type {};
template <class T>
struct IsList<ProfileList<T>> : std::true_type {
    using Element = T;
};

template <class S>
ordered_json toJson(const S& data) {
    ordered_json out = ordered_json::object();
    for (const fields::Field<S>& f : fields::table<S>()) {
        std::visit(
            [&](auto member) {
                using M = decltype(memberType(member));
                const M& v = data.*member;
                if constexpr (IsList<M>::value) {
                    if (v.isNull()) {
                        out[f.name.data()] = nullptr;
                    } else {
                        ordered_json items = ordered_json::array();
                        for (const auto& element : v) {
                            items.push_back(toJson(element));
                        }
                        out[f.name.data()] = std::move(items);
                    }
                } else if constexpr (std::is_same_v<M, std::optional<std::string>>) {
                    out[f.name.data()] =
                        v ? ordered_json(jc::validUtf8(*v)) : ordered_json(nullptr);
                } else if constexpr (std::is_same_v<M, float>) {
                    out[f.name.data()] = jc::floatToJson(v);
                } else {
                    out[f.name.data()] = v;
                }
            },
            f.slot);
    }
    return out;
}

template <class S>
S fromJson(const ordered_json& json, const std::string& path) {
    if (!json.is_object()) {
        jc::fail(path, std::string("expected an object (a ") + fields::className<S>() +
                           "), found " + jc::kindOf(json));
    }
    for (const auto& [key, value] : json.items()) {
        bool known = false;
        for (const fields::Field<S>& f : fields::table<S>()) {
            known = known || key == f.name;
        }
        if (!known) {
            jc::fail(path + "/" + key, std::string("not a member of ") + fields::className<S>());
        }
    }
    S data;
    for (const fields::Field<S>& f : fields::table<S>()) {
        const ordered_json& v = jc::member(json, path, f.name.data());
        const std::string where = path + "/" + f.name.data();
        std::visit(
            [&](auto member) {
                using M = decltype(memberType(member));
                M& out = data.*member;
                if constexpr (IsList<M>::value) {
                    using E = typename IsList<M>::Element;
                    if (v.is_null()) {
                        out = M::null();
                        return;
                    }
                    if (!v.is_array()) {
                        jc::fail(where, "expected an array or null, found " + jc::kindOf(v));
                    }
                    out = M{};
                    for (std::size_t i = 0; i < v.size(); ++i) {
                        out.push_back(fromJson<E>(v[i], where + "/" + std::to_string(i)));
                    }
                } else if constexpr (std::is_same_v<M, std::optional<std::string>>) {
                    out = v.is_null() ? std::nullopt : std::optional(jc::string(v, where));
                } else if constexpr (std::is_same_v<M, float>) {
                    out = jc::single(v, where, true);
                } else if constexpr (std::is_same_v<M, bool>) {
                    out = jc::boolean(v, where);
                } else if constexpr (std::is_same_v<M, std::int64_t>) {
                    out = jc::int64(v, where);
                } else {
                    out = jc::int32(v, where);
                }
            },
            f.slot);
    }
    return data;
}

template <class S>
Decoded<S> importJson(const ordered_json& json) {
    Decoded<S> result;
    try {
        result.value = fromJson<S>(json, "");
    } catch (const jc::JsonProblem& p) {
        result.error = p.describe();
    }
    return result;
}

template <class S>
Decoded<S> importJsonText(std::string_view text) {
    ordered_json json;
    try {
        json = ordered_json::parse(text);
    } catch (const nlohmann::json::parse_error& e) {
        return {std::nullopt, "not valid JSON at byte " + std::to_string(e.byte) + ": " + e.what()};
    }
    return importJson<S>(json);
}

}  // namespace

ordered_json profileToJson(const PlayerDataSerializeable& data) {
    return toJson(data);
}

Decoded<PlayerDataSerializeable> profileFromJson(const ordered_json& json) {
    return importJson<PlayerDataSerializeable>(json);
}

Decoded<PlayerDataSerializeable> profileFromJsonText(std::string_view text) {
    return importJsonText<PlayerDataSerializeable>(text);
}

ordered_json promoToJson(const PromoDataSrialized& data) {
    return toJson(data);
}

Decoded<PromoDataSrialized> promoFromJson(const ordered_json& json) {
    return importJson<PromoDataSrialized>(json);
}

Decoded<PromoDataSrialized> promoFromJsonText(std::string_view text) {
    return importJsonText<PromoDataSrialized>(text);
}

}  // namespace game
