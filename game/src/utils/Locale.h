#pragma once

#include <string>

namespace plumeo {

/// The locale of the device's language, such as "fr_FR". The texts and the pictures name English differently, so the
/// caller says how.
std::string getDeviceLocale(const char* english);

/// Points the catalogue at the game's texts in the device's language.
void selectTranslations();

}  // namespace plumeo
