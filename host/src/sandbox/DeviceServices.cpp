/*
 * Answers the messages about the device, the network and notifications, with facts made up or read
 * on this machine. Each `receive` picks its work by the message's `method` and replies through the
 * bridge. The device's identifier outlives the process in a file of the writable folder; the
 * network's answers follow the sandbox settings.
 */
#include "host/src/sandbox/DeviceServices.h"

#include <SDL.h>

#include <algorithm>
#include <random>

#include "engine/src/bridge/Bridge.h"
#include "engine/src/core/Log.h"
#include "engine/src/files/Files.h"
#include "engine/src/files/Language.h"
#include "framework/src/data/Json.h"
#include "framework/src/utils/Sha1.h"
#include "framework/src/utils/Strings.h"

namespace host {
namespace {

constexpr char kUserAgent[] = "Plumeo (Linux desktop)";
constexpr char kPushToken[] = "sandbox-push-token";

// A field that cannot be read as text becomes "", which equals none of the method names compared
// below.
std::string textOf(const Json::Value& message, const char* key) {
    return qv::json::get<std::string>(message, key).value_or("");
}

/// Not empty, and free of spaces, control characters and anything outside ASCII.
bool isOneWord(std::string_view text) {
    // Bytes above 127 fail whether `char` is signed or not: as negative numbers they are below '
    // ', as positive ones above '~'.
    return !text.empty() && std::ranges::all_of(text, [](char c) { return c > ' ' && c <= '~'; });
}

// Keeps the first line of the file when it is one word; a missing, empty or spoilt file is
// replaced by a new identifier.
std::string loadOrMakeIdentifier() {
    const auto path = engine::Files::shared().getWritableFolder() / DeviceService::kIdentifierFile;
    const auto lines = qv::split(engine::readFile(path).value_or(""), '\n');
    if (!lines.empty() && isOneWord(lines.front())) return lines.front();

    // Not the game's stream of chance: two devices that play the same seed are still two devices.
    std::random_device entropy;
    // Four numbers of 32 bits, each padded to eight hexadecimal digits, make 32 characters
    // whatever their values.
    std::string identifier = qv::createWithFormat("%08x%08x%08x%08x", entropy(), entropy(), entropy(), entropy());
    engine::writeFileAtomically(path, identifier + '\n');
    return identifier;
}

bool isWebAddress(const std::string& url) {
    const auto startsWith = [&](std::string_view scheme) {
        return SDL_strncasecmp(url.c_str(), scheme.data(), scheme.size()) == 0;
    };
    return isOneWord(url) && (startsWith("http://") || startsWith("https://"));
}

}  // namespace

// The reply goes to the callback that the message itself names in `connectorCallback`, not to a
// fixed one as in the other services here.
void DeviceService::receive(const Json::Value& message) {
    if (textOf(message, "method") != "update") return;

    const std::string identifier = loadOrMakeIdentifier();
    Json::Value facts;
    facts["deviceIdentifier"] = identifier;
    facts["userAgent"] = kUserAgent;
    facts["locale"] = std::string(engine::getLanguageCode(engine::getDeviceLanguage()));
    // The cloud knows the player by the identifier, so ad servers get digests of it.
    facts["ODIN"] = qv::sha1Hex("ODIN" + identifier);
    facts["openUDID"] = qv::sha1Hex("openUDID" + identifier);
    facts["identifierForAdvertising"] = "";
    facts["isAdvertisingTrackingEnabled"] = false;
    engine::Bridge::shared().answer(textOf(message, "connectorCallback"), facts);
}

void NetworkService::receive(const Json::Value& message) {
    const std::string method = textOf(message, "method");
    if (method == "update") reportStatus();
    if (method == "openURL") open(textOf(message, "url"));
}

void NetworkService::reportStatus() const {
    Json::Value status;
    for (const char* flag : {"isConnectedToNetwork", "isConnectedToNetworkViaWIFI", "canReachGoogleHost",
                             "canReachZembrolWebServiceHost", "canReachFacebookHost"}) {
        status[flag] = !m_settings.offline;
    }
    status["isConnectedToNetworkViaWWAN"] = false;
    engine::Bridge::shared().answer("QVNetworkManager::updateCallback", status);
}

void NetworkService::open(const std::string& url) const {
    if (!isWebAddress(url)) {
        // Written as JSON, which escapes control characters, so an address with a line break still
        // takes one line of the log.
        engine::logError("Not a web address, so not opened: %s", qv::json::compact(url).c_str());
        return;
    }
    engine::logDebug("Open %s", url.c_str());
    if (m_settings.opensLinks && SDL_OpenURL(url.c_str()) != 0) {
        engine::logError("Cannot open %s: %s", url.c_str(), SDL_GetError());
    }
}

void NotificationService::receive(const Json::Value& message) {
    if (textOf(message, "method") != "registerForRemoteNotifications") {
        engine::logDebug("notification: %s", qv::json::compact(message).c_str());
        return;
    }
    Json::Value answer;
    answer["token"] = kPushToken;
    engine::Bridge::shared().answer("QVNotification::sendRemoteNotificationToken", answer);
}

}  // namespace host
