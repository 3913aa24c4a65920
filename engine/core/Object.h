// engine/core/Object.h
// The common base of scene objects and components: a lifeline that weak references (Ref) watch, so
// that a destroyed object reads as absent instead of dangling.
#pragma once

#include <memory>

namespace engine {

/// Shared between an object and every Ref to it; `alive` turns false when the object is destroyed
/// at the end of the frame, before its memory is freed.
struct Lifeline {
    bool alive = true;
};

class Object {
public:
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object() = default;

    /// False once the engine has destroyed the object (end of the frame of the destroy request).
    bool alive() const { return m_lifeline->alive; }
    const std::shared_ptr<Lifeline>& lifeline() const { return m_lifeline; }

protected:
    Object() : m_lifeline(std::make_shared<Lifeline>()) {}

private:
    friend class World;
    void markDead() { m_lifeline->alive = false; }

    std::shared_ptr<Lifeline> m_lifeline;
};

}  // namespace engine
