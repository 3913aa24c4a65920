// game/core/ProfileFields.h
// The member tables of the stored records: name, stored type and where the value lives in the
// struct, in stored order. The save-file codec and the JSON export both walk these tables, so a
// member is named in one place only.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

#include "game/core/PlayerDataSerializeable.h"
#include "game/core/PromoDataSrialized.h"

namespace game::fields {

// Each record's variant holds only the member kinds the record has: a pointer of another kind
// would never be used, but the compiler would still check every access through it.
template <class S>
struct SlotTypes;
template <>
struct SlotTypes<PlayerDataSerializeable> {
    using type = std::variant<std::int32_t PlayerDataSerializeable::*,
                              std::int64_t PlayerDataSerializeable::*,
                              bool PlayerDataSerializeable::*, float PlayerDataSerializeable::*,
                              ProfileList<PlayerCar> PlayerDataSerializeable::*,
                              ProfileList<PlayerEnvironment> PlayerDataSerializeable::*>;
};
template <>
struct SlotTypes<PlayerCar> {
    using type = std::variant<std::int32_t PlayerCar::*, bool PlayerCar::*, float PlayerCar::*>;
};
template <>
struct SlotTypes<PlayerEnvironment> {
    using type = std::variant<std::int32_t PlayerEnvironment::*, bool PlayerEnvironment::*>;
};
template <>
struct SlotTypes<PromoDataSerializeableScript> {
    using type = std::variant<std::int32_t PromoDataSerializeableScript::*,
                              std::optional<std::string> PromoDataSerializeableScript::*,
                              bool PromoDataSerializeableScript::*>;
};
template <>
struct SlotTypes<PromoDataSrialized> {
    using type = std::variant<ProfileList<PromoDataSerializeableScript> PromoDataSrialized::*>;
};

template <class S>
using Slot = typename SlotTypes<S>::type;

template <class S>
struct Field {
    std::string_view name;  ///< a literal: data() is a C string too
    Slot<S> slot;
};

using P = PlayerDataSerializeable;
inline const std::array<Field<P>, 44> kProfile{{
    {"PlayerGold", &P::PlayerGold},
    {"PlayerCash", &P::PlayerCash},
    {"Rank", &P::Rank},
    {"xpoints", &P::xpoints},
    {"adspurchased", &P::adspurchased},
    {"CarsList", &P::CarsList},
    {"envioronmentList", &P::envioronmentList},
    {"CurrentSelectedVehicle", &P::CurrentSelectedVehicle},
    {"LastUnlockedVehicle", &P::LastUnlockedVehicle},
    {"CurrentCar", &P::CurrentCar},
    {"CurrentFloor", &P::CurrentFloor},
    {"CurrentProp", &P::CurrentProp},
    {"CurrentMode", &P::CurrentMode},
    {"CurrentEnvironment", &P::CurrentEnvironment},
    {"SelectedControl", &P::SelectedControl},
    {"isSoundOn", &P::isSoundOn},
    {"isPromoClicked", &P::isPromoClicked},
    {"isRateUSDone", &P::isRateUSDone},
    {"isFlipedUI", &P::isFlipedUI},
    {"currentSelectFarmLevel", &P::currentSelectFarmLevel},
    {"currentSelectModernLevel", &P::currentSelectModernLevel},
    {"currentSelectedClimbingLevel", &P::currentSelectedClimbingLevel},
    {"currentSelectedAmusementparkingLevel", &P::currentSelectedAmusementparkingLevel},
    {"LastUnlockedModernLevel", &P::LastUnlockedModernLevel},
    {"LastUnlockedClimbingLevel", &P::LastUnlockedClimbingLevel},
    {"LastUnlockedFarmLevel", &P::LastUnlockedFarmLevel},
    {"lastUnlockedAmusementparkingLevel", &P::lastUnlockedAmusementparkingLevel},
    {"lastUnlockedDrawAndPlayLevel", &P::lastUnlockedDrawAndPlayLevel},
    {"SensivityValue", &P::SensivityValue},
    {"SensitivityValue2", &P::SensitivityValue2},
    {"BestTime", &P::BestTime},
    {"isNotFirstTime", &P::isNotFirstTime},
    {"isHighQuality", &P::isHighQuality},
    {"isFpsOn", &P::isFpsOn},
    {"fetch_Time", &P::fetch_Time},
    {"AllowDoubleHit", &P::AllowDoubleHit},
    {"ShowAppOpen", &P::ShowAppOpen},
    {"skinId", &P::skinId},
    {"steeringId", &P::steeringId},
    {"hangingId", &P::hangingId},
    {"gearsId", &P::gearsId},
    {"dashItemsId", &P::dashItemsId},
    {"dashboardId", &P::dashboardId},
    {"stickersId", &P::stickersId},
}};

using C = PlayerCar;
inline const std::array<Field<C>, 18> kCar{{
    {"ID", &C::ID},
    {"UnlockPrice", &C::UnlockPrice},
    {"UnlockLevel", &C::UnlockLevel},
    {"UpgradePrice", &C::UpgradePrice},
    {"UpgradeLevel", &C::UpgradeLevel},
    {"Speed", &C::Speed},
    {"Acceleration", &C::Acceleration},
    {"Control", &C::Control},
    {"N2O", &C::N2O},
    {"isLocked", &C::isLocked},
    {"isFullyUpgraded", &C::isFullyUpgraded},
    {"skinId", &C::skinId},
    {"steeringId", &C::steeringId},
    {"hangingId", &C::hangingId},
    {"gearsId", &C::gearsId},
    {"dashItemsId", &C::dashItemsId},
    {"dashboardId", &C::dashboardId},
    {"stickersId", &C::stickersId},
}};

using E = PlayerEnvironment;
inline const std::array<Field<E>, 3> kEnvironment{{
    {"ID", &E::ID},
    {"UnlockPrice", &E::UnlockPrice},
    {"isLocked", &E::isLocked},
}};

using PS = PromoDataSerializeableScript;
inline const std::array<Field<PS>, 3> kPromo{{
    {"Id", &PS::Id},
    {"gameLink", &PS::gameLink},
    {"isPromoClicked", &PS::isPromoClicked},
}};

using PR = PromoDataSrialized;
inline const std::array<Field<PR>, 1> kPromoRoot{{
    {"PromoListList", &PR::PromoListList},
}};

template <class S>
std::span<const Field<S>> table();
template <>
inline std::span<const Field<P>> table<P>() {
    return kProfile;
}
template <>
inline std::span<const Field<C>> table<C>() {
    return kCar;
}
template <>
inline std::span<const Field<E>> table<E>() {
    return kEnvironment;
}
template <>
inline std::span<const Field<PS>> table<PS>() {
    return kPromo;
}
template <>
inline std::span<const Field<PR>> table<PR>() {
    return kPromoRoot;
}

/// Whether a list of S may hold null elements: the car and environment lists, whose slots the
/// game mends from the defaults. A promo list has no defaults by position, so a null is refused.
template <class S>
constexpr bool mayHoldNulls() {
    return std::is_same_v<S, C> || std::is_same_v<S, E>;
}

/// The stored class name of a record type.
template <class S>
const char* className();
template <>
inline const char* className<P>() {
    return "PlayerDataSerializeable";
}
template <>
inline const char* className<C>() {
    return "PlayerCar";
}
template <>
inline const char* className<E>() {
    return "PlayerEnvironment";
}
template <>
inline const char* className<PS>() {
    return "PromoDataSerializeableScript";
}
template <>
inline const char* className<PR>() {
    return "PromoDataSrialized";
}

}  // namespace game::fields
