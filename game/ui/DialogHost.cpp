// game/ui/DialogHost.cpp
#include "game/ui/DialogHost.h"

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"

namespace game {

void DialogHost::onEnable() {
    m_dialog = engine::instantiate(dialog);
}

void DialogHost::update() {
    // A copy already marked for destruction counts as gone, so the popup closes without waiting
    // for its removal.
    if ((!m_dialog || m_dialog->isPendingDestroy()) && closeMenuPopup) {
        closeMenuPopup();
    }
}

void DialogHost::onDisable() {
    // Skips a copy whose own button has already destroyed it.
    if (m_dialog && !m_dialog->isPendingDestroy()) {
        m_dialog->world().destroy(*m_dialog);
    }
    m_dialog = {};
}

}  // namespace game
