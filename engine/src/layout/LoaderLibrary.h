#pragma once

#include <map>
#include <string>

#include "engine/src/layout/NodeLoader.h"

namespace engine {

/// Loaders by element name or custom-class name. A new library holds those of the engine's own nodes.
class LoaderLibrary {
public:
    LoaderLibrary();

    static LoaderLibrary& shared();

    /// Replaces the loader of the same name.
    void registerLoader(const std::string& name, NodeLoader* loader) { m_loaders[name] = loader; }
    NodeLoader* findLoader(const std::string& name) const;

private:
    std::map<std::string, Ref<NodeLoader>> m_loaders;
};

}  // namespace engine
