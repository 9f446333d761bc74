/*
 * Turns constant tables, one for each world, into ready obstacles. A world's factory refers to its
 * table, and the create methods pass one design from it to `build`, which makes the object, sets
 * its picture and outline, and attaches the animation and the sound. The effects that decide the
 * bird's fate come from the obstacle classes themselves; the tables hold what differs in looks and
 * noise.
 */
#include "game/src/gameplay/obstacles/ColliderFactory.h"

#include <initializer_list>

#include "game/src/gameplay/animation/AnimationFactory.h"
#include "game/src/gameplay/animation/AnimationManager.h"
#include "game/src/gameplay/obstacles/Colliders.h"
#include "game/src/strategies/effects/PresentationEffects.h"

namespace plumeo {

// An `initializer_list` does not own its points. The arrays behind the outlines last as long as
// the constants below, so a design must not be copied into something that outlives its table.
struct ColliderFactory::Designs {
    struct Design {
        const char* frame;
        /// A cone plays it when it is hit, the others when they are smashed.
        const char* animation;
        // Must not be null, unlike the animation: `build` adds a sound effect for all four kinds.
        const char* sound;
        /// Design pixels from the centre of the picture.
        std::initializer_list<engine::Point> outline;
    };

    Design cone;
    Design sewer;
    Design signal;
    Design trash;
};

namespace {

// clang-format off
const ColliderFactory::Designs kEarth = {
    .cone = {"game/plot_idle.png", AnimationFactory::ANIMATION_CONE_EARTH, "plot",
             {{-54, -94}, {-4.5, 71.5}, {12, 71.5}, {58, -94}}},
    .sewer = {"game/sewer_idle.png", nullptr, "egout",
              {{-134, -17.5}, {-134, 17.5}, {134, 17.5}, {134, -17.5}}},
    .signal = {"game/signboard_idle.png", AnimationFactory::ANIMATION_SIGNAL_EARTH, "panneau",
               {{-240, -270}, {-195, 105}, {-285, 110}, {-170, 270}, {-85, 90}, {-180, 95}, {-225, -270}}},
    .trash = {"game/trashcan_idle.png", AnimationFactory::ANIMATION_TRASH_EARTH, "poubelle2",
              {{-140, -240}, {-140, -20}, {40, -20}, {40, -240}}},
};

// The outlines are open lines here too: the cone's four points give three segments, and nothing
// joins (40, -80) back to (-180, -70).
const ColliderFactory::Designs kMars = {
    .cone = {"game_mars/plot_idle.png", AnimationFactory::ANIMATION_CONE_MARS, "plot_mars",
             {{-180, -70}, {-160, 95}, {25, 100}, {40, -80}}},
    .sewer = {"game_mars/sewer_idle.png", nullptr, "cratere_mars",
              {{-190, -145}, {-170, -75}, {170, -75}, {225, -145}}},
    .signal = {"game_mars/signboard_idle.png", AnimationFactory::ANIMATION_SIGNAL_MARS, "panneau_mars",
               {{-250, -270}, {-230, -70}, {-310, -60}, {-310, -10}, {-375, 5}, {-285, 130}, {-260, 130},
                {-145, 280}, {-65, 105}, {-230, -270}}},
    .trash = {"game_mars/trashcan_idle.png", AnimationFactory::ANIMATION_TRASH_MARS, "poubelle_mars",
              {{-260, -170}, {-275, 120}, {-45, 120}, {-65, -170}}},
};

const ColliderFactory::Designs k1900 = {
    .cone = {"game_1900/plot_idle.png", AnimationFactory::ANIMATION_CONE_1900, "plot",
             {{-120, -40}, {-140, 15}, {-140, -200}, {-50, -215}}},
    .sewer = {"game_1900/sewer_idle.png", nullptr, "egout",
              {{5, -115}, {-110, -85}, {5, -70}, {115, -90}}},
    .signal = {"game_1900/signboard_idle.png", AnimationFactory::ANIMATION_SIGNAL_1900, "panneau",
               {{-60, -315}, {-45, 245}, {-100, 250}, {-100, 335}, {50, 335}, {50, -315}}},
    .trash = {"game_1900/trashcan_idle.png", AnimationFactory::ANIMATION_TRASH_1900, "poubelle2",
              {{-245, -85}, {-230, 70}, {-30, 70}, {-10, -75}}},
};
// clang-format on

template <class T>
T* build(const ColliderFactory::Designs::Design& design) {
    // The constructor of `T` has already added its own effects, so what is added below runs after
    // them when the obstacle is hit.
    T* collider = engine::make<T>();
    collider->addSprite(design.frame, 0, 0);
    for (const engine::Point point : design.outline) collider->addPoint(point.x, point.y);

    // The sewers have no animation, so they get no animation effect in either list.
    if (design.animation) {
        Animation* animation = AnimationManager::getInstance()->getAnimation(design.animation);
        auto effect = std::make_unique<SEAnimation>(collider, animation, /*stopOnPause=*/false);
        // The type was set by the constructor of `T`, so it can be asked for at once.
        if (collider->getType() == COLLIDER_CONE) {
            collider->addEffect(std::move(effect));
        } else {
            collider->addDestroyEffect(std::move(effect));
        }
    }
    // The sound goes to the hit list for all kinds. Smashing an obstacle runs the other list, and
    // so plays no sound from here.
    collider->addEffect(std::make_unique<SESoundPlayer>(design.sound, /*autoloop=*/false));
    return collider;
}

}  // namespace

// The base class keeps a reference to the table, which therefore has to live as long as the
// singleton.
ColliderEarthFactory::ColliderEarthFactory() : ColliderFactory(kEarth) {}

ColliderMarsFactory::ColliderMarsFactory() : ColliderFactory(kMars) {}

Collider1900Factory::Collider1900Factory() : ColliderFactory(k1900) {}

// The world's row names its factory, so a new world needs a row as well as a table.
const ColliderFactory* ColliderFactory::of(World world) {
    return rowOf(world).obstacles();
}

ConeCollider* ColliderFactory::createCone() const {
    return build<ConeCollider>(m_designs.cone);
}

SewerCollider* ColliderFactory::createSewer() const {
    return build<SewerCollider>(m_designs.sewer);
}

SignalCollider* ColliderFactory::createSignal() const {
    return build<SignalCollider>(m_designs.signal);
}

TrashCollider* ColliderFactory::createTrash() const {
    return build<TrashCollider>(m_designs.trash);
}

}  // namespace plumeo
