// engine/ui/Canvas.cpp
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/core/SceneObject.h"

namespace engine {

namespace {

// Works out how many window pixels a canvas unit covers and which canvases are roots, in draw
// order. Canvases add themselves to this shared list when enabled and leave it when disabled or
// destroyed; rootCanvases() filters and sorts a copy of it.
std::vector<Canvas*>& enabledCanvases() {
    static std::vector<Canvas*> s_enabled;
    return s_enabled;
}

std::uint64_t s_nextSerial = 1;

}  // namespace

// The log blend treats doubling and halving as equal steps: a 2560x720 window on a 1280x720
// reference at match 0.5 gives logs 1 and 0, blended to 0.5, so a scale of about 1.41. Sizes of
// zero or less give 1, as they have no logarithm.
float Canvas::scaleFor(glm::vec2 windowSize, glm::vec2 referenceResolution, float match) {
    if (referenceResolution.x <= 0.0f || referenceResolution.y <= 0.0f || windowSize.x <= 0.0f ||
        windowSize.y <= 0.0f) {
        return 1.0f;
    }
    const float logWidth = std::log2(windowSize.x / referenceResolution.x);
    const float logHeight = std::log2(windowSize.y / referenceResolution.y);
    const float t = std::clamp(match, 0.0f, 1.0f);
    return std::exp2(logWidth + (logHeight - logWidth) * t);
}

float Canvas::fittingScale(glm::vec2 windowSize, glm::vec2 referenceResolution) {
    const bool windowIsPortrait = windowSize.y > windowSize.x;
    const bool referenceIsPortrait = referenceResolution.y > referenceResolution.x;
    // A 720x1280 window turns a 1280x720 reference to 720x1280 and gets scale 1; unturned it would
    // get 0.5625. A square counts as landscape.
    const glm::vec2 turned = windowIsPortrait == referenceIsPortrait
                                 ? referenceResolution
                                 : glm::vec2(referenceResolution.y, referenceResolution.x);
    if (turned.x <= 0.0f || turned.y <= 0.0f) {
        return 1.0f;
    }
    return std::min(windowSize.x / turned.x, windowSize.y / turned.y);
}

float Canvas::scaleIn(glm::vec2 windowSize) const {
    const float scale = scaleFor(windowSize, referenceResolution, matchWidthOrHeight);
    return keepsReferenceInView ? std::min(scale, fittingScale(windowSize, referenceResolution))
                                : scale;
}

std::vector<Canvas*> Canvas::rootCanvases(const World& world) {
    std::vector<Canvas*> roots;
    for (Canvas* c : enabledCanvases()) {
        if (&c->owner().world() != &world || !c->isActiveAndEnabled()) {
            continue;
        }
        bool nested = false;
        for (SceneObject* o = c->owner().parentObject(); o && !nested; o = o->parentObject()) {
            const Canvas* above = o->getComponent<Canvas>();
            // A disabled canvas above does not count, so the walk goes on past it.
            nested = above && above->enabled();
        }
        if (!nested) {
            roots.push_back(c);
        }
    }
    // The list is in order of enabling, which changes when a canvas is switched off and on; the
    // serial keeps ties stable.
    std::stable_sort(roots.begin(), roots.end(), [](const Canvas* a, const Canvas* b) {
        return a->sortOrder != b->sortOrder ? a->sortOrder < b->sortOrder
                                            : a->m_serial < b->m_serial;
    });
    return roots;
}

Canvas::~Canvas() {
    std::erase(enabledCanvases(), this);
}

void Canvas::awake() {
    m_serial = s_nextSerial++;
}

void Canvas::onEnable() {
    auto& list = enabledCanvases();
    if (std::find(list.begin(), list.end(), this) == list.end()) {
        list.push_back(this);
    }
}

void Canvas::onDisable() {
    std::erase(enabledCanvases(), this);
}

}  // namespace engine
