#pragma once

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
    /// A function of the library, null (and logged) when it has none of that name.
    template <class Function>
    Function* find(const char* name) const {
        return reinterpret_cast<Function*>(findSymbol(name));
    }

private:
    void* findSymbol(const char* name) const;

    const char* m_name;
    void* m_handle;
};

}  // namespace engine
