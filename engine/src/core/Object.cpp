/*
 * Counts references, deletes an object when its last one goes, and keeps a list of the releases
 * put off until the frame ends.
 */
#include "engine/src/core/Object.h"

#include <vector>

namespace engine {
namespace {

std::atomic<int> s_liveCount = 0;

std::vector<const Object*>& pending() {
    static auto& objects = *new std::vector<const Object*>;
    return objects;
}

}  // namespace

Object::Object() {
    s_liveCount.fetch_add(1, std::memory_order_relaxed);
}

Object::~Object() {
    s_liveCount.fetch_sub(1, std::memory_order_relaxed);
}

void Object::release() const {
    // Acquire-release ordering lets the deleting thread see what other threads wrote before they
    // released.
    if (m_references.fetch_sub(1, std::memory_order_acq_rel) == 1) delete this;
}

void Object::releaseLater() const {
    pending().push_back(this);
}

void Object::releasePending() {
    // A destructor may put off further releases.
    while (!pending().empty()) {
        // The list is swapped out first, because a destructor that appends to it would invalidate
        // the loop.
        for (const Object* object : std::exchange(pending(), {})) object->release();
    }
}

int Object::getLiveCount() {
    return s_liveCount.load(std::memory_order_relaxed);
}

}  // namespace engine
