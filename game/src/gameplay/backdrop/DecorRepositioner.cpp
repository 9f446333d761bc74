/*
 * Goes over the decors and gives each one at most one move per call. Followers are set under the
 * target every time, while the others wait until they are out of sight and then jump by their own
 * offset. Positions are compared in the parent's terms but written in the decor's own.
 */
#include "game/src/gameplay/backdrop/DecorRepositioner.h"

#include "engine/src/core/Random.h"
#include "engine/src/scene/Stage.h"
#include "game/src/gameplay/backdrop/Decor.h"

namespace plumeo {

void DecorRepositioner::repositionDecors(const Bag<Decor*>& decors) const {
    for (Decor* decor : decors) {
        if (decor->followsTarget()) {
            moveDecorToTargetPosition(decor);
        } else if (decorIsOutOfScreen(decor)) {
            repositionDecor(decor);
        }
    }
}

void DecorRepositioner::moveDecorToTargetPosition(Decor* decor) const {
    const float wanted = m_target->getPositionXConsideringParent() + decor->getOffsetX() - decor->getWidth() / 2;
    // Only the difference is added, as the two positions may differ by the parent's own shift.
    // With wanted 20, a decor at x 10 that counts as 0 with its parent goes to 30.
    decor->setPositionX(decor->getPositionX() + wanted - decor->getPositionXConsideringParent());
}

bool DecorRepositioner::decorIsOutOfScreen(const Decor* decor) const {
    return m_target->getPositionXConsideringParent() - engine::viewSize().width >
           decor->getPositionXConsideringParent();
}

void DecorRepositioner::repositionDecor(Decor* decor) {
    decor->setPositionX(decor->getPositionX() + decor->getOffsetX());
    if (decor->getBeginningY() > 0) {
        // With a bottom of 50 and a height of 100, the decor lands between 50 and 150.
        decor->setPositionY(decor->getBeginningY() + engine::randomUnit() * decor->getOffsetY());
    }
}

}  // namespace plumeo
