#pragma once

#include <array>

#include "engine/src/core/Geometry.h"
#include "game/src/gameplay/World.h"
#include "game/src/utils/Bag.h"
#include "game/src/utils/Singleton.h"

namespace engine {
class Layer;
}

namespace plumeo {

class Decor;
class Ground;

/// Builds the pieces of one world's backdrop.
class BackgroundFactory {
public:
    /// A colour of the haze, at a fraction of a decor's height from its top.
    struct HazeStop {
        float depth;
        engine::ColorA color;
    };

    struct Look {
        /// The sky fades from `sky` on the ground through `space` to `oblivion`.
        engine::Color sky;
        engine::Color space;
        engine::Color oblivion;
        engine::Color ground;
        const char* atlas;
        /// The pattern of the names of the three decor pictures.
        const char* decorFrames;
        /// The haze that veils the distance, from the top of the decors down. It is painted behind them rather than
        /// drawn into their pictures, which so keep few partly transparent pixels and are packed at half the bytes.
        std::array<HazeStop, 3> haze;
    };

    /// In heights of the view.
    static constexpr float kMovingSkyHeight = 6;

    static const BackgroundFactory* of(World world);

    engine::ColorA getSkyColor() const { return engine::withAlpha(m_look.sky); }
    engine::ColorA getSpaceColor() const { return engine::withAlpha(m_look.space); }
    engine::ColorA getOblivionColor() const { return engine::withAlpha(m_look.oblivion); }
    engine::ColorA getGroundColor() const { return engine::withAlpha(m_look.ground); }
    /// The one pixel of the ground's texture.
    engine::ColorA createBuffer() const { return getGroundColor(); }

    Ground* createGround() const;
    /// Loads the world's atlas, and stands six decors side by side on the ground.
    Bag<Decor*> createBackground() const;
    /// Unloads that atlas.
    void unload() const;
    /// Unloads that atlas for another world's, and lets its picture go rather than keep it for a return.
    void leave() const;
    /// Has that atlas decoded ahead, for a `createBackground` to come soon.
    void fetchAhead() const;

    engine::Layer* createMovingSky() const;
    /// The haze across the view, at the height of the decors, one of which stands at `decorBox`: above the moving
    /// sky and below the decors, with which it rises and falls.
    engine::Layer* createHaze(engine::Rect decorBox) const;
    /// What lies beyond the moving sky.
    engine::Layer* createFixedSky() const;
    /// A strip like the ground, which does not follow the bird.
    engine::Layer* createFixedGround() const;

protected:
    explicit BackgroundFactory(const Look& look) : m_look(look) {}

private:
    Look m_look;
};

class BackgroundEarthFactory : public BackgroundFactory, public Singleton<BackgroundEarthFactory> {
public:
    BackgroundEarthFactory();
};

class BackgroundMarsFactory : public BackgroundFactory, public Singleton<BackgroundMarsFactory> {
public:
    BackgroundMarsFactory();
};

class Background1900Factory : public BackgroundFactory, public Singleton<Background1900Factory> {
public:
    Background1900Factory();
};

}  // namespace plumeo
