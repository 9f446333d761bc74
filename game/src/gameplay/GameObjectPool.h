#pragma once

#include <algorithm>
#include <vector>

#include "engine/src/scene/Stage.h"
#include "game/src/gameplay/GameObject.h"
#include "game/src/utils/Bag.h"

namespace plumeo {

/// Owns the things that line the way: those in play, and those that the bird has left behind and that wait to be
/// used again. `T` is a game object with a `getType`.
template <class T>
class GameObjectPool {
public:
    const Bag<T*>& getLive() const { return m_live; }

    /// Brings an object of that type into play: a free one, or else what `create` answers, which may be null.
    template <class Create>
    T* take(int type, Create create) {
        const auto found = std::ranges::find(m_free, type, [](const T* object) -> int { return object->getType(); });
        T* object = found != m_free.end() ? m_free.remove(static_cast<int>(found - m_free.begin())) : adopt(create());
        if (object) m_live.add(object);
        return object;
    }

    /// Takes what `target` has left behind out of the scene. An object that moves into a freed place in the bag has
    /// its turn at the next call.
    void freeLeftBehind(const GameObject& target) {
        const double limit = target.getPositionXConsideringParent() - kViewsKeptBehind * engine::viewSize().width;
        for (int i = 0; i < m_live.size(); ++i) {
            if (m_live.get(i)->getPositionXConsideringParent() >= limit) continue;
            m_live.get(i)->removeFromParent();
            m_free.add(m_live.remove(i));
        }
    }

    /// Takes every object out of the scene and lets go of it.
    void clear() {
        for (T* object : m_live) object->removeFromParent();
        m_live.clear();
        m_free.clear();
        m_objects.clear();
    }

private:
    static constexpr double kViewsKeptBehind = 0.75;

    T* adopt(T* object) {
        if (object) m_objects.emplace_back(object);
        return object;
    }

    std::vector<engine::Ref<T>> m_objects;
    Bag<T*> m_live;
    Bag<T*> m_free;
};

/// The x up to which the way must be furnished for `target`.
inline double spawnHorizon(const GameObject& target) {
    return target.getPositionX() + 1.5 * engine::viewSize().width;
}

}  // namespace plumeo
