#include "engine/src/render/Picture.h"
#include "engine/src/window/FrameLoop.h"
#include "framework/src/network/adserver/QVAdServerConnector.h"
#include "framework/src/network/client/QVHTTPClient.h"
#include "framework/src/network/client/QVPictureCache.h"
#include "framework/tests/support/FrameworkTest.h"
#include "tests/fuzz/Fuzzer.h"

namespace qv {
namespace {

/// An input is the ad server's answer to a slot. The ad is built, given its picture, shown, drawn and tapped.
class AdFuzzer : public Fuzzer<FrameworkTest> {
public:
    AdFuzzer() {
        // The addresses in an input could be anyone's, so every request goes to a closed port instead.
        setenv("all_proxy", "http://127.0.0.1:1", 1);
        for (const char* name : {"http_proxy", "https_proxy", "HTTPS_PROXY", "no_proxy", "NO_PROXY"}) unsetenv(name);
        scene().setContentSize({960, 640});
    }

    void take(const std::string& bytes) {
        const auto slot = engine::makeRef<QVAdServerSlot>(1, QVAdServerSlot::kAdArchProd);
        slot->setDisplayTarget(&scene());
        slot->start();
        slot->jSONDataFetched(responseOf(bytes));
        if (QVAdServerAd* ad = slot->getCachedAd()) ad->requestFinished(responseOf(m_picture));
        QVPictureCache::shared().finish();
        QVHTTPClient::destroyInstance();
        runFrames(2);
        engine::drawStage();
        tap(engine::Point{480, 320});

        slot->stop(true, true);
        QVHTTPClient::destroyInstance();
        sentTo("network").clear();
    }

private:
    static engine::Ref<QVHTTPResponse> responseOf(const std::string& body) {
        const auto response = engine::makeRef<QVHTTPResponse>(engine::make<QVHTTPRequest>());
        response->setSucceed(true);
        response->setResponseCode(200);
        response->getResponseData() = body;
        return response;
    }

    engine::Ref<QVAdServerConnector> m_connector = engine::makeRef<QVAdServerConnector>();
    const std::string m_picture = engine::Picture(8, 8).encode(engine::Picture::Encoding::Png).value();
};

}  // namespace
}  // namespace qv

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    return feed<qv::AdFuzzer>(data, size);
}
