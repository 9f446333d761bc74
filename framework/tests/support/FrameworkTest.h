#pragma once

#include <json/value.h>

#include <map>
#include <string>
#include <vector>

#include "engine/src/bridge/Bridge.h"
#include "engine/tests/support/EngineTest.h"

namespace qv {

/// Puts the framework's process-wide state back as a new process has it, for the next test of this process: the
/// start-up handshake, the device's and the network's facts, the push token, the store, the social session and the
/// player's identity.
void resetFrameworkState();

/// The framework, started against a scripted host: the device is online, every host setting is a closed loopback
/// port, and each message to one of the framework's bridge targets is recorded.
class FrameworkTest : public engine::EngineTest {
protected:
    static constexpr char kDeviceIdentifier[] = "test-device";

    enum class Handshake {
        Done,
        /// The scripted host is ready to answer, but nobody has called `QVInitializer::init` yet.
        NotStarted,
    };

    explicit FrameworkTest(Handshake handshake = Handshake::Done);
    ~FrameworkTest() override;

    /// Records the messages to `target` and hands each to `host`, if given, in place of whatever answered before.
    void scriptTarget(const std::string& target, engine::Bridge::Target host = {});
    /// What was sent to `target` since the handshake, oldest first.
    std::vector<Json::Value>& sentTo(const std::string& target) { return m_messages[target]; }
    /// Only those of one "method".
    std::vector<Json::Value> sentTo(const std::string& target, const std::string& method);

    /// Answers as the host, and delivers the answer now.
    static void answer(const std::string& callback, const Json::Value& value);
    /// Has the host report a change of network status.
    static void setConnected(bool isConnected);
    /// The value of a JSON literal; a typing mistake in it fails the test.
    static Json::Value jsonOf(const std::string& text);

private:
    std::map<std::string, std::vector<Json::Value>> m_messages;
};

}  // namespace qv
