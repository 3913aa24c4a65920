// game/core/ProfileJson.cpp
#include "game/core/ProfileJson.h"

#include <string>
#include <type_traits>

#include "engine/core/JsonReader.h"
#include "game/core/ProfileFields.h"

namespace game {

namespace {

namespace jr = engine::jsonreader;
using jr::Json;

// Turns stored records into ordered JSON and back by walking one table of fields per record type,
// so both directions use the same member names. Each table entry holds a member pointer in a
// variant, and the visitor picks the conversion from that member's type at compile time. Lists
// call the same function again for their elements. While reading, the path grows with each level
// so that a problem can name its place; importJson catches that problem and returns it as an error
// instead of a value.
template <class M, class S>
M memberType(M S::*);

template <class T>
struct IsList : std::false_type {};
template <class T>
struct IsList<ProfileList<T>> : std::true_type {
    using Element = T;
};

template <class S>
Json toJson(const S& data) {
    Json out = Json::object();
    for (const fields::Field<S>& f : fields::table<S>()) {
        std::visit(
            [&](auto member) {
                using M = decltype(memberType(member));
                // memberType is named only inside decltype, so it needs no body; the M it yields
                // selects the branch below.
                const M& v = data.*member;
                if constexpr (IsList<M>::value) {
                    // An absent list also has size 0, so without this test it would be written as
                    // [] and read back as an empty list.
                    if (v.isNull()) {
                        out[f.name.data()] = nullptr;
                    } else {
                        Json items = Json::array();
                        for (std::size_t i = 0; i < v.size(); ++i) {
                            // A null slot reads as a default element, so it has to be asked for
                            // here or it would be written as an object of default values.
                            items.push_back(v.isNullAt(i) ? Json(nullptr) : toJson(v[i]));
                        }
                        out[f.name.data()] = std::move(items);
                    }
                } else if constexpr (std::is_same_v<M, std::optional<std::string>>) {
                    out[f.name.data()] = v ? Json(jr::validUtf8(*v)) : Json(nullptr);
                } else if constexpr (std::is_same_v<M, float>) {
                    out[f.name.data()] = jr::floatToJson(v);
                } else {
                    out[f.name.data()] = v;
                }
            },
            f.slot);
    }
    return out;
}

template <class S>
S fromJson(const Json& json, const std::string& path) {
    if (!json.is_object()) {
        jr::fail(path, std::string("must be an object (a ") + fields::className<S>() + "), not " +
                           jr::kindOf(json));
    }
    // Unknown keys are looked for before any member is read, so a misspelled key is reported under
    // its own name and not as the missing member.
    for (const auto& [key, value] : json.items()) {
        bool known = false;
        for (const fields::Field<S>& f : fields::table<S>()) {
            known = known || key == f.name;
        }
        if (!known) {
            jr::fail(path + "/" + key, std::string("not a member of ") + fields::className<S>());
        }
    }
    S data;
    for (const fields::Field<S>& f : fields::table<S>()) {
        const Json& v = jr::member(json, path, f.name.data());
        // The root path is empty, so a list CarsList gives "/CarsList", its third element
        // "/CarsList/2" and that element's Speed "/CarsList/2/Speed".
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
                        jr::fail(where, "must be an array or null, not " + jr::kindOf(v));
                    }
                    // Assigning a fresh list matters for []: no push_back follows to clear the
                    // null flag, so a list that starts out absent would stay absent.
                    out = M{};
                    for (std::size_t i = 0; i < v.size(); ++i) {
                        if (fields::mayHoldNulls<E>() && v[i].is_null()) {
                            // A null counts as an Add too: five entries, null or not, end with
                            // change counter 5 and capacity 8. For element types that may not hold
                            // nulls, the null goes to fromJson, which rejects it as not an object.
                            out.pushNull();
                        } else {
                            out.push_back(fromJson<E>(v[i], where + "/" + std::to_string(i)));
                        }
                    }
                } else if constexpr (std::is_same_v<M, std::optional<std::string>>) {
                    out = v.is_null() ? std::nullopt : std::optional(jr::text(v, where));
                } else if constexpr (std::is_same_v<M, float>) {
                    out = jr::single(v, where, true);
                } else if constexpr (std::is_same_v<M, bool>) {
                    out = jr::flag(v, where);
                } else if constexpr (std::is_same_v<M, std::int64_t>) {
                    out = jr::int64(v, where);
                } else {
                    // Takes every member type not named above, so a new field type needs its own
                    // branch before this one.
                    out = jr::int32(v, where);
                }
            },
            f.slot);
    }
    return data;
}

template <class S>
Decoded<S> importJson(const Json& json) {
    Decoded<S> result;
    try {
        // The value is set only once the whole record has been read, so a problem halfway leaves
        // no partial record in the result.
        result.value = fromJson<S>(json, "");
    } catch (const jr::JsonProblem& p) {
        result.error = p.describe();
    }
    return result;
}

template <class S>
Decoded<S> importJsonText(std::string_view text) {
    std::string error;
    if (const std::optional<Json> json = jr::parse(text, error)) {
        return importJson<S>(*json);
    }
    return {std::nullopt, error};
}

}  // namespace

Json profileToJson(const PlayerDataSerializeable& data) {
    return toJson(data);
}

Decoded<PlayerDataSerializeable> profileFromJson(const Json& json) {
    return importJson<PlayerDataSerializeable>(json);
}

Decoded<PlayerDataSerializeable> profileFromJsonText(std::string_view text) {
    return importJsonText<PlayerDataSerializeable>(text);
}

Json promoToJson(const PromoDataSrialized& data) {
    return toJson(data);
}

Decoded<PromoDataSrialized> promoFromJson(const Json& json) {
    return importJson<PromoDataSrialized>(json);
}

Decoded<PromoDataSrialized> promoFromJsonText(std::string_view text) {
    return importJsonText<PromoDataSrialized>(text);
}

}  // namespace game
