#include "framework/src/network/facebook/QVWebServiceConnector.h"

#include "engine/src/bridge/Bridge.h"
#include "framework/src/platform/HostService.h"

QVWebServiceConnector* QVWebServiceConnector::sharedConnector() {
    static QVWebServiceConnector connector;
    return &connector;
}

QVWebServiceConnector::QVWebServiceConnector() {
    engine::Bridge::shared().addCallback("QVWebServiceConnector", "QVWebServiceConnector::setFBTokenCallback",
                                         [](engine::Dictionary*) {});
}

void QVWebServiceConnector::setFBToken(const char* token) {
    engine::Bridge::shared().send("webservice_setFBToken", qv::makeBridgeMessage({{"provenance", token}}));
}
