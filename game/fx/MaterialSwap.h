// game/fx/MaterialSwap.h
// The blink that obstacles and bay outlines share: a renderer shows one material, then the
// other, each for `wait` s of scaled time, for as long as the renderer exists. The arguments are
// read at every swap, so an owner that changes them meanwhile is followed; they must outlive the
// routine, as members of the component running it do (its routines end when it goes).
#pragma once

#include <memory>

#include "engine/core/Ref.h"
#include "engine/time/Routine.h"

namespace engine {
class Material;
class MeshRenderer;
}  // namespace engine

namespace game {

engine::Routine swapMaterials(const engine::Ref<engine::MeshRenderer>& renderer,
                              const std::shared_ptr<engine::Material>& first,
                              const std::shared_ptr<engine::Material>& second, float wait);

}  // namespace game
