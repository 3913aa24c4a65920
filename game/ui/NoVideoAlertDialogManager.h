// game/ui/NoVideoAlertDialogManager.h
// The no-video notice: its OK button removes the notice's whole object tree, so the notice must
// be the root of a tree of its own.
#pragma once

#include "engine/core/Component.h"

namespace game {

class NoVideoAlertDialogManager final : public engine::Component {
public:
    /// Destroys the top-most parent of this object, with everything under it.
    void okButtonClicked();
};

}  // namespace game
