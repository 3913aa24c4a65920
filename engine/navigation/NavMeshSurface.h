// engine/navigation/NavMeshSurface.h
// Keeps a scene's navigation mesh for the path agents in it, or why the scene has none.
#pragma once

#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/navigation/NavMesh.h"

namespace engine {

class NavMeshSurface final : public Component {
public:
    /// The scene's mesh; nullptr when it could not be built.
    std::shared_ptr<const NavMesh> mesh;
    /// Why the scene's computer cars cannot find their way ("no ground a car can drive on",
    /// a car placed off the mesh); empty when they can.
    std::string problem;
};

}  // namespace engine
