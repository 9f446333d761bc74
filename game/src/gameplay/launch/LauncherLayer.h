#pragma once

#include <map>

#include "engine/src/scene/Layer.h"
#include "game/src/gameplay/RunContext.h"

namespace engine {
class SwipeTrail;
}

namespace plumeo {

/// Reads the launch drag, and draws a fading trail under each finger.
class LauncherLayer : public engine::Layer {
public:
    /// Hands the drag's ends to `run`, which outlives the layer.
    static LauncherLayer* create(RunControl& run) { return engine::make<LauncherLayer>(run); }

    explicit LauncherLayer(RunControl& run) : m_run(run) { setTouchEnabled(true); }

    /// The top fifth and the right fifth of the view are left to the buttons.
    void onTouchesBegan(std::span<const engine::Touch> touches) override;
    /// A finger that goes below or to the left of where it began begins again.
    void onTouchesMoved(std::span<const engine::Touch> touches) override;
    void onTouchesEnded(std::span<const engine::Touch> touches) override;

private:
    void launchPlumeoBegan(const engine::Touch& touch);
    void launchPlumeoEnded(const engine::Touch& touch);
    void beginTrail(const engine::Touch& touch);
    void endTrail(const engine::Touch& touch);

    RunControl& m_run;
    /// By touch id.
    std::map<int, engine::Ref<engine::SwipeTrail>> m_trails;
    bool m_isTouching = false;
    engine::Point m_start;
};

}  // namespace plumeo
