#pragma once

#include <string_view>
#include <vector>

#include "game/src/screens/LayerRepository.h"
#include "game/src/screens/Screen.h"

namespace engine {
class Node;
}

namespace plumeo {

/// A screen made of shared components, which it draws and calls in the order they were added.
class ScreenLayers : public Screen {
public:
    static constexpr bool kPopup = true;
    static constexpr bool kFullScreen = false;

    /// The components' layers go into `scene`, which must outlive the screen's use.
    ScreenLayers(engine::Node* scene, int id, bool isPopup);

    /// A null component is ignored.
    void add(ScreenLayerComponent* component);
    /// Adds the repository's component of each class. A class that is not registered is left out, and the first display
    /// logs one error naming it.
    template <class... Components>
    void add() {
        (addRegistered(classIdOf<Components>(), classNameOf<Components>()), ...);
    }

    std::set<std::string> getAtlases() const override;
    void prepare() override;
    void display() override;
    void revoke(bool keepDisplayed) override;
    void refresh() override;
    void animationEnter() override;
    void animationLeave(std::function<void()> onLeft) override;
    void updateScreen(float dt) override;

private:
    void addRegistered(ClassId type, std::string_view name);
    template <class Visitor>
    void forEachWhileShown(Visitor visit);
    void finishAnimationLeave();

    std::vector<engine::Ref<ScreenLayerComponent>> m_components;
    /// The classes listed but not registered, still to be named in the log. The compiler's names live for the program.
    std::vector<std::string_view> m_unregistered;
    engine::Node* m_scene;
    std::function<void()> m_pendingSwitch;
    /// How many components are still leaving.
    int m_leaveCountdown = 0;
};

}  // namespace plumeo
