#pragma once

#include "game/src/gameplay/GameObject.h"

namespace plumeo {

/// A piece of the backdrop. It either keeps up with the bird, or stays put and jumps ahead once it is out of sight.
class Decor : public GameObject {
public:
    static Decor* create() { return engine::make<Decor>(0, 0, 0, false); }

    Decor(float offsetX, float offsetY, float beginningY, bool followsTarget);
    Decor(const std::string& frameName, float offsetX, float offsetY, float beginningY, bool followsTarget);

    bool followsTarget() const { return m_followsTarget; }
    /// The length of a jump; for a decor that follows, its distance ahead of the bird.
    float getOffsetX() const { return m_offsetX; }
    void setOffsetX(float x) { m_offsetX = x; }
    /// The height and the bottom of the band in which a jump lands. With a bottom of 0 the decor keeps its height.
    float getOffsetY() const { return m_offsetY; }
    void setOffsetY(float y) { m_offsetY = y; }
    float getBeginningY() const { return m_beginningY; }

private:
    float m_offsetX;
    float m_offsetY;
    float m_beginningY;
    bool m_followsTarget;
};

/// The strip of ground, which follows the bird.
class Ground : public Decor {
public:
    /// Twice as wide as the view.
    static engine::Size getStripSize();

    Ground();

    /// Fills `size` with one colour, from the ground's position upwards and to the right.
    void addTexture(engine::ColorA pixel, engine::Size size);
};

}  // namespace plumeo
