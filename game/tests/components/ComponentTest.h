#pragma once

#include <gmock/gmock.h>

#include "engine/src/scene/Layer.h"
#include "engine/src/widgets/Inspection.h"
#include "game/src/gameplay/Run.h"
#include "game/src/screens/LayerRepository.h"
#include "game/src/screens/Screens.h"
#include "game/tests/support/GameTest.h"

namespace plumeo {

/// The booted game, for tests of what its screens show.
class ComponentTest : public GameTest {
protected:
    using GameTest::GameTest;

    /// Switches to the screen, and waits for the old one to leave and the new one to settle.
    void show(ClassId screen) {
        screens().switchScreen(screen, true);
        runSeconds(1);
    }
    template <class T>
    void show() {
        show(classIdOf<T>());
    }
    /// Presses the button, and answers the screen that is current once everything has settled.
    int screenAfter(const std::string& button) {
        press(button);
        runSeconds(1);
        return screens().getCurrentScreenId();
    }
    void launch() {
        drag({250, 150}, {600, 450}, 0.1f);
        ASSERT_TRUE(game().getRun().isLaunched());
    }
    static void spendLivesDownTo(int lives) {
        while (game().getLives() > lives) game().decreaseNumberOfLives();
    }

    template <class Component>
    static engine::Layer* layerOfComponent() {
        return LayerRepository::getInstance()->get<Component>()->getLayer();
    }
    /// The nodes of one class in a component's layer, in drawing order.
    template <class T, class Component>
    static std::vector<T*> findIn() {
        std::vector<T*> found;
        layerOfComponent<Component>()->forEachInTree([&](engine::Node& node) {
            if (auto* match = dynamic_cast<T*>(&node)) found.push_back(match);
        });
        return found;
    }
};

}  // namespace plumeo
