#pragma once

#include <string>

#include "game/src/components/AtlasComponent.h"
#include "game/src/utils/Bag.h"

namespace plumeo {

class BackgroundFactory;
class Decor;
class GamesVara;

/// The backdrop of the equipped world, behind most screens: its sky, its decors and its ground, and Vara.
class BackgroundGroundAndSky : public AtlasComponent {
public:
    BackgroundGroundAndSky();

    engine::Layer* create() override;
    void unloadCache() override;
    /// Follows a change of world or of launcher character, and hides Vara outside the game. Waits during a flight.
    void refresh() override;
    void updateScreen(float dt) override;

private:
    /// Paints the world, unless it is the one on show.
    void prepare(const std::string& worldName);
    /// Replaces the decors and the ground with new ones, at the start of the road.
    void placeDecors();

    const BackgroundFactory* m_factory = nullptr;
    /// The world last unloaded, whose picture goes if another world is painted next.
    const BackgroundFactory* m_unloaded = nullptr;
    // The layer's children.
    engine::Layer* m_fixedSky = nullptr;
    engine::Layer* m_movingSky = nullptr;
    engine::Layer* m_decorLayer = nullptr;
    // The decor layer's.
    GamesVara* m_vara = nullptr;
    Bag<Decor*> m_decors;
};

}  // namespace plumeo
