// engine/anim/AnimationCurve.h
// A designer-drawn curve of one value over time: keys with a value and the slopes it leaves and
// reaches them with, joined by cubic Hermite segments. Before the first key the first value holds,
// after the last key the last one; an empty curve is 0 everywhere. Camera glides and eases read
// their progress from one.
#pragma once

#include <vector>

namespace engine {

struct CurveKey {
    float time = 0.0f;
    float value = 0.0f;
    float inTangent = 0.0f;   ///< slope (value per unit of time) arriving at the key
    float outTangent = 0.0f;  ///< slope leaving it
};

class AnimationCurve {
public:
    AnimationCurve() = default;
    /// Keys in any order; they are kept sorted by time.
    explicit AnimationCurve(std::vector<CurveKey> keys);

    /// A straight line from (t0, v0) to (t1, v1).
    static AnimationCurve linear(float t0, float v0, float t1, float v1);
    /// From (t0, v0) to (t1, v1), leaving and arriving flat.
    static AnimationCurve easeInOut(float t0, float v0, float t1, float v1);

    float evaluate(float time) const;
    const std::vector<CurveKey>& keys() const { return m_keys; }

private:
    std::vector<CurveKey> m_keys;
};

}  // namespace engine
