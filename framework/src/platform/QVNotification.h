#pragma once

#include <optional>
#include <string>

namespace engine {
class Dictionary;
}

namespace qv {

/// Push and local notifications, which the host carries out.
class QVNotification {
public:
    /// Posted with the token as an `engine::String`, each time the host reports one.
    static constexpr char kSendRemoteNotificationTokenNotification[] =
        "QVNotification::kSendRemoteNotificationTokenNotification";

    static QVNotification* sharedManager();

    /// The push token; null until the host has reported one.
    const char* getToken() const { return m_token ? m_token->c_str() : nullptr; }

    void registerForRemoteNotifications();
    /// For tests only, which share one process: the host has reported no token.
    void resetForTests() { m_token.reset(); }
    /// `timestamp` is in seconds since 1970, and `notificationID` may be null.
    void sendLocalNotification(const std::string& message, unsigned timestamp, const std::string& title,
                               const char* notificationID);
    void setBadgeNumber(int number);

    /// The host's answers. Which notification opened the application is of no use to us.
    void sendRemoteNotificationToken(const engine::Dictionary* answer);
    void sendNotificationProvenance(const engine::Dictionary*) {}

private:
    QVNotification();

    std::optional<std::string> m_token;
};

}  // namespace qv
