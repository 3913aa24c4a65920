// engine/core/Template.h
// An object template: a function that builds an object tree under a root. Instantiating it builds
// the tree and then wakes its components together, so settings made by the template are in place
// before any awake runs.
#pragma once

#include <functional>
#include <string>

namespace engine {

class SceneObject;

struct Template {
    std::string name;  ///< name of the instantiated root
    std::function<void(SceneObject& root)> build;

    explicit operator bool() const { return static_cast<bool>(build); }
};

}  // namespace engine
