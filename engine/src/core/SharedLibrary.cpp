/*
 * Loads a library and looks up its functions, logging each failure.
 */
#include "engine/src/core/SharedLibrary.h"

#include <dlfcn.h>

#include "engine/src/core/Log.h"

namespace engine {

// `RTLD_NOW` resolves the library's symbols here, so a missing one fails the load and not a later
// call. The name is kept as a pointer and must outlive this object.
SharedLibrary::SharedLibrary(const char* name) : m_name(name), m_handle(dlopen(name, RTLD_NOW | RTLD_LOCAL)) {
    if (!m_handle) logError("Cannot load %s: %s", name, dlerror());
}

void* SharedLibrary::findSymbol(const char* name) const {
    if (!m_handle) return nullptr;
    void* symbol = dlsym(m_handle, name);
    if (!symbol) logError("%s has no %s", m_name, name);
    return symbol;
}

}  // namespace engine
