#pragma once

#include "engine/src/scene/Layer.h"
#include "game/src/components/ScreenLayerComponent.h"
#include "game/src/gameplay/World.h"
#include "game/src/utils/Bag.h"

namespace plumeo {

/// A component whose layer is a camera plane at the bird's depth, and shows things from the equipped world's atlas.
class WorldPlaneComponent : public ScreenLayerComponent {
public:
    void loadCache() override;
    void unloadCache() override;
    /// A cloud pull may change the world while the bird waits on the launcher.
    void refresh() override;

protected:
    static engine::Layer* createPlane(bool isForeground);

    virtual void loadWorld(World world);
    virtual void unloadWorld(World world);

    /// Puts those objects on the layer that are on none yet.
    template <class T>
    void show(const Bag<T*>& objects) {
        for (T* object : objects) {
            if (!object->getParent()) getLayer()->addChild(object);
        }
    }

private:
    World m_world = World::Earth;
};

}  // namespace plumeo
