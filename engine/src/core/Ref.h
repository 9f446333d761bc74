#pragma once

#include <concepts>
#include <utility>

#include "engine/src/core/Object.h"

namespace engine {

/// Holds one reference on a counted object, and otherwise behaves like a pointer to it.
/// `T` need only be complete where a `Ref` is filled, so headers can get by with a forward declaration.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : m_object(object), m_counted(object) { retain(); }
    Ref(const Ref& other) : m_object(other.m_object), m_counted(other.m_counted) { retain(); }
    Ref(Ref&& other) noexcept { swap(other); }
    template <class U>
    requires std::convertible_to<U*, T*> Ref(const Ref<U>& other) : Ref(other.get()) {}
    ~Ref() {
        if (m_counted) m_counted->release();
    }

    Ref& operator=(Ref other) noexcept {
        swap(other);
        return *this;
    }

    T* get() const { return m_object; }
    T* operator->() const { return m_object; }
    T& operator*() const { return *m_object; }
    operator T*() const { return m_object; }

private:
    void retain() const {
        if (m_counted) m_counted->retain();
    }
    void swap(Ref& other) noexcept {
        std::swap(m_object, other.m_object);
        std::swap(m_counted, other.m_counted);
    }

    T* m_object = nullptr;
    const Object* m_counted = nullptr;
};

/// A new object held by the result alone: unlike `make`, the frame keeps no reference. Usable on any thread.
template <class T, class... Args>
Ref<T> makeRef(Args&&... args) {
    Ref<T> object = new T(std::forward<Args>(args)...);
    object->Object::release();
    return object;
}

}  // namespace engine
