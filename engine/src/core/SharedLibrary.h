#pragma once

#include <algorithm>
#include <functional>
#include <initializer_list>

namespace engine {

/// A library mapped when it is first needed rather than when the program starts, so that a game that never needs it
/// never holds its pages, nor those of the libraries beneath it. It stays mapped until the end: those libraries may
/// leave exit handlers behind.
class SharedLibrary {
public:
    /// Maps the library of that file name, as the dynamic linker looks it up; holds nothing, and logs why, when it
    /// cannot.
    explicit SharedLibrary(const char* name);
    SharedLibrary(const SharedLibrary&) = delete;
    SharedLibrary& operator=(const SharedLibrary&) = delete;

    bool isMapped() const { return m_handle != nullptr; }
    /// Points `function` at the library's function of that name; false, and null, and logged, when it has none.
    template <class Function>
    bool find(Function*& function, const char* name) const {
        function = reinterpret_cast<Function*>(findSymbol(name));
        return function != nullptr;
    }
    /// Whether the library is mapped and every one of `found`, answers of `find`, is true.
    bool hasAll(std::initializer_list<bool> found) const {
        return isMapped() && std::ranges::all_of(found, std::identity());
    }

private:
    void* findSymbol(const char* name) const;

    const char* m_name;
    void* m_handle;
};

}  // namespace engine
