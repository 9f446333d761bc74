#pragma once

#include <map>
#include <string>
#include <string_view>

namespace engine {

/// Translations from the compiled gettext catalogue "<location>/<locale>/LC_MESSAGES/<name>.mo" on the search paths.
/// It needs no installed locale.
class Catalogue {
public:
    static Catalogue& shared();

    void setLocale(std::string locale);
    const std::string& getLocale() const { return m_locale; }
    void setName(std::string name);
    void setLocation(std::string folder);

    /// Null when the key, or the catalogue, is missing. The text is valid until the next call of a setter.
    const char* translate(std::string_view key);
    /// For tests only, which share one process: no catalogue is chosen or loaded.
    void resetForTests() { *this = Catalogue(); }

private:
    void load();

    std::string m_locale;
    std::string m_name;
    std::string m_location;
    bool m_isLoaded = false;
    std::map<std::string, std::string, std::less<>> m_translations;
};

}  // namespace engine
