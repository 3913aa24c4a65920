// game/level/CoinCollector.cpp
#include "game/level/CoinCollector.h"

#include "engine/physics/Collider.h"
#include "game/core/PlayerDataController.h"
#include "game/level/LevelsManager.h"

namespace game {

namespace {
constexpr float kEffectHeight = 1.0f;   // m above the coin
constexpr float kEffectSeconds = 1.0f;  // s of scaled time the pickup effect shows
}  // namespace

void CoinCollector::onTriggerEnter(engine::Collider& other) {
    if (m_collected || !other.hasTag("PlayerCollider")) {
        return;
    }
    m_collected = true;
    if (LevelsManager* levels = LevelsManager::instance; levels && levels->coinsAnim) {
        engine::Transform& effect = levels->coinsAnim->transform();
        effect.setPosition(transform().position() + glm::vec3(0.0f, kEffectHeight, 0.0f));
        effect.setRotation(transform().rotation());
        levels->coinsAnim->setActive(true);
    }
    if (PlayerDataController* profile = PlayerDataController::Instance) {
        profile->playerData.PlayerGold += kGoldPerCoin;
        profile->SaveSoon();
    }
    owner().setActive(false);
    // A delayed call outlives the coin's deactivation; a routine would not.
    invoke("stopAnim", kEffectSeconds, [this] { stopAnim(); });
}

void CoinCollector::stopAnim() {
    if (LevelsManager* levels = LevelsManager::instance; levels && levels->coinsAnim) {
        levels->coinsAnim->setActive(false);
    }
}

}  // namespace game
