// engine/ui/Slider.cpp
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/PointerEvent.h"
#include "engine/ui/RectTransform.h"

namespace engine {

// Maps a value between two limits to the anchors of a fill and a handle, and a pointer position
// back to a value. Presses and drags both end in set(), which clamps, drops repeats, moves the
// parts and then tells the listeners. Positions are measured in the sliding area's local units,
// from the latest layout.
float Slider::clampValue(float v) const {
    const float lo = std::min(minValue, maxValue);
    const float hi = std::max(minValue, maxValue);
    v = std::clamp(v, lo, hi);
    return wholeNumbers ? std::round(v) : v;
}

void Slider::setValue(float v) {
    set(v, true);
}

void Slider::setValueWithoutNotify(float v) {
    set(v, false);
}

void Slider::set(float v, bool notify) {
    v = clampValue(v);
    // Compared after rounding: with whole numbers and a value of 2, a drag to 2.4 comes back to 2
    // and stops here.
    if (v == m_value) {
        return;
    }
    m_value = v;
    layoutParts();
    if (notify) {
        onValueChanged.notify(v);
    }
}

float Slider::normalizedValue() const {
    if (maxValue == minValue) {
        return 0.0f;
    }
    // A reversed range works too: min 10, max 0 and value 7 give -3 / -10 = 0.3. The clamp covers
    // limits changed after the value was set.
    return std::clamp((m_value - minValue) / (maxValue - minValue), 0.0f, 1.0f);
}

void Slider::setNormalizedValue(float t) {
    setValue(minValue + (maxValue - minValue) * t);
}

void Slider::layoutParts() {
    const float t = normalizedValue();
    if (RectTransform* fill = fillRect.get()) {
        fill->anchorMin.x = 0.0f;
        fill->anchorMax.x = t;
    }
    if (RectTransform* handle = handleRect.get()) {
        handle->anchorMin.x = t;
        handle->anchorMax.x = t;
    }
}

void Slider::pressed(const PointerEvent& event) {
    m_grabOffset = 0.0f;
    const RectTransform* handle = handleRect.get();
    const RectTransform* area = slidingArea();
    if (handle && area && event.hit &&
        (event.hit == &handle->owner() ||
         event.hit->transform().isChildOf(handle->owner().transform()))) {
        const UiGeometry& g = area->geometry();
        const float handleX = g.toLocalPoint(handle->windowPivot()).x;
        // A handle at x 40 taken at 46 gives 6, which setFromPointer subtracts, so the press
        // itself yields 40 again.
        m_grabOffset = g.toLocalPoint(event.position).x - handleX;
    }
    setFromPointer(event);
}

void Slider::dragged(const PointerEvent& event) {
    setFromPointer(event);
}

const RectTransform* Slider::slidingArea() const {
    const RectTransform* area = nullptr;
    for (const Ref<RectTransform>* part : {&handleRect, &fillRect}) {
        if (RectTransform* rt = part->get()) {
            if (SceneObject* parent = rt->owner().parentObject()) {
                area = parent->getComponent<RectTransform>();
            }
            // A part whose parent has no RectTransform leaves this null, and the next part is
            // tried.
            if (area) {
                break;
            }
        }
    }
    return area ? area : getComponent<RectTransform>();
}

void Slider::setFromPointer(const PointerEvent& event) {
    const RectTransform* area = slidingArea();
    if (!area || area->size().x <= 0.0f) {
        return;
    }
    const UiGeometry& g = area->geometry();
    const float x = g.toLocalPoint(event.position).x - m_grabOffset;
    // Local x counts from the area's pivot: 200 wide with a centred pivot, min.x is -100, so x =
    // 50 gives 150 / 200 = 0.75.
    setNormalizedValue(std::clamp((x - g.min.x) / g.size.x, 0.0f, 1.0f));
}

}  // namespace engine
