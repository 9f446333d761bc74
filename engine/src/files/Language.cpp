/*
 * Picks the language from an explicit choice, else from the environment, else English.
 */
#include "engine/src/files/Language.h"

#include <algorithm>
#include <array>
#include <cstdlib>

namespace engine {
namespace {

/// In the order of `Language`.
constexpr std::array<std::string_view, 5> kCodes = {"en", "fr", "it", "de", "es"};

std::optional<Language> chosenLanguage;

}  // namespace

Language getDeviceLanguage() {
    if (chosenLanguage) return *chosenLanguage;
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* locale = std::getenv(variable);
        // The first variable that is not empty decides, even when its language is unknown: LC_ALL
        // "ja_JP" gives English although LANG is "fr_FR".
        if (locale && *locale) return parseLanguage(locale).value_or(Language::English);
    }
    return Language::English;
}

void setDeviceLanguage(Language language) {
    chosenLanguage = language;
}

void resetDeviceLanguageForTests() {
    chosenLanguage.reset();
}

std::optional<Language> parseLanguage(std::string_view locale) {
    // "de_AT.UTF-8" is cut at the underscore to "de"; without a separator the whole text is
    // compared. Case matters, so "DE" finds nothing.
    const auto code = std::ranges::find(kCodes, locale.substr(0, locale.find_first_of("_-.@")));
    if (code == kCodes.end()) return std::nullopt;
    // The position is the enum's value, so "it" gives 2.
    return static_cast<Language>(code - kCodes.begin());
}

std::string_view getLanguageCode(Language language) {
    return kCodes[static_cast<size_t>(language)];
}

}  // namespace engine
