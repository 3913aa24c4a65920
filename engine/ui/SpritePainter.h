// engine/ui/SpritePainter.h
// Paints the interface's pictures by code: shapes given as signed distances (px, negative
// inside), each filled with a colour and laid over the earlier ones, with edges anti-aliased
// from the distance. Coordinates are px from the picture's BOTTOM left, y up.
#pragma once

#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "engine/ui/UiImage.h"

namespace engine {

class SpritePainter {
public:
    /// Signed distance in px from a point (px, y up) to a shape's edge; negative inside.
    using Shape = std::function<float(glm::vec2)>;

    SpritePainter(int width, int height);

    /// Lays `shape` in a straight-alpha colour over what is painted already.
    void fill(const Shape& shape, const glm::vec4& color);
    std::shared_ptr<UiImage> finish(std::string name) const;

private:
    int m_width;
    int m_height;
    std::vector<glm::vec4> m_premultiplied;  // rows from the top
};

/// Distance functions to build shapes with (px, y up).
namespace sdf {
float circle(glm::vec2 p, glm::vec2 center, float radius);
float roundBox(glm::vec2 p, glm::vec2 center, glm::vec2 halfSize, float cornerRadius);
float segment(glm::vec2 p, glm::vec2 a, glm::vec2 b, float radius);
/// Any simple polygon, points in either winding.
float polygon(glm::vec2 p, std::span<const glm::vec2> points);
/// A stroke of `thickness` along a circle from `fromDeg` counter-clockwise over `sweepDeg`,
/// round ends; 0 degrees points right.
float arc(glm::vec2 p, glm::vec2 center, float radius, float thickness, float fromDeg,
          float sweepDeg);
glm::vec2 rotate(glm::vec2 p, glm::vec2 center, float degrees);  ///< counter-clockwise
inline float unite(float a, float b) {
    return a < b ? a : b;
}
inline float subtract(float a, float b) {
    return a > -b ? a : -b;
}  ///< a without b
inline float intersect(float a, float b) {
    return a > b ? a : b;
}
}  // namespace sdf

}  // namespace engine
