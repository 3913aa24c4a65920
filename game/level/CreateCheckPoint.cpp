// game/level/CreateCheckPoint.cpp
#include "game/level/CreateCheckPoint.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"

namespace game {

// Makes one copy per call, checking the template and marker before instantiating, so a failed call
// leaves no stray object in the scene.
engine::SceneObject* CreateCheckPoint::createObject() {
    if (!clone) {
        engine::Log::warn("CreateCheckPoint: " + owner().path() + " has no clone template");
        return nullptr;
    }
    if (!transformPos) {
        engine::Log::warn("CreateCheckPoint: " + owner().path() + " has no transformPos");
        return nullptr;
    }
    engine::SceneObject& copy = engine::instantiate(clone);  // keeps the template's own turn
    copy.transform().setPosition(transformPos->transform().position());
    // Unlike the other two, a missing parent is allowed: the copy is still returned, without a
    // warning.
    if (parent) {
        copy.transform().setParent(&parent->transform(), true);
    }
    return &copy;
}

}  // namespace game
