/*
 * Holds a table that ties each setting to an environment variable and a development value, and a
 * loader that walks it. For each row the loader picks the variable or the built-in value and
 * writes it into the settings through a member pointer.
 */
#pragma once

#include <cstdlib>
#include <string>

#include "framework/src/network/cloud/QVCloudUserDataDocument.h"
#include "framework/src/platform/Settings.h"

namespace host {

// One row of the table. It holds only pointers, so the table can be a compile-time constant.
struct DevelopmentSetting {
    const char* variable;  ///< The environment variable that overrides the value.
    // Says which string of the settings to fill, so that one loop serves them all. A new setting
    // needs a row and no further code.
    std::string qv::Settings::*field;
    // Must not be null, as it is assigned to a std::string.
    const char* value;
};

// Shared by several rows, so that a single server on the player's own machine can answer for all
// of them. The port is part of the value.
inline constexpr char kLoopbackHost[] = "127.0.0.1:8642";

/// None of these is a real secret, and none points at a real service.
inline constexpr DevelopmentSetting kDevelopmentSettings[] = {
    {"PLUMEO_SAVE_KEY", &qv::Settings::saveKey, "plumeo-development-save-key/plumeo-development-save-key/plumeo-"},
    {"PLUMEO_QUEUE_KEY", &qv::Settings::queueKey, "2718281828"},
    {"PLUMEO_DEFAULT_DOCUMENT_KEY", &qv::Settings::defaultDocumentKey,
     qv::QVCloudUserDataDocument::kDefaultUserDataDocumentFileKey},
    {"PLUMEO_APP_KEY", &qv::Settings::appKey, "PlumeoDevelopmentKey0001"},
    {"PLUMEO_SIGNING_SECRET", &qv::Settings::signingSecret,
     "DevelopmentSigningSecret0NotForProductionDevelopmentSigningSecre"
     "t0NotForProductionDevelopmentSigningSecret0NotForProductionDevel"
     "opmentSigningSecret0NotForProductionDevelopmentSigningSecret0Not"
     "ForProductionDevelopmentSigningSecret0NotForProductionDevelopmen"},
    {"PLUMEO_SERVICE_HOST", &qv::Settings::serviceHost, kLoopbackHost},
    {"PLUMEO_PREPROD_SERVICE_HOST", &qv::Settings::preprodServiceHost, kLoopbackHost},
    {"PLUMEO_DEV_SERVICE_HOST", &qv::Settings::devServiceHost, "127.0.0.1:8643"},
    {"PLUMEO_PICTURE_HOST", &qv::Settings::pictureHost, kLoopbackHost},
    {"PLUMEO_SHARE_IMAGE_HOST", &qv::Settings::shareImageHost, "images.plumeo.invalid"},
    {"PLUMEO_SHARE_PAGE_URL", &qv::Settings::sharePageURL, "https://apps.social.invalid/plumeo/"},
    {"PLUMEO_AD_HOST", &qv::Settings::adHost, kLoopbackHost},
    {"PLUMEO_DEV_AD_HOST", &qv::Settings::devAdHost, kLoopbackHost},
    {"PLUMEO_AD_APP_ID", &qv::Settings::adAppId, "0123456789abcdef01234567"},
    {"PLUMEO_AD_APP_SIGNATURE", &qv::Settings::adAppSignature, "0123456789abcdef0123456789abcdef01234567"},
    {"PLUMEO_PROMO_HOST", &qv::Settings::promoHost, "install.plumeo.invalid"},
    {"PLUMEO_PROMO_STORE_ID", &qv::Settings::promoStoreId, "000000000"},
    {"PLUMEO_PROMO_PUBLISHER_ID", &qv::Settings::promoPublisherId, "zembrol"},
    {"PLUMEO_PROMO_CAMPAIGN", &qv::Settings::promoCampaign, "plumeo"},
};

/// The development values, each replaced by its environment variable where that is set and not empty.
inline qv::Settings loadSettings() {
    // A field without a row in the table keeps whatever the Settings type gives it.
    qv::Settings settings;
    for (const auto& [variable, field, value] : kDevelopmentSettings) {
        const char* given = std::getenv(variable);
        // An empty variable counts as unset: PLUMEO_PROMO_CAMPAIGN="" still gives "plumeo", while
        // "spring" replaces it. The text is copied into the settings, so a later change of the
        // environment does not reach them.
        settings.*field = given && *given ? given : value;
    }
    return settings;
}

}  // namespace host
