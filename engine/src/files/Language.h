#pragma once

#include <optional>
#include <string_view>

namespace engine {

enum class Language { English, French, Italian, German, Spanish };

/// The language that was set, or else that of the user's locale, or else English.
Language getDeviceLanguage();
void setDeviceLanguage(Language language);
/// For tests only, which share one process: forgets the language that was set, so that the locale counts again.
void resetDeviceLanguageForTests();

/// The language of a code or a locale name: "fr", "fr_CA.UTF-8".
std::optional<Language> parseLanguage(std::string_view locale);
/// "en", "fr", "it", "de" or "es".
std::string_view getLanguageCode(Language language);

}  // namespace engine
