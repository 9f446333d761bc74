#pragma once

#include "engine/src/core/Ref.h"
#include "engine/src/core/Subscription.h"
#include "engine/src/scene/Application.h"
#include "host/src/Options.h"

namespace engine {
class Scene;
}

namespace qv {
class QVCloudConnector;
}

namespace host {

/// Starts the framework and shows one of its demonstration scenes, with no game.
class SampleApplication : public engine::Application {
public:
    explicit SampleApplication(Sample sample) : m_sample(sample) {}

    bool onLaunch() override;

private:
    engine::Scene* makeScene();

    Sample m_sample;
    engine::Ref<qv::QVCloudConnector> m_connector;
    engine::Subscription m_startUp;
};

}  // namespace host
