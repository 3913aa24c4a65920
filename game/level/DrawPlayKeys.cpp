// game/level/DrawPlayKeys.cpp
#include "game/level/DrawPlayKeys.h"

#include "engine/core/SceneObject.h"
#include "engine/input/Input.h"
#include "game/level/DrawPlayController.h"

namespace game {

namespace {

using engine::Input;
using engine::Key;
using engine::PadButton;

// Turns key and pad presses into DrawPlayController calls, chosen by which buttons are on screen.
// The checks form one else-if chain, so an update performs at most one action: Up and Right
// pressed in the same frame lay only a straight piece.
bool pressed(Key key, PadButton button) {
    return Input::getKeyDown(key) || Input::getPadButtonDown(button);
}

bool shown(const engine::Ref<engine::SceneObject>& object) {
    return object && object->activeInHierarchy();
}

}  // namespace

void DrawPlayKeys::update() {
    DrawPlayController* c = controller.get();
    if (!c) {
        return;
    }
    // While the weather panel replaces drawButtons, and before the finish brings up startGameBtn,
    // neither branch applies.
    if (shown(c->drawButtons)) {
        if (pressed(Key::UP, PadButton::DPAD_UP)) {
            c->SpawnFront();
        } else if (pressed(Key::RIGHT, PadButton::DPAD_RIGHT)) {
            c->SpawnRight();
        } else if (pressed(Key::LEFT, PadButton::DPAD_LEFT)) {
            c->SpawnLeft();
        } else if (pressed(Key::W, PadButton::Y)) {
            c->ShowWeather();
        }
    } else if (shown(c->startGameBtn)) {
        if (pressed(Key::ENTER, PadButton::A)) {
            c->StartGame();
        } else if (pressed(Key::R, PadButton::X)) {
            c->ReCreate();
        }
    }
}

}  // namespace game
