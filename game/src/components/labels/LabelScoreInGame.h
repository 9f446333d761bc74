#pragma once

#include "game/src/components/AtlasComponent.h"

namespace engine {
class BitmapLabel;
}

namespace plumeo {

/// The distance, speed and height counters, shown in flight.
class LabelScoreInGame : public AtlasComponent {
public:
    LabelScoreInGame();

    engine::Layer* create() override;
    void refresh() override;
    void updateScreen(float dt) override;

private:
    engine::Layer* m_counters = nullptr;
    engine::BitmapLabel* m_distance = nullptr;
    engine::BitmapLabel* m_speed = nullptr;
    engine::BitmapLabel* m_height = nullptr;
};

}  // namespace plumeo
