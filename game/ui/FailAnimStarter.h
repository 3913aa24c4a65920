// game/ui/FailAnimStarter.h
// Starts the fail panel's elements appearing one after another (failedanim) each time the panel
// opens: every element is hidden again and the sequence begins from the first, so a second loss
// in the same scene plays it as the first did.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace game {

class failedanim;

class FailAnimStarter final : public engine::Component {
public:
    engine::Ref<failedanim> anim;  ///< optional: without it an opening shows nothing new

private:
    void onEnable() override;
};

}  // namespace game
