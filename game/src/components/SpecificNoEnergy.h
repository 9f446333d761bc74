#pragma once

#include "game/src/components/AtlasComponent.h"

namespace engine {
class Label;
class Sprite;
}  // namespace engine

namespace plumeo {

/// The roast bird of the no-lives screen, and a clock that counts down to the refill and then goes back.
class SpecificNoEnergy : public AtlasComponent {
public:
    SpecificNoEnergy();

    engine::Layer* create() override;
    void updateScreen(float dt) override;

private:
    /// Answers whether the clock has run out.
    bool showCountdown();

    engine::Sprite* m_chronoSprite = nullptr;
    engine::Label* m_countdownLabel = nullptr;
};

}  // namespace plumeo
