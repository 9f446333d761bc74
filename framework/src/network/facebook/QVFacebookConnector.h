#pragma once

#include <map>
#include <string>
#include <vector>

namespace engine {
class Dictionary;
}

namespace qv {

/// The social network, reached through the host. It keeps the session's state and tells the cloud connector who the
/// player is. A `callback` names a bridge callback that is handed the host's answer. Any `const char*` may be null.
class QVFacebookConnector {
public:
    static constexpr const char* kLoginCallback = "QVFacebookConnector::loginCallback";
    /// Lends the access token as a `String`, if the answer had one.
    static constexpr const char* kLoginDidSucceedNotification = "QVFacebookConnector::kLoginDidSucceedNotification";
    static constexpr const char* kLoginDidFailNotification = "QVFacebookConnector::kLoginDidFailNotification";
    static constexpr const char* kDidLogoutNotification = "QVFacebookConnector::kDidLogoutNotification";

    /// Only after the framework's start-up.
    static QVFacebookConnector* sharedConnector();

    void setActiveSession(const char* appId, const char* schemeSuffix, const std::vector<std::string>& permissions);
    void loginWithUI(bool withUI, const char* successCallback = nullptr, const char* failCallback = nullptr);
    void logout(const char* callback);
    void validateToken(const char* callback);
    void share(const char* link, const char* picture, const char* caption, const char* description,
               const char* callback);
    void invite(const char* title, const char* message, const char* to, const char* callback);
    /// A request to the network's graph interface.
    void request(const char* graphPath, const std::map<std::string, std::string>& parameters, const char* httpMethod,
                 const char* callback);
    void requestMe();

    bool getIsSessionOpen() const { return m_isSessionOpen; }
    const std::string& getAccessToken() const { return m_accessToken; }
    /// Outlasts a logout.
    const std::string& getFacebookId() const { return m_facebookId; }
    /// For tests only, which share one process: no session was ever open.
    void resetForTests() {
        m_isSessionOpen = false;
        m_accessToken.clear();
        m_facebookId.clear();
    }

private:
    QVFacebookConnector();

    void loginCallback(engine::Dictionary* answer);
    void logoutCallback(engine::Dictionary* answer);
    void validateTokenCallback(engine::Dictionary* answer);
    void requestMeCallback(engine::Dictionary* answer);

    bool m_isSessionOpen = false;
    std::string m_accessToken;
    std::string m_facebookId;
};

}  // namespace qv
