#pragma once

#include "game/src/gameplay/animation/Animation.h"
#include "game/src/gameplay/animation/FrameSource.h"

namespace plumeo {

/// Builds the animations of the equipment. The items' atlas must be loaded.
class AnimationItemFactory : public FrameSource {
public:
    /// Hands each to the `AnimationManager` under its item's name.
    static void registerAllAnimations();

    static Animation* createAilesActivesAnimation();
    static Animation* createAilesFeeAnimation();
    static Animation* createAilesMecaniquesAnimation();
    static Animation* createBallonsAnimation();
    static Animation* createCapeAnimation();
    static Animation* createCasqueHeliceAnimation();
    static Animation* createCasqueHelicoptereAnimation();
    static Animation* createKartAnimation();
    static Animation* createMoto1900Animation();
    static Animation* createRessortAnimation();
    static Animation* createZeppelinAnimation();
};

}  // namespace plumeo
