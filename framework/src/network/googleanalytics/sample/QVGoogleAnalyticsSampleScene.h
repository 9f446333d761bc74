#pragma once

#include "framework/src/network/SampleScene.h"

namespace qv {

/// Shows nothing, and sends one of each kind of analytics message every five seconds.
class QVGoogleAnalyticsSampleScene : public engine::Layer {
public:
    QVGoogleAnalyticsSampleScene();

    static QVGoogleAnalyticsSampleScene* create() { return engine::make<QVGoogleAnalyticsSampleScene>(); }
    static engine::Scene* scene() { return makeSampleScene(create()); }

private:
    void tick();

    std::uint32_t m_tickCount = 0;
};

}  // namespace qv
