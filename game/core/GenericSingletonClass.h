// game/core/GenericSingletonClass.h
// A component that exists once for the whole process and makes itself when first asked for:
// `Instance()` finds it in the loaded scenes or creates an object named after T to carry it. It
// survives scene loads; a later copy destroys its own object.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeName.h"
#include "engine/core/World.h"

namespace game {

template <class T>
class GenericSingletonClass : public engine::Component {
public:
    /// The registered instance; absent until one is created or found, and once it is destroyed.
    static inline engine::Ref<T> instance;

    static T& Instance() {
        if (T* registered = instance.get()) {
            return *registered;
        }
        if (T* found = engine::findObjectOfType<T>()) {
            instance = found;
            return *found;
        }
        engine::SceneObject& object = engine::SceneObject::create(engine::typeName<T>());
        T& created = object.addComponent<T>();  // wakes at once, registering itself
        instance = &created;
        return created;
    }

protected:
    /// Derived components that need an awake of their own call this first.
    void awake() override {
        engine::dontDestroyOnLoad(owner());
        if (instance && instance.get() != static_cast<T*>(this)) {
            engine::destroy(owner());  // one is already registered: this copy goes
            return;
        }
        instance = static_cast<T*>(this);
    }
};

}  // namespace game
