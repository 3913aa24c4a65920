// game/ui/DialogHost.h
// A popup of the menu's list standing in for a dialog that must be a root of its own, because
// the dialog's button destroys the whole tree it stands in (the no-video notice). Each time the
// host opens it builds a fresh copy of the dialog; once that copy is gone it closes its popup
// through the menu, and when the menu closes it first (another popup, the back key) it takes the
// copy down with it.
#pragma once

#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Template.h"

namespace engine {
class SceneObject;
}  // namespace engine

namespace game {

class DialogHost final : public engine::Component {
public:
    engine::Template dialog;
    std::function<void()> closeMenuPopup;  ///< each frame the copy is gone while the host is open

    /// The copy on screen, or none while the host is shut.
    engine::SceneObject* shown() const { return m_dialog.get(); }

private:
    void onEnable() override;
    void update() override;
    void onDisable() override;

    engine::Ref<engine::SceneObject> m_dialog;
};

}  // namespace game
