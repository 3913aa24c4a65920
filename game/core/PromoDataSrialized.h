// game/core/PromoDataSrialized.h
// The promotion list of Promodata.Gd: which of the studio's other games the player has already
// followed, so the promo panel does not offer them again. Stored names and order.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "game/core/ProfileList.h"

namespace game {

struct PromoDataSerializeableScript {
    std::int32_t Id = 0;                  ///< 1-based
    std::optional<std::string> gameLink;  ///< absent: stored as a null string
    bool isPromoClicked = false;

    bool operator==(const PromoDataSerializeableScript&) const = default;
};

struct PromoDataSrialized {
    ProfileList<PromoDataSerializeableScript> PromoListList =
        ProfileList<PromoDataSerializeableScript>::null();

    bool operator==(const PromoDataSrialized&) const = default;
};

}  // namespace game
