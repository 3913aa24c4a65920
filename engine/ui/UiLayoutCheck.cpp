// engine/ui/UiLayoutCheck.cpp
#include "engine/ui/UiLayoutCheck.h"

#include <algorithm>
#include <cstdio>
#include <optional>
#include <unordered_set>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiLayout.h"

namespace engine {

namespace {

// Finds layout faults and returns them as readable sentences. checkLayout looks up the last layer
// that covers the window, then collect turns the nodes from there on into boxes of texts, pictures
// and controls, reporting text faults as it measures. Boxes hidden behind a later opaque image are
// dropped, and the rest are tested against the window's edges and against one another. Boxes are
// in window pixels while text is measured in canvas units, and a node's index stands for its place
// in the draw order.
struct Element {
    const SceneObject* object = nullptr;
    const char* kind = "";
    UiRect box;            ///< window px
    std::size_t node = 0;  ///< its place in the draw order
};

// A graphic that nothing drawn before it shows through.
struct Cover {
    // Kept so that a cover is not held against its own parents or children, which related() tells.
    const SceneObject* object = nullptr;
    UiRect box;  ///< window px
    std::size_t node = 0;
};

// Works on a copy of the geometry with a smaller rectangle, so the widget's rotation and scale
// apply to the part as well. The result is the axis-aligned box around it.
UiRect boundsOf(const UiGeometry& g, glm::vec2 localMin, glm::vec2 localMax) {
    UiGeometry part = g;
    part.min = localMin;
    part.size = localMax - localMin;
    return part.windowBounds();
}

std::optional<UiRect> cut(const UiRect& r, const UiScissor& s) {
    const float x0 = std::max(r.x, static_cast<float>(s.x));
    const float y0 = std::max(r.y, static_cast<float>(s.y));
    const float x1 = std::min(r.x + r.width, static_cast<float>(s.x + s.width));
    const float y1 = std::min(r.y + r.height, static_cast<float>(s.y + s.height));
    // Boxes that merely touch share no area and count as cut away entirely.
    if (x1 - x0 <= 0.0f || y1 - y0 <= 0.0f) {
        return std::nullopt;
    }
    return UiRect{x0, y0, x1 - x0, y1 - y0};
}

// A fully transparent graphic can still catch presses, but it shows nothing and so is no element,
// cover or front layer here.
bool seen(const Graphic& graphic) {
    return graphic.isActiveAndEnabled() && graphic.drawnColor().a > 0.0f;
}

std::string sizeText(glm::vec2 size) {
    char buffer[48];
    // snprintf is given the buffer's size, so a huge value is shortened instead of overrunning it.
    std::snprintf(buffer, sizeof buffer, "%.0f x %.0f", static_cast<double>(size.x),
                  static_cast<double>(size.y));
    return buffer;
}

std::string quoted(const SceneObject& object) {
    return "\"" + object.path() + "\"";
}

// The last node drawn that hides everything before it: a visible press catcher over the window.
std::size_t firstInFront(const UiLayout& layout) {
    const glm::vec2 window(layout.windowSize());
    // Stays 0 when no layer covers the window, and then all nodes are checked.
    std::size_t first = 0;
    for (std::size_t i = 0; i < layout.nodes().size(); ++i) {
        const UiNode& node = layout.nodes()[i];
        const std::optional<UiRect> box = cut(node.geometry.windowBounds(), node.clip);
        // The visible part must reach all four window edges, give or take the tolerance, for the
        // node to count as a layer over the window.
        if (!box || box->x > kLayoutTolerance || box->y > kLayoutTolerance ||
            box->x + box->width < window.x - kLayoutTolerance ||
            box->y + box->height < window.y - kLayoutTolerance) {
            continue;
        }
        for (const Graphic* graphic : layout.graphicsOf(node)) {
            if (graphic->raycastTarget && seen(*graphic)) {
                // No break out of the outer loop: a later match replaces an earlier one, so the
                // frontmost layer wins. The layer's own node is part of what gets checked.
                first = i;
            }
        }
    }
    return first;
}

// The glyphs' box of a text, or none when it shows nothing; glyphs past its rectangle are a fault
// (cut off, or spilling over what is around it).
std::optional<UiRect> textBox(const UiNode& node, Text& text, std::vector<std::string>& faults) {
    // Lays the text out at this canvas's scale. The glyph boxes are measured from the rectangle's
    // bottom-left corner, hence the comparison with 0 and size below.
    const TextLayout& laid = text.updateLayout(node.geometry.canvasScale);
    if (laid.glyphs.empty()) {
        return std::nullopt;
    }
    glm::vec2 low = laid.glyphs.front().min;
    glm::vec2 high = laid.glyphs.front().max;
    for (const TextLayout::Glyph& glyph : laid.glyphs) {
        low = glm::min(low, glyph.min);
        high = glm::max(high, glyph.max);
    }
    // The tolerance is in window pixels and the glyphs are in canvas units: at a scale of 2 the
    // slack is half the number.
    const float slack = kLayoutTolerance / node.geometry.canvasScale;
    const glm::vec2 size = node.geometry.size;
    if (low.x < -slack || low.y < -slack || high.x > size.x + slack || high.y > size.y + slack) {
        // The needed size spans both the rectangle and the glyphs: with a width of 100 and glyphs
        // from -5 to 110 it is 110 - (-5) = 115.
        faults.push_back("text \"" + text.text + "\" of " + quoted(*node.object) +
                         (text.clipToRect ? " is cut" : " spills out") + ": it needs " +
                         sizeText(glm::max(high, size) - glm::min(low, glm::vec2(0.0f))) +
                         " canvas units, its rectangle is " + sizeText(size));
    }
    if (laid.brokeAWord) {
        faults.push_back("text \"" + text.text + "\" of " + quoted(*node.object) +
                         " breaks a word across lines");
    }
    // Adding min moves the glyph box from the rectangle's corner to the pivot-based frame that the
    // geometry maps.
    return boundsOf(node.geometry, node.geometry.min + low, node.geometry.min + high);
}

// The part of its rectangle a picture's sprite fills, centred in it.
UiRect pictureBox(const UiNode& node, const Image& image) {
    const glm::vec2 size = node.geometry.size;
    glm::vec2 drawn = size;
    if (image.sprite && image.sprite->size.x > 0.0f && image.sprite->size.y > 0.0f) {
        const float aspect = image.sprite->size.x / image.sprite->size.y;
        // The tighter side decides: a square sprite in 200 x 100 has aspect 1 against 2, so it is
        // drawn 100 x 100, and centring moves it 50 in from the left.
        drawn = size.x / size.y > aspect ? glm::vec2(size.y * aspect, size.y)
                                         : glm::vec2(size.x, size.x / aspect);
    }
    const glm::vec2 low = node.geometry.min + (size - drawn) * 0.5f;
    return boundsOf(node.geometry, low, low + drawn);
}

void collect(const UiLayout& layout, std::size_t from, std::vector<Element>& elements,
             std::vector<std::string>& faults) {
    // An image with widgets inside serves as their background, so collect does not list it as a
    // picture. All nodes are read for this, including those before `from`.
    std::unordered_set<const SceneObject*> holders;  // objects with a widget laid out inside
    for (const UiNode& node : layout.nodes()) {
        if (const Transform* parent = node.object->transform().parent()) {
            holders.insert(&parent->owner());
        }
    }
    const UiScissor whole{0, 0, layout.windowSize().x, layout.windowSize().y};
    for (std::size_t i = from; i < layout.nodes().size(); ++i) {
        const UiNode& node = layout.nodes()[i];
        if (!node.rect) {
            continue;
        }
        // Cut to the masks above it; with none, kept whole, so what reaches past the window shows.
        const bool masked = node.clip != whole;
        auto add = [&](const char* kind, const std::optional<UiRect>& box) {
            // An empty box passes through as empty, and a box the mask hides completely becomes
            // empty in cut; neither is added.
            if (std::optional<UiRect> shown = box && masked ? cut(*box, node.clip) : box) {
                elements.push_back({node.object, kind, *shown, i});
            }
        };
        for (Graphic* graphic : layout.graphicsOf(node)) {
            if (!seen(*graphic)) {
                continue;
            }
            // Text is tried first; an image counts as a picture only if it keeps its aspect and
            // has no widgets inside. Other graphics add no element of their own.
            if (auto* text = dynamic_cast<Text*>(graphic)) {
                add("text", textBox(node, *text, faults));
            } else if (auto* image = dynamic_cast<Image*>(graphic);
                       image && image->preserveAspect && !holders.contains(node.object)) {
                add("picture", pictureBox(node, *image));
            }
        }
        // One object can give both a text and a control; related() later keeps the two from being
        // reported as an overlap.
        const auto* selectable = node.object->getComponent<Selectable>();
        if (selectable && selectable->isActiveAndEnabled()) {
            add("control", node.geometry.windowBounds());
        }
    }
}

// A label on its button, or a button on its panel, overlaps by design, so objects in the same line
// of descent are not compared.
bool related(const SceneObject& a, const SceneObject& b) {
    return &a == &b || a.transform().isChildOf(b.transform()) ||
           b.transform().isChildOf(a.transform());
}

bool inside(const UiRect& inner, const UiRect& outer) {
    return inner.x >= outer.x - kLayoutTolerance && inner.y >= outer.y - kLayoutTolerance &&
           inner.x + inner.width <= outer.x + outer.width + kLayoutTolerance &&
           inner.y + inner.height <= outer.y + outer.height + kLayoutTolerance;
}

std::vector<Cover> opaqueCovers(const UiLayout& layout, std::size_t from) {
    std::vector<Cover> covers;
    for (std::size_t i = from; i < layout.nodes().size(); ++i) {
        const UiNode& node = layout.nodes()[i];
        for (const Graphic* graphic : layout.graphicsOf(node)) {
            const auto* image = dynamic_cast<const Image*>(graphic);
            // An image that keeps its aspect may leave part of its rectangle bare, and one drawn
            // below full alpha lets things show through, so neither can hide what is behind it.
            if (node.rect && image && !image->preserveAspect && seen(*image) &&
                image->drawnColor().a >= 1.0f) {
                // Cut to the clip, because the part a mask removes covers nothing.
                if (const std::optional<UiRect> box =
                        cut(node.geometry.windowBounds(), node.clip)) {
                    covers.push_back({node.object, *box, i});
                }
            }
        }
    }
    return covers;
}

// px both ways that two boxes share (negative: apart).
glm::vec2 shared(const UiRect& a, const UiRect& b) {
    // Spans 0 to 100 and 80 to 150 share 100 - 80 = 20; if the second starts at 130 the result is
    // -30, a gap of 30.
    return {std::min(a.x + a.width, b.x + b.width) - std::max(a.x, b.x),
            std::min(a.y + a.height, b.y + b.height) - std::max(a.y, b.y)};
}

std::string described(const Element& e) {
    return std::string(e.kind) + " " + quoted(*e.object);
}

}  // namespace

std::vector<std::string> checkLayout(const UiLayout& layout) {
    std::vector<std::string> faults;
    std::vector<Element> elements;
    const std::size_t from = firstInFront(layout);
    collect(layout, from, elements, faults);
    const std::vector<Cover> covers = opaqueCovers(layout, from);
    // Done before the comparisons, so hidden elements cause no overlap or edge faults. The cover
    // must be drawn later and enclose the whole box; an element that sticks out beyond the
    // tolerance stays in.
    std::erase_if(elements, [&covers](const Element& e) {
        return std::any_of(covers.begin(), covers.end(), [&e](const Cover& c) {
            return c.node > e.node && !related(*c.object, *e.object) && inside(e.box, c.box);
        });
    });
    const glm::vec2 window(layout.windowSize());
    for (std::size_t i = 0; i < elements.size(); ++i) {
        const Element& e = elements[i];
        if (e.box.x < -kLayoutTolerance || e.box.y < -kLayoutTolerance ||
            e.box.x + e.box.width > window.x + kLayoutTolerance ||
            e.box.y + e.box.height > window.y + kLayoutTolerance) {
            faults.push_back(described(e) + " reaches past the window's edge");
        }
        // Starting at i + 1 compares each pair once, so an overlap is not reported a second time
        // with the names swapped.
        for (std::size_t j = i + 1; j < elements.size(); ++j) {
            const glm::vec2 both = shared(e.box, elements[j].box);
            // Both directions must exceed the tolerance: boxes side by side can share their full
            // height and still have no width in common.
            if (both.x > kLayoutTolerance && both.y > kLayoutTolerance &&
                !related(*e.object, *elements[j].object)) {
                faults.push_back(described(e) + " overlaps " + described(elements[j]) + " by " +
                                 sizeText(both) + " px");
            }
        }
    }
    return faults;
}

}  // namespace engine
