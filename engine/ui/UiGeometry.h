// engine/ui/UiGeometry.h
// Where a widget is after layout: its rectangle in its own canvas units and the map from there to
// window pixels (rotation and scale included), plus the small rectangle type the interface uses.
#pragma once

#include <array>

#include <glm/mat3x3.hpp>
#include <glm/vec2.hpp>

namespace engine {

/// An axis-aligned rectangle in window px from the top left.
struct UiRect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;

    glm::vec2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    bool contains(glm::vec2 p) const {
        return p.x >= x && p.y >= y && p.x < x + width && p.y < y + height;
    }
    bool operator==(const UiRect&) const = default;
};

/// A widget's local frame: origin at its pivot, +x right, +y UP, in canvas units (reference
/// pixels of its canvas); the rectangle spans min to min + size in that frame.
struct UiGeometry {
    glm::mat3 toWindow{1.0f};   ///< local canvas units to window px (y down)
    glm::vec2 min{0.0f};        ///< canvas units, relative to the pivot
    glm::vec2 size{0.0f};       ///< canvas units
    float canvasScale = 1.0f;   ///< window px per canvas unit of the canvas (before rotation/scale)
    float windowHeight = 0.0f;  ///< px of the interface's area, for y-up screen positions

    glm::vec2 toWindowPoint(glm::vec2 local) const;
    /// The inverse map; a degenerate widget (zero scale) maps everything to its min corner.
    glm::vec2 toLocalPoint(glm::vec2 window) const;
    bool containsWindowPoint(glm::vec2 window) const;
    /// Corners in window px: local bottom-left, top-left, top-right, bottom-right.
    std::array<glm::vec2, 4> windowCorners() const;
    /// The axis-aligned bounding box of the corners.
    UiRect windowBounds() const;
};

}  // namespace engine
