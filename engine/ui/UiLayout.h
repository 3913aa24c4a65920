// engine/ui/UiLayout.h
// Places every widget of every canvas for one window size, in draw order (canvases by sort
// order, then each tree depth first in sibling order: parents below children, later siblings
// on top), and finds the topmost widget under a point. The hierarchy is read afresh each time,
// so a widget moved to another parent or sibling index is placed, drawn and hit where it now is.
#pragma once

#include <cstddef>
#include <unordered_set>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/ui/UiDrawList.h"
#include "engine/ui/UiGeometry.h"

namespace engine {

class Canvas;
class Graphic;
class RectTransform;
class SceneObject;
class World;

struct UiNode {
    SceneObject* object = nullptr;
    RectTransform* rect = nullptr;  ///< nullptr for a canvas object without one
    Canvas* canvas = nullptr;       ///< the root canvas of its tree
    UiGeometry geometry;
    UiScissor clip;                  ///< where its graphics may draw and be hit (masks above it)
    std::size_t canvasGraphics = 0;  // for a canvas object without a rect: its graphics' entry
};

class UiLayout {
public:
    /// Lays out the active canvases of `world` for a window of `windowSize` px.
    void build(const World& world, glm::ivec2 windowSize);
    const std::vector<UiNode>& nodes() const { return m_nodes; }
    glm::ivec2 windowSize() const { return m_windowSize; }

    /// The topmost active raycast-target graphic's object at `point` (window px), or nullptr.
    SceneObject* hitTest(glm::vec2 point) const;
    /// The graphics on a node's object, active or not, in component order.
    const std::vector<Graphic*>& graphicsOf(const UiNode& node) const;

private:
    void visit(SceneObject& object, const UiGeometry& parent, const UiScissor& clip,
               Canvas& canvas);
    void warnIfWidget(const SceneObject& object);

    std::vector<UiNode> m_nodes;
    std::vector<std::vector<Graphic*>> m_canvasGraphics;  // of canvas objects without a rect
    std::unordered_set<const SceneObject*> m_warned;      // told once each
    glm::ivec2 m_windowSize{0};
    unsigned m_stamp = 0;
};

}  // namespace engine
