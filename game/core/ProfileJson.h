// game/core/ProfileJson.h
// The profile and the promo list as JSON, for `carpark profile show`, `profile import` and
// `promo show`: member names as keys in stored order, lists as arrays of objects (null for an
// absent list or string, and for a null element of a car or environment list). Floats read back to
// the same bits: finite values are numbers in their shortest spelling (-0.0 as the number -0.0);
// the others are the strings "Infinity",
// "-Infinity", "NaN" (the platform's own NaN, bits ffc00000) and "NaN(0x7fc00000)" for any other
// NaN, with its bits. A list read from JSON is built element by element, so its stored capacity
// and change counter are those of a list filled by Add. A stored string that is not UTF-8 is
// shown with U+FFFD for each stray byte (JSON text must be UTF-8).
#pragma once

#include <string_view>

#include <nlohmann/json.hpp>

#include "game/core/PlayerDataSerializeable.h"
#include "game/core/ProfileCodec.h"
#include "game/core/PromoDataSrialized.h"

namespace game {

[[nodiscard]] nlohmann::ordered_json profileToJson(const PlayerDataSerializeable& data);
/// Every member must be present with its type and in its range; no unknown member. The error
/// names the JSON path ("/CarsList/2/Speed: must be a number or a float spelling, not a
/// boolean").
[[nodiscard]] Decoded<PlayerDataSerializeable> profileFromJson(const nlohmann::ordered_json& json);
[[nodiscard]] Decoded<PlayerDataSerializeable> profileFromJsonText(std::string_view text);

[[nodiscard]] nlohmann::ordered_json promoToJson(const PromoDataSrialized& data);
[[nodiscard]] Decoded<PromoDataSrialized> promoFromJson(const nlohmann::ordered_json& json);
[[nodiscard]] Decoded<PromoDataSrialized> promoFromJsonText(std::string_view text);

}  // namespace game
