// engine/ui/Graphic.h
// The base of everything a widget draws (images, texts): a colour, whether it catches the pointer,
// and the triangles it adds to the frame. Buttons tint it; toggles fade their check mark with it.
#pragma once

#include <glm/vec4.hpp>

#include "engine/core/Component.h"

namespace engine {

class RectTransform;
class UiMeshBuilder;

class Graphic : public Component {
public:
    glm::vec4 color{1.0f};      ///< straight-alpha RGBA, 0 to 1
    bool raycastTarget = true;  ///< catches the pointer (and blocks what lies below)

    /// The colour drawn: `color` times the tint of a button or toggle that drives it.
    glm::vec4 drawnColor() const;

protected:
    Graphic() = default;

private:
    friend class UiDrawBuilder;
    friend class Selectable;
    friend class Toggle;

    /// Appends the widget's triangles; the builder is set to the widget's frame.
    virtual void populate(UiMeshBuilder& mesh, float canvasScale) = 0;

    glm::vec4 m_tint{1.0f};    // set by a Selectable, every layout
    float m_fadeAlpha = 1.0f;  // set by a Toggle for its check mark
};

}  // namespace engine
