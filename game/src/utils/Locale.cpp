/*
 * Maps the device's language to a locale code and sets up the shared translation catalogue with
 * it.
 */
#include "game/src/utils/Locale.h"

#include "engine/src/files/Catalogue.h"
#include "engine/src/files/Language.h"

namespace plumeo {

std::string getDeviceLocale(const char* english) {
    switch (engine::getDeviceLanguage()) {
        case engine::Language::French:
            return "fr_FR";
        case engine::Language::Italian:
            return "it_IT";
        case engine::Language::German:
            return "de_DE";
        case engine::Language::Spanish:
            return "es_ES";
        default:
            // English and every language without a case above end here, so a device in Portuguese
            // gets the caller's English code.
            return english;
    }
}

void selectTranslations() {
    engine::Catalogue& catalogue = engine::Catalogue::shared();
    // The texts use "en_EN" for English, whereas the title picture asks for "en_US".
    catalogue.setLocale(getDeviceLocale("en_EN"));
    catalogue.setName("plumeo");
    catalogue.setLocation("localization");
}

}  // namespace plumeo
