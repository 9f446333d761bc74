#pragma once

#include <vector>

#include "engine/src/widgets/MenuItem.h"
#include "framework/src/network/SampleScene.h"
#include "framework/src/network/cloud/QVCloudCall.h"

namespace qv {

class QVCloudConnector;

/// Exercises the cloud service and the social network by hand, with a button for each operation.
class QVCloudSampleScene : public engine::Layer {
public:
    QVCloudSampleScene();
    ~QVCloudSampleScene() override;

    static QVCloudSampleScene* create() { return engine::make<QVCloudSampleScene>(); }
    static engine::Scene* scene(QVCloudConnector* connector);

    /// Borrowed. Without one, a cloud button stops the process.
    QVCloudConnector* getConnector() const { return m_connector; }
    void setConnector(QVCloudConnector* connector);

    void onEnter() override;

private:
    void addButtons();
    void listenToServices();
    void refreshLoginButton();
    void refreshIndicator();

    QVCloudConnector& requireConnector() const;
    void saveGame();
    void performTests();

    QVCloudConnector* m_connector = nullptr;
    engine::Ref<engine::MenuItem> m_loginButton;
    engine::Ref<engine::ColorLayer> m_loginPlate;
    engine::Ref<engine::ColorLayer> m_indicatorPlate;
    /// Built by the first series of tests.
    std::vector<QVCloudCall> m_batch;
    std::vector<engine::Subscription> m_observations;
};

}  // namespace qv
