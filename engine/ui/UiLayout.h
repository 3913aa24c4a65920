// engine/ui/UiLayout.h
// Places every widget of every canvas for one window size, in draw order (canvases by sort
// order, then each tree depth first in sibling order: parents below children, later siblings
// on top), and finds the topmost widget under a point. The hierarchy is read afresh by each
// build, so a widget moved to another parent or sibling index is placed, drawn and hit where it
// now is; isCurrent() tells, without a build, whether the latest one still holds.
#pragma once

#include <cstddef>
#include <cstdint>
#include <unordered_set>
#include <vector>

#include <glm/gtc/quaternion.hpp>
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
    /// Whether the latest build still holds for `world` at `windowSize`: no object, component,
    /// activity or place in the hierarchy of the world changed since (World::hierarchyChanges),
    /// no other layout ran, and every laid-out widget keeps its rectangle, turn and scale and
    /// every canvas its scale and sort order. Brings the buttons' tints and the sliders' parts up
    /// to date as a build does, so what they show and place is compared too.
    bool isCurrent(const World& world, glm::ivec2 windowSize) const;
    const std::vector<UiNode>& nodes() const { return m_nodes; }
    glm::ivec2 windowSize() const { return m_windowSize; }

    /// The topmost active raycast-target graphic's object at `point` (window px), or nullptr.
    SceneObject* hitTest(glm::vec2 point) const;
    /// The graphics on a node's object, active or not, in component order.
    const std::vector<Graphic*>& graphicsOf(const UiNode& node) const;

private:
    // What a build read of one node: for a widget its rectangle, turn and scale; for a canvas
    // object its scale and sort order.
    struct Inputs {
        glm::vec2 anchorMin{0.0f};
        glm::vec2 anchorMax{0.0f};
        glm::vec2 pivot{0.0f};
        glm::vec2 sizeDelta{0.0f};
        glm::vec2 anchoredPosition{0.0f};
        glm::quat localRotation{1.0f, 0.0f, 0.0f, 0.0f};
        glm::vec3 localScale{1.0f};
        float canvasScale = 0.0f;
        int sortOrder = 0;
    };
    static Inputs widgetInputs(const RectTransform& rt);
    static Inputs canvasInputs(const Canvas& canvas, glm::vec2 window);

    void visit(SceneObject& object, const UiGeometry& parent, const UiScissor& clip,
               Canvas& canvas);
    void warnIfWidget(const SceneObject& object);

    std::vector<UiNode> m_nodes;
    std::vector<Inputs> m_inputs;  // one per node
    const World* m_world = nullptr;
    std::uint64_t m_hierarchyChanges = 0;                 // of m_world at the build
    std::vector<std::vector<Graphic*>> m_canvasGraphics;  // of canvas objects without a rect
    std::unordered_set<const SceneObject*> m_warned;      // told once each
    glm::ivec2 m_windowSize{0};
    unsigned m_stamp = 0;
};

}  // namespace engine
