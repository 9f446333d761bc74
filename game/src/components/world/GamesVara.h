#pragma once

#include <array>
#include <cstddef>

#include "engine/src/scene/Sprite.h"

namespace engine {
class Label;
}

namespace plumeo {

/// Vara beside her launcher, which smokes now and then, with a speech bubble of tips.
/// Needs "credits.plist" and "missions.plist".
class GamesVara : public engine::Sprite {
public:
    static GamesVara* create() { return engine::make<GamesVara>(); }

    GamesVara();

    /// Shows the launcher character that is equipped now.
    void showEquipped();
    void updateSmokeAndText(float dt);

private:
    void initializeCommonParts();
    void createText();
    void createSmoke();
    void updateSmoke(float dt);
    void updateText(float dt);

    std::array<engine::Sprite*, 2> m_smokes = {};
    engine::Sprite* m_bubble = nullptr;
    engine::Label* m_tip = nullptr;
    std::size_t m_tipIndex = 0;
    /// Seconds since the last puff ended, and since the last change of tip.
    float m_smokeTimer = 0;
    float m_tipTimer = 0;
};

}  // namespace plumeo
