#pragma once

#include <string>

namespace qv {

/// What differs from one deployment to the next. The host program sets it before the application starts.
/// A host is a name or an address, with an optional port and no scheme.
struct Settings {
    // The hash keys of stored documents. A file written under another key still loads, marked suspect.
    std::string saveKey;
    std::string queueKey;
    std::string defaultDocumentKey;

    // The cloud service.
    std::string appKey;
    std::string signingSecret;
    std::string serviceHost;  ///< Production.
    std::string preprodServiceHost;
    std::string devServiceHost;

    // The social network.
    std::string pictureHost;     ///< Serves "/<id>/picture".
    std::string shareImageHost;  ///< Serves the pictures of shared posts.
    std::string sharePageURL;    ///< The application's page, which shared posts link to.

    // Ads.
    std::string adHost;  ///< The framework's own ad server, in production.
    std::string devAdHost;
    std::string adAppId;  ///< At the interstitial network.
    std::string adAppSignature;

    // The install link of the promoted application.
    std::string promoHost;
    std::string promoStoreId;
    std::string promoPublisherId;
    std::string promoCampaign;
};

const Settings& settings();
void setSettings(Settings values);
/// For changing a single value, such as a host whose port is only known at run time.
Settings& editSettings();

}  // namespace qv
