#pragma once

#include <json/value.h>

#include <optional>
#include <string>
#include <string_view>

#include "engine/src/core/Geometry.h"

namespace qv {

/// What the ad server says of one ad. Any JSON value can be read: a key of the wrong kind counts as absent.
struct QVAdServerDescription {
    /// Nothing when `bytes` are not JSON, and then `errors`, if given, says why. Needs no engine and no start-up.
    static std::optional<QVAdServerDescription> parse(std::string_view bytes, std::string* errors = nullptr);

    explicit QVAdServerDescription(Json::Value source = {});

    Json::Value json;
    std::optional<std::string> type;
    unsigned refresh = 0;  ///< Seconds from showing the ad to the next fetch; 0 for no further fetch.
    std::optional<std::string> image;

    std::optional<std::string> pixel;       ///< Requested when the ad is built.
    std::optional<std::string> clickCount;  ///< Requested on a click.
    std::optional<std::string> campaignId;
    std::optional<std::string> url;  ///< Opened on a click.
    // The slot adds these two.
    std::optional<std::string> clickUrl;
    int slot = 0;

    // A text banner's.
    std::string text;
    engine::Color backgroundColor;
    engine::Color textColor;

    // An interstitial's, in seconds; finite and never negative.
    float minTime = 0;  ///< Before the close button shows.
    float maxTime = 0;  ///< Before it closes by itself; 0 for never.
};

}  // namespace qv
