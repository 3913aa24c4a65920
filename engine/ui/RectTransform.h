// engine/ui/RectTransform.h
// The rectangle of a widget within its parent's: anchors, pivot, size and position in canvas
// units, with +y UP (anchor (0, 0) is the parent's bottom left). Every widget object carries one;
// an object without one is not part of the interface, nor is anything below it.
//
// The object's Transform adds the rest: its local rotation about Z (degrees, counter-clockwise
// as seen) and its local scale X and Y turn and scale the widget about its pivot, children
// included. The Transform's local position is not used: anchoredPosition places the widget.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/core/Component.h"
#include "engine/ui/UiGeometry.h"

namespace engine {

class Graphic;
class Mask;
class Selectable;

class RectTransform final : public Component {
public:
    glm::vec2 anchorMin{0.5f};         ///< 0 to 1 of the parent's rectangle
    glm::vec2 anchorMax{0.5f};         ///< 0 to 1 of the parent's rectangle
    glm::vec2 pivot{0.5f};             ///< 0 to 1 of its own rectangle
    glm::vec2 sizeDelta{100.0f};       ///< canvas units added to the anchors' span
    glm::vec2 anchoredPosition{0.0f};  ///< canvas units from the anchors' point to the pivot

    /// Creates a widget object under `parent` with a RectTransform (centred, 100 x 100).
    static RectTransform& create(std::string name, SceneObject& parent);

    /// Fills the parent: anchors 0 to 1, no size delta, no offset.
    void stretch();
    /// Fixed size at an anchor point of the parent (anchors and pivot both at `anchor`).
    void place(glm::vec2 anchor, glm::vec2 position, glm::vec2 size);

    // [SECTION] Results of the latest layout (the interface lays out every frame in which
    // something it reads changed)
    const UiGeometry& geometry() const { return m_geometry; }
    /// Window px from the top left; the bounding box when rotated.
    UiRect rect() const { return m_geometry.windowBounds(); }
    /// The size of the rectangle in canvas units.
    glm::vec2 size() const { return m_geometry.size; }
    /// The pivot in window px from the top left.
    glm::vec2 windowPivot() const { return m_geometry.toWindowPoint({0.0f, 0.0f}); }
    /// The pivot in px from the BOTTOM left, y up: the screen convention of PointerEvent's
    /// screenPosition (the steering wheel measures its angles about this point).
    glm::vec2 screenPivot() const {
        const glm::vec2 p = windowPivot();
        return {p.x, m_geometry.windowHeight - p.y};
    }
    std::array<glm::vec2, 4> windowCorners() const { return m_geometry.windowCorners(); }
    /// Laid out in the latest layout: false for an inactive widget or one outside any canvas.
    bool isLaidOut() const { return m_layoutStamp != 0 && m_layoutStamp == s_layoutStamp; }

private:
    friend class UiLayout;

    // The interface components of the object, found once and found again only when its list of
    // components changes (a component added, or one destroyed at the end of a frame).
    struct Parts {
        std::size_t count = static_cast<std::size_t>(-1);
        const Component* first = nullptr;
        const Component* last = nullptr;
        std::vector<Graphic*> graphics;
        std::vector<Selectable*> selectables;
        Mask* mask = nullptr;
    };
    const Parts& parts();

    UiGeometry m_geometry;
    Parts m_parts;
    unsigned m_layoutStamp = 0;
    static inline unsigned s_layoutStamp = 0;
};

}  // namespace engine
