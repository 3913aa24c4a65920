// engine/ui/Slider.h
// A horizontal slider (sensitivity, volume): a fill growing from the left and a handle at the
// value; pressing or dragging anywhere on it sets the value from the pointer's position, except
// that a handle taken off its centre moves without first jumping under the finger.
#pragma once

#include "engine/core/Ref.h"
#include "engine/system/ListenerList.h"
#include "engine/ui/Selectable.h"

namespace engine {

class RectTransform;

class Slider final : public Selectable {
public:
    float minValue = 0.0f;
    float maxValue = 1.0f;
    bool wholeNumbers = false;  ///< values are rounded to whole numbers
    /// Anchored from its parent's left edge to the value (its parent is the fill area).
    Ref<RectTransform> fillRect;
    /// Anchored at the value across its parent (the handle's sliding area), which is also where
    /// the pointer is measured; without a handle, the fill's parent, else the slider itself.
    Ref<RectTransform> handleRect;
    /// The new value; called on the main thread.
    ListenerList<float> onValueChanged;

    float value() const { return m_value; }
    /// Clamped to min and max (and rounded for whole numbers); listeners hear of a change only.
    void setValue(float v);
    void setValueWithoutNotify(float v);
    /// 0 to 1 between min and max.
    float normalizedValue() const;
    void setNormalizedValue(float t);

private:
    void pressed(const PointerEvent& event) override;
    void dragged(const PointerEvent& event) override;
    void layoutParts() override;
    void set(float v, bool notify);
    float clampValue(float v) const;
    void setFromPointer(const PointerEvent& event);
    const RectTransform* slidingArea() const;

    float m_value = 0.0f;
    float m_grabOffset = 0.0f;  // canvas units from the handle's centre to where it was taken
};

}  // namespace engine
