// scenes/common/Tooltip.h
// The name of an icon button, shown next to it while the mouse rests over it or the keyboard or
// pad focus is on it, so a button that is only a picture says what it does. One label per canvas
// ("Tooltip", last among the canvas's children so it draws over the rest) serves all its buttons:
// below the button, or above it when there is no room below, always inside the window.
#pragma once

#include <string>

#include "engine/core/Component.h"

namespace scenes::ui {

class Tooltip final : public engine::Component {
public:
    std::string text;

    /// The words shown now by the canvas's label, or empty when it is hidden.
    static std::string shownOn(const engine::SceneObject& canvasObject);

private:
    void update() override;
    void onDisable() override;

    bool m_labelMade = false;  ///< the canvas's label was looked for (and made) once
    bool m_showing = false;    ///< this button put its words on the label
};

}  // namespace scenes::ui
