#pragma once

#include <atomic>
#include <utility>

namespace engine {

/// The base of everything that is counted. An object is born with one reference, which `make` hands to the frame.
class Object {
public:
    Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    /// Any thread may count; prefer `Ref` to calling these by hand.
    void retain() const { m_references.fetch_add(1, std::memory_order_relaxed); }
    void release() const;
    /// Gives up one reference at the end of the frame. Main thread only.
    void releaseLater() const;
    int getReferenceCount() const { return m_references.load(std::memory_order_relaxed); }

    /// Gives up the references put off by `releaseLater`; the frame loop calls it once a frame.
    static void releasePending();
    /// How many counted objects exist in the process.
    static int getLiveCount();

private:
    mutable std::atomic<int> m_references = 1;
};

/// A new object that lives until the end of the frame, or for as long as a `Ref` or a parent node holds it.
template <class T, class... Args>
T* make(Args&&... args) {
    T* object = new T(std::forward<Args>(args)...);
    object->releaseLater();
    return object;
}

}  // namespace engine
