#pragma once

#include "game/src/utils/Bag.h"

namespace plumeo {

class Decor;
class GameObject;

/// Keeps the decors around a target, so that a few of them cover an endless way.
class DecorRepositioner {
public:
    /// Borrows the target.
    explicit DecorRepositioner(const GameObject* target) : m_target(target) {}

    void repositionDecors(const Bag<Decor*>& decors) const;
    /// Centres a decor that is anchored at its left edge under the target.
    void moveDecorToTargetPosition(Decor* decor) const;
    /// Whether it is more than a view's width behind the target.
    bool decorIsOutOfScreen(const Decor* decor) const;
    /// Makes it jump ahead once.
    static void repositionDecor(Decor* decor);

private:
    const GameObject* m_target;
};

}  // namespace plumeo
