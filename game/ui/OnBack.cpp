// game/ui/OnBack.cpp
#include "game/ui/OnBack.h"

#include "engine/core/SceneObject.h"
#include "engine/input/Input.h"
#include "engine/system/Application.h"

namespace game {

// Hides the optional back button on enabling, then polls the back key each update and quits on it.
void OnBack::onEnable() {
    if (back) {
        back->setActive(false);
    }
}

void OnBack::update() {
    if (engine::Input::backPressed()) {
        engine::Application::quit();
    }
}

}  // namespace game
