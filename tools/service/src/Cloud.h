#pragma once

#include <json/value.h>

#include <filesystem>
#include <map>
#include <optional>
#include <string>

namespace service {

/// The service's protocol, without its HTTP. A form is an object of texts. One caller at a time.
class Cloud {
public:
    /// Besides those of `qv::QVCloudError`. A client sends such a call again.
    enum Error { kErrorInvalidKey = 1, kErrorInvalidSignature = 2, kErrorStorage = 3 };

    /// Accounts are kept in `folder`. Sessions are not kept: after a restart, devices log in again.
    Cloud(std::filesystem::path folder, std::string appKey, std::string signingSecret);

    Json::Value authenticate(const Json::Value& form);
    Json::Value call(const Json::Value& form);

    struct Session {
        std::string zpid;
        /// The id of the last copy that the device was shown, or was found to hold.
        std::optional<int> seenCopyId;
    };

private:
    bool isSigned(const Json::Value& form) const;
    Json::Value callBatch(Session& session, const Json::Value& params) const;
    Json::Value callMethod(Session& session, const Json::Value& name, const Json::Value& params) const;

    std::filesystem::path m_folder;
    std::string m_appKey;
    std::string m_signingSecret;
    std::map<std::string, Session> m_sessions;  ///< By token.
};

}  // namespace service
