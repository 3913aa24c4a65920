// engine/ui/RectTransform.cpp
#include "engine/ui/RectTransform.h"

#include "engine/core/World.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Mask.h"
#include "engine/ui/Selectable.h"

namespace engine {

// Creates widget objects, sets their anchors, and gathers the interface components that sit beside
// a RectTransform. stretch and place change only the inputs of a layout, so geometry() keeps its
// old result until the next one.
RectTransform& RectTransform::create(std::string name, SceneObject& parent) {
    SceneObject& object = parent.world().createObject(std::move(name), &parent);
    return object.addComponent<RectTransform>();
}

const RectTransform::Parts& RectTransform::parts() {
    const auto& components = owner().components();
    const Component* first = components.empty() ? nullptr : components.front().get();
    const Component* last = components.empty() ? nullptr : components.back().get();
    // The count and both end pointers serve as a cheap sign that the list is unchanged; the count
    // starts at the largest size_t, so the first call scans.
    if (m_parts.count == components.size() && m_parts.first == first && m_parts.last == last) {
        return m_parts;
    }
    m_parts = Parts{components.size(), first, last, {}, {}, nullptr};
    for (const auto& c : components) {
        if (auto* graphic = dynamic_cast<Graphic*>(c.get())) {
            m_parts.graphics.push_back(graphic);
        } else if (auto* selectable = dynamic_cast<Selectable*>(c.get())) {
            m_parts.selectables.push_back(selectable);
        } else if (auto* mask = dynamic_cast<Mask*>(c.get())) {
            m_parts.mask = mask;
        }
    }
    return m_parts;
}

void RectTransform::stretch() {
    anchorMin = glm::vec2(0.0f);
    anchorMax = glm::vec2(1.0f);
    sizeDelta = glm::vec2(0.0f);
    anchoredPosition = glm::vec2(0.0f);
}

void RectTransform::place(glm::vec2 anchor, glm::vec2 position, glm::vec2 size) {
    anchorMin = anchor;
    anchorMax = anchor;
    // The pivot follows the anchor, so anchor (1, 1) with position (-10, -10) puts the top right
    // corner 10 units inside the parent's.
    pivot = anchor;
    anchoredPosition = position;
    sizeDelta = size;
}

}  // namespace engine
