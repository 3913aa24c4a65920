// game/ui/LevelScreenKeys.cpp
#include "game/ui/LevelScreenKeys.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/ui/Button.h"

namespace game {

bool bindingPressed(const KeyBinding& binding) {
    if (std::any_of(binding.keys.begin(), binding.keys.end(),
                    [](engine::Key k) { return engine::Input::getKeyDown(k); })) {
        return true;
    }
    const int pads = engine::Input::padCount();
    for (engine::PadButton b : binding.padButtons) {
        for (int pad = 0; pad < pads; ++pad) {
            if (engine::Input::getPadButtonDown(b, pad)) {
                return true;
            }
        }
    }
    return false;
}

const KeyScreen* LevelScreenKeys::openScreen() const {
    for (const KeyScreen& s : screens) {
        if (s.screen && s.screen->activeInHierarchy()) {
            return &s;
        }
    }
    return nullptr;
}

void LevelScreenKeys::update() {
    const KeyScreen* open = openScreen();
    if (!open) {
        return;
    }
    for (const KeyBinding& binding : open->bindings) {
        if (binding.action) {
            if (bindingPressed(binding)) {
                engine::Log::debug("LevelScreenKeys: " + open->name + " / an action");
                binding.action();
                return;
            }
            continue;
        }
        if (!binding.button || !binding.button->isInteractable() || !bindingPressed(binding)) {
            continue;
        }
        // One press per frame: the first click may close this screen or open another, and the
        // same key must not go on to press a button of the screen that has just appeared.
        engine::Log::debug("LevelScreenKeys: " + open->name + " / " + binding.button->name());
        binding.button->onClick.notify();
        return;
    }
}

}  // namespace game
