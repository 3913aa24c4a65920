// scenes/common/LifecycleHooks.h
// Actions a scene builder ties to points in an object's life: once every component of the scene
// is awake, each time the object is switched off, or a while after it first shows. Builders use it
// for wiring that needs no state of its own (apply the stored settings, pay on closing, hide the
// mission panel); anything with rules of its own is a component in game/.
#pragma once

#include <functional>

#include "engine/core/Component.h"

namespace scenes {

class LifecycleHooks final : public engine::Component {
public:
    std::function<void()> runAtStart;    ///< before the object's first frame
    std::function<void()> runOnDisable;  ///< each time the object or a parent is switched off
    std::function<void()> runAfter;      ///< once, `afterSeconds` after the start
    float afterSeconds = 0.0f;           ///< s of scaled time: the pause slows it as it slows play

private:
    void start() override;
    void onDisable() override;
};

}  // namespace scenes
