#pragma once

#include "game/src/components/AtlasComponent.h"

namespace engine {
class ParticleEmitter;
}

namespace plumeo {

/// Rays that turn about the centre of the view.
class EffectLight : public ScreenLayerComponent {
public:
    static constexpr const char* kPicture = "backgrounds/pop_up_effect_light.png";

    engine::Layer* create() override;
    void fetchAhead() override;
};

/// One burst of confetti from either side of the bottom edge, each time the layer is built.
class EffectConfetti : public AtlasComponent {
public:
    EffectConfetti();

    engine::Layer* create() override;

private:
    static void initCommon(engine::ParticleEmitter& emitter);
};

}  // namespace plumeo
