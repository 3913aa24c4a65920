// engine/core/Ref.h
// A weak reference to a scene object or component: tests as absent once its target is destroyed.
// Scene settings that point at other objects are Refs, so a manager never calls into freed memory.
#pragma once

#include <cstddef>
#include <memory>
#include <type_traits>

#include "engine/core/Assert.h"
#include "engine/core/Object.h"

namespace engine {

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}  // NOLINT: a null Ref converts like a null pointer
    Ref(T* target)          // NOLINT: assigned from pointers and references alike
        : m_target(target), m_lifeline(target ? target->lifeline() : nullptr) {}
    Ref(T& target) : Ref(&target) {}  // NOLINT

    template <class U>
    requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& other)  // NOLINT
        : Ref(other.get()) {}

    /// The target, or nullptr when unset or destroyed.
    T* get() const { return m_lifeline && m_lifeline->alive ? m_target : nullptr; }
    explicit operator bool() const { return get() != nullptr; }
    T* operator->() const {
        T* target = get();
        ENGINE_ASSERT(target != nullptr, "Ref used while absent: test it first");
        return target;
    }
    T& operator*() const { return *operator->(); }

    void reset() {
        m_target = nullptr;
        m_lifeline.reset();
    }

    friend bool operator==(const Ref& a, const Ref& b) { return a.get() == b.get(); }
    friend bool operator==(const Ref& a, const T* b) { return a.get() == b; }

private:
    T* m_target = nullptr;
    std::shared_ptr<Lifeline> m_lifeline;
};

}  // namespace engine
