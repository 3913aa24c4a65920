// game/level/PlatformPiece.h
// A piece of a drawn track: where the next piece attaches, and its road, which takes the road
// texture chosen while building before its first frame. While the track is being built the
// piece carries a kinematic body, so a scenery prop whose volume it touches is switched off:
// no tree grows through the road.
#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Material;
class MeshRenderer;
}  // namespace engine

namespace game {

class PlatformPiece final : public engine::Component {
public:
    /// Where the following piece starts, facing the way it runs.
    engine::Ref<engine::SceneObject> nextPiecePos;
    /// The renderer of the road surface (scene setting); its material becomes `_roadMat`.
    engine::Ref<engine::MeshRenderer> road;
    /// The piece's own road material, taken before its first frame.
    std::shared_ptr<engine::Material> _roadMat;

private:
    void awake() override;
    void start() override;
    void onTriggerEnter(engine::Collider& other) override;
};

}  // namespace game
