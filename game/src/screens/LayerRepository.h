#pragma once

#include <map>

#include "engine/src/core/Ref.h"
#include "game/src/components/ScreenLayerComponent.h"
#include "game/src/utils/ClassId.h"
#include "game/src/utils/Singleton.h"

namespace plumeo {

/// Keeps the one component of each class, which every screen that lists the class shares.
class LayerRepository : public Singleton<LayerRepository> {
public:
    using Components = std::map<ClassId, engine::Ref<ScreenLayerComponent>>;

    /// Registers the component under its class. The first of a class stays.
    template <class T>
    void add(T* component) {
        if (component) m_components.try_emplace(classIdOf<T>(), component);
    }

    /// Null for a class that is not registered.
    ScreenLayerComponent* get(ClassId type) const {
        const auto entry = m_components.find(type);
        return entry == m_components.end() ? nullptr : entry->second.get();
    }
    template <class T>
    T* get() const {
        return static_cast<T*>(get(classIdOf<T>()));
    }
    const Components& getAll() const { return m_components; }

private:
    Components m_components;
};

}  // namespace plumeo
