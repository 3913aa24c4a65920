// engine/ui/RectTransform.cpp
#include "engine/ui/RectTransform.h"

#include "engine/core/World.h"

namespace engine {

RectTransform& RectTransform::create(std::string name, SceneObject& parent) {
    SceneObject& object = parent.world().createObject(std::move(name), &parent);
    return object.addComponent<RectTransform>();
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
    pivot = anchor;
    anchoredPosition = position;
    sizeDelta = size;
}

}  // namespace engine
