#pragma once

#include "engine/src/core/Object.h"
#include "framework/src/utils/Log.h"

namespace qv {

/// A counted object that stops the process when it is retained or released by hand after its last reference has gone.
class QVObject : public engine::Object {
public:
    void retain() const {
        requireReferences();
        Object::retain();
    }

    void release() const {
        requireReferences();
        Object::release();
    }

private:
    void requireReferences() const { require(getReferenceCount() > 0, "reference count should greater than 0"); }
};

}  // namespace qv
