// game/fx/BlinkMaterial.h
// Lights a trigger volume up when the player's car drives into or against it: the emission of its
// own material goes on and off every half second from then on, for as long as the object stays
// active. Every touch starts one more blink, so a volume touched twice follows two loops.
#pragma once

#include <memory>

#include "engine/core/Component.h"

namespace engine {
class Material;
class SceneObject;
}  // namespace engine

namespace game {

class BlinkMaterial final : public engine::Component {
public:
    static constexpr float kBlinkWait = 0.5f;  ///< s of scaled time, lit and then dark

    /// Its own renderer's material, made its own and taken before the first frame; its
    /// emission colour is what lights up.
    std::shared_ptr<engine::Material> mat;

private:
    void start() override;
    void onTriggerEnter(engine::Collider& other) override;
    void onCollisionEnter(const engine::Collision& contact) override;
    void touchedBy(const engine::SceneObject& object);
    engine::Routine blink();
};

}  // namespace game
