// engine/anim/AnimationCurve.cpp
#include "engine/anim/AnimationCurve.h"

#include <algorithm>

namespace engine {

// Builds keyed curves and samples them by cubic Hermite interpolation. The constructor sorts
// whatever keys it gets, and linear and easeInOut go through it too, so evaluate can binary-search
// without checking the order. The sort is stable: keys sharing a time keep their given order.
AnimationCurve::AnimationCurve(std::vector<CurveKey> keys) : m_keys(std::move(keys)) {
    std::stable_sort(m_keys.begin(), m_keys.end(),
                     [](const CurveKey& a, const CurveKey& b) { return a.time < b.time; });
}

AnimationCurve AnimationCurve::linear(float t0, float v0, float t1, float v1) {
    // Equal times give a flat slope instead of a division by zero.
    const float slope = t1 != t0 ? (v1 - v0) / (t1 - t0) : 0.0f;
    return AnimationCurve({{t0, v0, slope, slope}, {t1, v1, slope, slope}});
}

AnimationCurve AnimationCurve::easeInOut(float t0, float v0, float t1, float v1) {
    return AnimationCurve({{t0, v0, 0.0f, 0.0f}, {t1, v1, 0.0f, 0.0f}});
}

float AnimationCurve::evaluate(float time) const {
    if (m_keys.empty()) {
        return 0.0f;
    }
    if (time <= m_keys.front().time) {
        return m_keys.front().value;
    }
    if (time >= m_keys.back().time) {
        return m_keys.back().value;
    }
    // The first key later than `time`; the one before it starts the segment.
    const auto next = std::upper_bound(m_keys.begin(), m_keys.end(), time,
                                       [](float t, const CurveKey& k) { return t < k.time; });
    // With time strictly between the first and last keys, next is neither begin nor end, and
    // a.time <= time < b.time keeps span above zero.
    const CurveKey& a = *(next - 1);
    const CurveKey& b = *next;
    const float span = b.time - a.time;
    const float s = (time - a.time) / span;
    const float s2 = s * s, s3 = s2 * s;
    const float h00 = 2.0f * s3 - 3.0f * s2 + 1.0f;
    const float h10 = s3 - 2.0f * s2 + s;
    const float h01 = -2.0f * s3 + 3.0f * s2;
    const float h11 = s3 - s2;
    // Tangents are slopes per unit of time, so span scales them to the segment. easeInOut(0, 0, 2,
    // 10) at 0.5 has s = 0.25 and h01 = 0.15625, giving 1.5625.
    return h00 * a.value + h10 * span * a.outTangent + h01 * b.value + h11 * span * b.inTangent;
}

}  // namespace engine
