#pragma once

#include <deque>
#include <map>
#include <optional>
#include <vector>

#include "engine/src/core/Ref.h"
#include "game/src/managers/ScreenRequests.h"
#include "game/src/screens/Screen.h"
#include "game/src/utils/ClassId.h"
#include "game/src/utils/Singleton.h"

namespace plumeo {

/// One request to switch screens.
struct ScreenManagerDataCallback {
    /// Whether `back` is to return to the screen being left.
    bool keepInHistory;
    ClassId screenType;
};

/// Shows one screen at a time, with a history to go back through and a queue of screens to come.
/// Screens are asked for by class (Screens.h); a request for an unknown or for the current screen does nothing.
/// Buttons, views and `GameManager` drive it: they switch, queue and go back, and ask for a `refresh` when the
/// game's state has changed. `MainScene::update` drives the current screen once a frame through `updateScreen`,
/// before the timers and the run, with the frame's seconds. A screen reads the game's state only through
/// `GameManager`, and reads it again when refreshed.
class ScreenManager final : public Singleton<ScreenManager>, public ScreenRequests {
public:
    /// Registers the screen under its class. The first of a class stays.
    template <class T>
    void add(T* screen) {
        if (screen && m_screens.try_emplace(classIdOf<T>(), screen).second) m_types[screen->getId()] = classIdOf<T>();
    }

    /// Shows the very first screen, without an animation.
    void startScreen(ClassId type);
    /// Lets the current screen leave, then shows the other; a popup is shown at once. A request made while the
    /// current screen is still leaving takes the place of the earlier one.
    void switchScreen(ClassId type, bool keepInHistory);

    template <class T>
    void startScreen() {
        startScreen(classIdOf<T>());
    }
    template <class T>
    void switchScreen(bool keepInHistory) {
        switchScreen(classIdOf<T>(), keepInHistory);
    }
    template <class T>
    void queueScreen() {
        m_queue.push_back(classIdOf<T>());
    }

    /// Switches to the newest screen of the history.
    void back() override;
    /// Switches to the oldest screen of the queue.
    void next(bool keepInHistory) override;
    void clearHistory() override;
    void clearQueue() override;
    /// The same as by class, for the screen registered with that `ScreenId`.
    void switchScreenById(int id, bool keepInHistory) override { switchScreen(typeOf(id), keepInHistory); }
    void queueScreenById(int id) override { m_queue.push_back(typeOf(id)); }

    /// Has the current screen read the game state again.
    void refresh() override;
    void updateScreen(float dt);
    /// A `ScreenId`; 0 before the first screen. A leaving screen is current until it has left.
    int getCurrentScreenId() const override;

private:
    Screen* find(ClassId type) const;
    /// Null for an id that no registered screen has, which `find` knows of no screen for.
    ClassId typeOf(int id) const;
    void finishSwitchScreen(ScreenManagerDataCallback request);

    std::vector<ClassId> m_history;
    std::deque<ClassId> m_queue;
    std::map<ClassId, engine::Ref<Screen>> m_screens;
    /// The class of each registered screen, by its `ScreenId`.
    std::map<int, ClassId> m_types;
    ClassId m_current = nullptr;
    /// The screen beneath the popups. The history cannot say: a run may end, and clear it, while a popup is open.
    Screen* m_covered = nullptr;
    /// The switch that waits for the current screen to leave.
    std::optional<ScreenManagerDataCallback> m_pendingSwitch;
    /// From a `back` until the end of the next switch.
    bool m_isBackMove = false;
};

}  // namespace plumeo
