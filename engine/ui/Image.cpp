// engine/ui/Image.cpp
#include "engine/ui/Image.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "engine/ui/SpriteLibrary.h"
#include "engine/ui/UiMeshBuilder.h"

namespace engine {

namespace {

// Turns an image's rectangle into textured geometry in the widget's local units, where y points
// up. populate settles the rectangle, fitted to the sprite's shape if asked, and hands it on as
// one quad, a nine-slice grid or a pie. A linear fill also goes through the nine-slice code, with
// a smaller shown window. Points are mapped to the texture through the uv corners held here, so a
// cut piece crops the picture instead of squeezing it.
struct UvFrame {
    glm::vec2 atMin;  // uv at the local bottom left
    glm::vec2 atMax;  // uv at the local top right
};

// Sprite uvs run down from the top left while local y runs up, so v is swapped: the bottom left
// corner takes uvMin.x and uvMax.y.
UvFrame uvFrame(const Sprite& sprite) {
    return {{sprite.uvMin.x, sprite.uvMax.y}, {sprite.uvMax.x, sprite.uvMin.y}};
}

// Maps p linearly from [min, max] to the uv corners; the floor of 1e-6 keeps an empty rectangle
// from dividing by zero.
glm::vec2 uvAt(const UvFrame& f, glm::vec2 min, glm::vec2 max, glm::vec2 p) {
    const glm::vec2 t = (p - min) / glm::max(max - min, glm::vec2(1e-6f));
    return f.atMin + t * (f.atMax - f.atMin);
}

// Where a ray from the rectangle's centre at `angle` (radians, counter-clockwise from +x)
// leaves the rectangle.
glm::vec2 rayToEdge(glm::vec2 center, glm::vec2 half, float angle) {
    const glm::vec2 d(std::cos(angle), std::sin(angle));
    // Distances along the ray to the vertical and the horizontal side; the nearer one is the exit.
    // With half (50, 20) at 45 degrees, tx is about 70.7 and ty about 28.3, so the ray leaves
    // through the top, (20, 20) from the centre. A ray parallel to a side gets a huge distance, so
    // that side cannot win.
    const float tx = std::abs(d.x) > 1e-6f ? half.x / std::abs(d.x) : 1e30f;
    const float ty = std::abs(d.y) > 1e-6f ? half.y / std::abs(d.y) : 1e30f;
    return center + d * std::min(tx, ty);
}

}  // namespace

void Image::setSprite(std::string_view name) {
    sprite = SpriteLibrary::get(name);
}

void Image::populate(UiMeshBuilder& mesh, float /*canvasScale*/) {
    const UiGeometry& g = mesh.geometry();
    glm::vec2 min = g.min;
    glm::vec2 max = g.min + g.size;
    const glm::vec4 drawn = premultiplied(drawnColor());
    const Sprite& picture = sprite ? *sprite : *SpriteLibrary::white();
    // Needs a positive sprite size, as both axes are divided by below. A square sprite in a 200 x
    // 100 rectangle has aspect 1 against 2, so the width drops to 100 and centring leaves 50 free
    // on each side.
    if (preserveAspect && sprite && type != Type::SLICED && sprite->size.x > 0.0f &&
        sprite->size.y > 0.0f) {
        const float spriteAspect = sprite->size.x / sprite->size.y;
        const glm::vec2 size = max - min;
        glm::vec2 fitted = size;
        if (size.x / std::max(size.y, 1e-6f) > spriteAspect) {
            fitted.x = size.y * spriteAspect;
        } else {
            fitted.y = size.x / spriteAspect;
        }
        const glm::vec2 center = (min + max) * 0.5f;
        min = center - fitted * 0.5f;
        max = center + fitted * 0.5f;
    }
    switch (type) {
        case Type::SIMPLE: {
            const UvFrame f = uvFrame(picture);
            mesh.quad(picture.texture, min, max, f.atMin, f.atMax, drawn);
            break;
        }
        case Type::SLICED:
            populateSliced(mesh, picture, min, max, min, max, drawn);
            break;
        case Type::FILLED:
            populateFilled(mesh, picture, min, max, drawn);
            break;
    }
}

void Image::populateSliced(UiMeshBuilder& mesh, const Sprite& picture, glm::vec2 min, glm::vec2 max,
                           glm::vec2 shownMin, glm::vec2 shownMax, const glm::vec4& drawn) const {
    const UvFrame f = uvFrame(picture);
    // Without borders one quad is enough; its uvs are still measured against the full rectangle,
    // so a half-filled bar shows half of the picture.
    if (picture.border == glm::vec4(0.0f)) {
        mesh.quad(picture.texture, shownMin, shownMax, uvAt(f, min, max, shownMin),
                  uvAt(f, min, max, shownMax), drawn);
        return;
    }
    // Borders in canvas units (left, bottom, right, top), shrunk together when the rectangle is
    // smaller than the two borders across it, so corners stay round instead of overlapping.
    const float ppu = std::max(pixelsPerUnitMultiplier, 1e-3f);
    glm::vec4 b = picture.border / ppu;
    const glm::vec2 size = max - min;
    // Borders of 30 and 30 in a rectangle 40 wide give sx = 40 / 60: each becomes 20 and the
    // middle column has no width left.
    const float sx = (b.x + b.z) > size.x ? size.x / (b.x + b.z) : 1.0f;
    const float sy = (b.y + b.w) > size.y ? size.y / (b.y + b.w) : 1.0f;
    b *= glm::vec4(sx, sy, sx, sy);
    // The same cuts in uv: the sprite's border as a share of its size.
    const glm::vec2 spriteSize = glm::max(picture.size, glm::vec2(1.0f));
    // Taken from the border before it was scaled or shrunk, so a smaller corner still shows the
    // whole corner of the picture.
    const glm::vec4 share = picture.border / glm::vec4(spriteSize, spriteSize);
    const std::array<float, 4> xs = {min.x, min.x + b.x, max.x - b.z, max.x};
    const std::array<float, 4> ys = {min.y, min.y + b.y, max.y - b.w, max.y};
    const glm::vec2 du = f.atMax - f.atMin;
    const std::array<float, 4> us = {f.atMin.x, f.atMin.x + du.x * share.x,
                                     f.atMax.x - du.x * share.z, f.atMax.x};
    // du.y is negative when v runs down, so adding at the bottom and subtracting at the top both
    // move the cut inwards.
    const std::array<float, 4> vs = {f.atMin.y, f.atMin.y + du.y * share.y,
                                     f.atMax.y - du.y * share.w, f.atMax.y};
    for (int j = 0; j < 3; ++j) {
        for (int i = 0; i < 3; ++i) {
            const glm::vec2 cellMin(xs[i], ys[j]);
            const glm::vec2 cellMax(xs[i + 1], ys[j + 1]);
            const glm::vec2 lo = glm::max(cellMin, shownMin);
            const glm::vec2 hi = glm::min(cellMax, shownMax);
            // Skips cells outside the shown part, and those without area, such as the middle
            // column once the borders meet.
            if (lo.x >= hi.x || lo.y >= hi.y) {
                continue;
            }
            const UvFrame cell{{us[i], vs[j]}, {us[i + 1], vs[j + 1]}};
            mesh.quad(picture.texture, lo, hi, uvAt(cell, cellMin, cellMax, lo),
                      uvAt(cell, cellMin, cellMax, hi), drawn);
        }
    }
}

void Image::populateFilled(UiMeshBuilder& mesh, const Sprite& picture, glm::vec2 min, glm::vec2 max,
                           const glm::vec4& drawn) const {
    const float amount = std::clamp(fillAmount, 0.0f, 1.0f);
    if (amount <= 0.0f) {
        return;
    }
    const UvFrame f = uvFrame(picture);
    const auto& texture = picture.texture;
    if (fillMethod != FillMethod::RADIAL_360) {
        glm::vec2 lo = min;
        glm::vec2 hi = max;
        if (fillMethod == FillMethod::HORIZONTAL) {
            // At 0.25 a rectangle 200 wide shows 50 units: RIGHT moves the left edge to max.x -
            // 50, and any other origin fills from the left.
            const float w = (max.x - min.x) * amount;
            if (fillOrigin == FillOrigin::RIGHT) {
                lo.x = max.x - w;
            } else {
                hi.x = min.x + w;
            }
        } else {
            const float h = (max.y - min.y) * amount;
            if (fillOrigin == FillOrigin::TOP) {
                lo.y = max.y - h;
            } else {
                hi.y = min.y + h;
            }
        }
        populateSliced(mesh, picture, min, max, lo, hi, drawn);
        return;
    }
    // A pie from the centre: the sweep starts at the origin's edge and walks the rectangle's
    // outline, with a point at every corner it passes so the edge stays straight.
    const glm::vec2 center = (min + max) * 0.5f;
    const glm::vec2 half = (max - min) * 0.5f;
    constexpr float kPi = 3.14159265f;
    float start = kPi * 0.5f;  // TOP
    switch (fillOrigin) {
        case FillOrigin::RIGHT:
            start = 0.0f;
            break;
        case FillOrigin::BOTTOM:
            start = -kPi * 0.5f;
            break;
        case FillOrigin::LEFT:
            start = kPi;
            break;
        case FillOrigin::TOP:
            break;
    }
    // Angles grow counter-clockwise, so a clockwise fill walks them downwards.
    const float sign = fillClockwise ? -1.0f : 1.0f;
    const float sweep = amount * 2.0f * kPi;
    // Holds distances along the sweep, not absolute angles: 0 and the sweep are its ends, with the
    // corners passed in between.
    std::vector<float> angles = {0.0f};
    const float cornerAngle = std::atan2(half.y, half.x);
    for (float corner : {cornerAngle, kPi - cornerAngle, kPi + cornerAngle, -cornerAngle}) {
        // The corner's distance along the sweep, 0 to 2 pi.
        float along = sign * (corner - start);
        // The second fmod brings negative distances into range. Clockwise from TOP in a square,
        // the top right corner gives pi/4, while the top left gives -pi/4, which wraps to 7 pi/4.
        along = std::fmod(std::fmod(along, 2.0f * kPi) + 2.0f * kPi, 2.0f * kPi);
        // Corners lying exactly on either end are left out, since the ends are points already.
        if (along > 0.0f && along < sweep) {
            angles.push_back(along);
        }
    }
    angles.push_back(sweep);
    // The corners were tested in a fixed order, not that of the sweep; unsorted, the outline would
    // cross itself.
    std::sort(angles.begin(), angles.end());
    std::vector<glm::vec2> points = {center};
    for (float a : angles) {
        points.push_back(rayToEdge(center, half, start + sign * a));
    }
    std::vector<glm::vec2> uvs;
    uvs.reserve(points.size());
    for (const glm::vec2& p : points) {
        uvs.push_back(uvAt(f, min, max, p));
    }
    mesh.polygon(texture, points, uvs, drawn);
}

}  // namespace engine
