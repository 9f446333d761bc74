#pragma once

#include "game/src/utils/Singleton.h"

namespace plumeo {

/// Reports to web services other than the cloud and the analytics, of which there are none.
class WebServicesManager : public Singleton<WebServicesManager> {
public:
    void sendAnalyticsEndGame();
};

}  // namespace plumeo
