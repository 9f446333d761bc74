#pragma once

#include "engine/src/core/Geometry.h"
#include "game/src/components/AtlasComponent.h"

namespace plumeo {

/// One still picture from an atlas.
class SpriteComponent : public AtlasComponent {
public:
    engine::Layer* create() override;

protected:
    /// `place` is in fractions of the view.
    SpriteComponent(const char* atlas, const char* picture, engine::Point place, engine::Point anchor);

private:
    const char* m_picture;
    engine::Point m_place;
    engine::Point m_anchor;
};

class SpriteNewRecord : public SpriteComponent {
public:
    SpriteNewRecord();
};

class SpritePlumeoWithCup : public SpriteComponent {
public:
    SpritePlumeoWithCup();
};

class SpritePlumeoWithoutCup : public SpriteComponent {
public:
    SpritePlumeoWithoutCup();
};

class SpritePlumeoMission : public SpriteComponent {
public:
    SpritePlumeoMission();
};

/// Six stars that rock on either side of the level reached.
class SpriteMissionStars : public AtlasComponent {
public:
    SpriteMissionStars();

    engine::Layer* create() override;
};

/// The diamonds that a new level pays.
class SpriteCreditsEarned : public AtlasComponent {
public:
    SpriteCreditsEarned();

    engine::Layer* create() override;
};

}  // namespace plumeo
