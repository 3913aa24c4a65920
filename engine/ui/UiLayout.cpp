// engine/ui/UiLayout.cpp
#include "engine/ui/UiLayout.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"

namespace engine {

namespace {

// Lays the widget trees out as a flat list of nodes, which hitTest walks backwards to find the
// topmost. build gives each root canvas a frame covering the window, then visit goes down the
// children and derives each frame and clip from the parent's. Beside m_nodes it fills m_inputs,
// with the values it read for the node at the same index; isCurrent reads them anew and compares.
// The nodes hold raw pointers into the world, so after a change there they need a new build before
// use.
bool contains(const UiScissor& s, glm::vec2 p) {
    return p.x >= static_cast<float>(s.x) && p.y >= static_cast<float>(s.y) &&
           p.x < static_cast<float>(s.x + s.width) && p.y < static_cast<float>(s.y + s.height);
}

// Rounds outwards so that partly covered pixels stay in: x 10.4 with width 20.2 becomes 10 to 31.
// Rectangles that do not meet give a width or height of 0, never a negative one.
UiScissor intersect(const UiScissor& s, const UiRect& r) {
    const int x0 = std::max(s.x, static_cast<int>(std::floor(r.x)));
    const int y0 = std::max(s.y, static_cast<int>(std::floor(r.y)));
    const int x1 = std::min(s.x + s.width, static_cast<int>(std::ceil(r.x + r.width)));
    const int y1 = std::min(s.y + s.height, static_cast<int>(std::ceil(r.y + r.height)));
    return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

// The widget's own turn and stretch from its Transform: rotation about Z and scale in X and Y.
glm::mat3 localMatrix(const Transform& t, glm::vec2 pivotPosition) {
    // The angle is read off where the rotation takes the x axis: a quarter turn about Z gives (0,
    // 1, 0), so atan2 returns 90 degrees in radians.
    const glm::vec3 right = t.localRotation() * glm::vec3(1.0f, 0.0f, 0.0f);
    const float angle = std::atan2(right.y, right.x);
    const float c = std::cos(angle);
    const float s = std::sin(angle);
    const glm::vec3& scale = t.localScale();
    glm::mat3 m(1.0f);
    // The columns scale first, then turn, then move the pivot to its place in the parent's frame.
    m[0] = glm::vec3(c * scale.x, s * scale.x, 0.0f);
    m[1] = glm::vec3(-s * scale.y, c * scale.y, 0.0f);
    m[2] = glm::vec3(pivotPosition, 1.0f);
    return m;
}

}  // namespace

const std::vector<Graphic*>& UiLayout::graphicsOf(const UiNode& node) const {
    if (node.rect) {
        return node.rect->parts().graphics;
    }
    return m_canvasGraphics[node.canvasGraphics];
}

// canvasScale and sortOrder keep their defaults here, as the widget fields do in canvasInputs, so
// unused fields compare equal.
UiLayout::Inputs UiLayout::widgetInputs(const RectTransform& rt) {
    const Transform& t = rt.owner().transform();
    Inputs in;
    in.anchorMin = rt.anchorMin;
    in.anchorMax = rt.anchorMax;
    in.pivot = rt.pivot;
    in.sizeDelta = rt.sizeDelta;
    in.anchoredPosition = rt.anchoredPosition;
    in.localRotation = t.localRotation();
    in.localScale = t.localScale();
    return in;
}

UiLayout::Inputs UiLayout::canvasInputs(const Canvas& canvas, glm::vec2 window) {
    Inputs in;
    in.canvasScale = canvas.scaleIn(window);
    in.sortOrder = canvas.sortOrder;
    return in;
}

bool UiLayout::isCurrent(const World& world, glm::ivec2 windowSize) const {
    // Tested before the nodes are touched: their pointers are followed below only when the
    // hierarchy has not changed. The stamp is shared by all layouts, so a build by another one
    // makes this one stale.
    if (&world != m_world || world.hierarchyChanges() != m_hierarchyChanges ||
        windowSize != m_windowSize || m_stamp != RectTransform::s_layoutStamp) {
        return false;
    }
    const glm::vec2 window(windowSize);
    for (std::size_t i = 0; i < m_nodes.size(); ++i) {
        const UiNode& node = m_nodes[i];
        Inputs now;
        // A canvas object may have a RectTransform too, but build ignores its anchors, so just the
        // scale and sort order are compared.
        if (&node.canvas->owner() == node.object) {
            now = canvasInputs(*node.canvas, window);
        } else {
            for (Selectable* selectable : node.rect->parts().selectables) {
                // Has to run before widgetInputs, since it may change the rectangle that is about
                // to be read.
                selectable->prepareLayout();
            }
            now = widgetInputs(*node.rect);
        }
        // Bit for bit: a build from the same bits gives the same layout.
        if (std::memcmp(&now, &m_inputs[i], sizeof(Inputs)) != 0) {
            return false;
        }
    }
    return true;
}

void UiLayout::build(const World& world, glm::ivec2 windowSize) {
    m_nodes.clear();
    m_inputs.clear();
    m_canvasGraphics.clear();
    m_world = &world;
    m_hierarchyChanges = world.hierarchyChanges();
    m_windowSize = windowSize;
    m_stamp = ++RectTransform::s_layoutStamp;
    const glm::vec2 window(windowSize);
    const UiScissor full{0, 0, windowSize.x, windowSize.y};
    for (Canvas* canvas : Canvas::rootCanvases(world)) {
        const float scale = canvas->scaleIn(window);
        canvas->m_scaleFactor = scale;
        // A 1920 x 1080 window at scale 1.5 gives a canvas of 1280 x 720 units.
        canvas->m_size = window / scale;
        // Canvas units have y up from the window's bottom left.
        UiGeometry root;
        root.toWindow = glm::mat3(1.0f);
        root.toWindow[0] = glm::vec3(scale, 0.0f, 0.0f);
        root.toWindow[1] = glm::vec3(0.0f, -scale, 0.0f);
        // Together with the negative y column this flips y: in that window local y 0 lands at
        // 1080, the bottom, and local y 720 at 1080 - 720 * 1.5 = 0, the top.
        root.toWindow[2] = glm::vec3(0.0f, window.y, 1.0f);
        root.size = canvas->m_size;
        root.canvasScale = scale;
        root.windowHeight = window.y;
        SceneObject& object = canvas->owner();
        RectTransform* rt = object.getComponent<RectTransform>();
        if (rt) {
            rt->m_geometry = root;
            rt->m_layoutStamp = m_stamp;
        }
        UiNode node{&object, rt, canvas, root, full};
        // With no RectTransform there are no cached parts to ask, so the graphics are gathered
        // here and the node keeps their index.
        if (!rt) {
            std::vector<Graphic*> graphics;
            for (const auto& c : object.components()) {
                if (auto* graphic = dynamic_cast<Graphic*>(c.get())) {
                    graphics.push_back(graphic);
                }
            }
            node.canvasGraphics = m_canvasGraphics.size();
            m_canvasGraphics.push_back(std::move(graphics));
        }
        m_nodes.push_back(node);
        m_inputs.push_back(canvasInputs(*canvas, window));
        for (Transform* child : object.transform().children()) {
            visit(child->owner(), root, full, *canvas);
        }
    }
}

void UiLayout::visit(SceneObject& object, const UiGeometry& parent, const UiScissor& clip,
                     Canvas& canvas) {
    if (!object.activeSelf()) {
        return;
    }
    RectTransform* rt = object.getComponent<RectTransform>();
    // Children are laid out against their parent's rectangle, so without one the whole subtree is
    // left out.
    if (!rt) {
        warnIfWidget(object);
        return;
    }
    const RectTransform::Parts& parts = rt->parts();
    for (Selectable* selectable : parts.selectables) {
        selectable->prepareLayout();
    }
    // In a parent 800 wide, anchors 0 and 1 with sizeDelta -20 give a width of 780. With pivot 0.5
    // the anchor point is 400 from the parent's left and min is -390, so the widget spans 10 to
    // 790.
    const glm::vec2 size = (rt->anchorMax - rt->anchorMin) * parent.size + rt->sizeDelta;
    const glm::vec2 anchorPoint =
        parent.min + parent.size * (rt->anchorMin + (rt->anchorMax - rt->anchorMin) * rt->pivot);
    UiGeometry g;
    g.toWindow =
        parent.toWindow * localMatrix(object.transform(), anchorPoint + rt->anchoredPosition);
    g.min = -rt->pivot * size;
    g.size = size;
    g.canvasScale = parent.canvasScale;
    g.windowHeight = parent.windowHeight;
    rt->m_geometry = g;
    rt->m_layoutStamp = m_stamp;
    // Added before the children are visited, which puts a parent below them in draw order. m_nodes
    // and m_inputs must grow together, as isCurrent pairs them by index.
    m_nodes.push_back({&object, rt, &canvas, g, clip});
    m_inputs.push_back(widgetInputs(*rt));

    UiScissor childClip = clip;
    // The mask narrows the clip of its children alone; its own node was stored with the clip from
    // above. A turned mask clips to its bounding box.
    if (parts.mask && parts.mask->enabled()) {
        childClip = intersect(clip, g.windowBounds());
    }
    for (Transform* child : object.transform().children()) {
        visit(child->owner(), g, childClip, canvas);
    }
}

void UiLayout::warnIfWidget(const SceneObject& object) {
    for (const auto& c : object.components()) {
        if (dynamic_cast<const Graphic*>(c.get()) || dynamic_cast<const Selectable*>(c.get())) {
            // insert reports true just the first time, so repeated builds do not repeat the
            // warning.
            if (m_warned.insert(&object).second) {
                Log::warn("UiLayout: \"" + object.path() +
                          "\" has interface components but no RectTransform, so it and its "
                          "children are not shown");
            }
            return;
        }
    }
}

SceneObject* UiLayout::hitTest(glm::vec2 point) const {
    for (auto it = m_nodes.rbegin(); it != m_nodes.rend(); ++it) {
        if (!contains(it->clip, point) || !it->geometry.containsWindowPoint(point)) {
            continue;
        }
        // A node whose graphics are all inactive or not raycast targets lets the point through to
        // the nodes drawn before it.
        for (const Graphic* graphic : graphicsOf(*it)) {
            if (graphic->raycastTarget && graphic->isActiveAndEnabled()) {
                return it->object;
            }
        }
    }
    return nullptr;
}

}  // namespace engine
