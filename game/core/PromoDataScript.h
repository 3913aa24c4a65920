// game/core/PromoDataScript.h
// One promoted game in the scene's default promo list.
#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Component.h"

namespace game {

class PromoDataScript final : public engine::Component {
public:
    std::int32_t Id = 0;   ///< 1-based
    std::string gameLink;  ///< the store page a click opens
    bool isPromoClicked = false;
};

}  // namespace game
