/*
 * Exercises the sandbox's device, network and notification services through the framework's own
 * managers, and the loading of the development settings. The service cases build a `Sandbox`
 * first, then send a request. Replies that come over the bridge are read only after `runFrames`.
 */
#include <gmock/gmock.h>

#include "engine/src/files/Files.h"
#include "framework/src/platform/QVDevice.h"
#include "framework/src/platform/QVInitializer.h"
#include "framework/src/platform/QVNetworkManager.h"
#include "framework/src/platform/QVNotification.h"
#include "framework/tests/support/FrameworkTest.h"
#include "host/src/DevelopmentSettings.h"
#include "host/src/sandbox/DeviceServices.h"

namespace host {
namespace {

class DeviceServices : public qv::FrameworkTest {
protected:
    // The handshake is left to the cases, because the sandbox must be connected before `init`
    // sends its messages.
    DeviceServices() : FrameworkTest(Handshake::NotStarted) {}

    std::string askForIdentifier() {
        qv::QVDevice::sharedDevice()->update();
        runFrames();
        return qv::QVDevice::getDeviceIdentifier();
    }
};

TEST_F(DeviceServices, TheHandshakeCompletesAFrameLater) {
    const Sandbox sandbox;
    qv::QVInitializer::init();
    EXPECT_FALSE(qv::QVInitializer::getIsFrameworkInitialized());
    runFrames();
    EXPECT_TRUE(qv::QVInitializer::getIsFrameworkInitialized());
    EXPECT_TRUE(qv::QVNetworkManager::getIsConnectedToNetwork());
    EXPECT_NE(qv::QVNotification::sharedManager()->getToken(), nullptr);
}

TEST_F(DeviceServices, TheHandshakeAlsoCompletesOfflineAndWithTheDeviceAnsweringLast) {
    const Sandbox sandbox({.offline = true});
    // Takes the target over from the sandbox, so the device's request is recorded and stays
    // unanswered until the case hands it to the real service below.
    scriptTarget("device");
    qv::QVInitializer::init();
    runFrames();
    EXPECT_FALSE(qv::QVInitializer::getIsFrameworkInitialized());

    // The recorded request is the original one, so the reply reaches the callback that the
    // framework asked for.
    sandbox.get<DeviceService>()->receive(sentTo("device").at(0));
    runFrames();
    EXPECT_TRUE(qv::QVInitializer::getIsFrameworkInitialized());
    EXPECT_FALSE(qv::QVNetworkManager::getIsConnectedToNetwork());
}

TEST_F(DeviceServices, TheIdentifierIsMadeOnceAndAgainOnlyWhenItsFileIsSpoilt) {
    const Sandbox sandbox;
    const std::string first = askForIdentifier();
    EXPECT_THAT(first, testing::MatchesRegex("[0-9a-f]{32}"));
    EXPECT_EQ(engine::readFile(m_folder / DeviceService::kIdentifierFile), first + '\n');
    EXPECT_EQ(askForIdentifier(), first);

    // As long as an identifier with its line break, but made of zero bytes: the length alone must
    // not make the file acceptable.
    writeFile(DeviceService::kIdentifierFile, std::string(33, '\0'));
    EXPECT_THAT(askForIdentifier(), testing::AllOf(testing::SizeIs(32), testing::Ne(first)));
}

TEST_F(DeviceServices, OnlyWebAddressesAreOpened) {
    // With the default settings links are only logged, so the case starts no browser.
    const Sandbox sandbox;
    for (const char* url : {"http://a.invalid/?b=c&d", "HTTPS://a.invalid", "file:///etc/passwd", "404 NF", "",
                            "--help", "httpx://a.invalid", "http://a.invalid/\n--x"}) {
        qv::QVNetworkManager::sharedManager()->openURL(url);
    }
    EXPECT_EQ(countLogLines("Open http://a.invalid/?b=c&d"), 1);
    EXPECT_EQ(countLogLines("Open HTTPS://a.invalid"), 1);
    // Eight addresses less the two opened: another scheme, one with a space, an empty one, an
    // option, a lookalike scheme and one with a line break.
    EXPECT_EQ(countLogLines("not opened"), 6);
}

TEST(Settings, AVariableOverridesItsOwnSettingAndNoOther) {
    for (const auto& setting : kDevelopmentSettings) unsetenv(setting.variable);
    for (const auto& changed : kDevelopmentSettings) {
        setenv(changed.variable, "example.invalid:81", 1);
        const qv::Settings settings = loadSettings();
        for (const auto& [variable, field, value] : kDevelopmentSettings) {
            EXPECT_EQ(settings.*field, variable == changed.variable ? "example.invalid:81" : value) << variable;
        }
        // Emptied, not unset: the next round expects this setting's default again, which also
        // shows that an empty variable counts as none.
        setenv(changed.variable, "", 1);
    }
}

TEST(Settings, TheDefaultDocumentIsKeyedByItsConstantUnlessAVariableSaysOtherwise) {
    unsetenv("PLUMEO_DEFAULT_DOCUMENT_KEY");
    EXPECT_EQ(loadSettings().defaultDocumentKey, qv::QVCloudUserDataDocument::kDefaultUserDataDocumentFileKey);
    EXPECT_THAT(qv::QVCloudUserDataDocument::kDefaultUserDataDocumentFileKey, testing::MatchesRegex("[0-9]{9}"));
}

}  // namespace
}  // namespace host
