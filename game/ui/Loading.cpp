// game/ui/Loading.cpp
#include "game/ui/Loading.h"

#include "engine/time/Time.h"
#include "engine/ui/Image.h"

namespace game {

namespace {

constexpr float kFillRate = 0.25f;  // per s of scaled time

}  // namespace

void Loading::update() {
    value += engine::Time::deltaTime() * kFillRate;
    if (fillBar) {
        fillBar->fillAmount = value;
    }
}

}  // namespace game
