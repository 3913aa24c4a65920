// game/core/PromoData.h
// The scene's default promo list, copied into Promodata.Gd the first time the game starts.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/core/PromoDataScript.h"

namespace game {

class PromoData final : public engine::Component {
public:
    std::vector<engine::Ref<PromoDataScript>> PromoListList;
};

}  // namespace game
