#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/src/core/Clock.h"
#include "engine/src/input/Touch.h"
#include "engine/src/render/Picture.h"
#include "engine/src/scene/Application.h"
#include "host/src/Device.h"

namespace engine {
class Node;
class Window;
}  // namespace engine

namespace drive {

enum class Rendering {
    None,       ///< Draws into the null renderer: quickest to start, and no pictures.
    Offscreen,  ///< Draws for real, where nobody sees it.
};

/// Plays an application frame by frame on clocks of its own, so that a seed, a time and a script always give the same
/// run. Positions are view points from the bottom left. What cannot be done throws `std::runtime_error`.
/// The game lives in singletons, so a process has one driver in its life.
class Driver {
public:
    static constexpr double kFrame = 1.0 / 60;
    static constexpr int kDefaultFrameLimit = 3600;

    /// Launches the application; no frame has run yet.
    Driver(std::unique_ptr<engine::Application> application, const host::Options& options,
           Rendering rendering = Rendering::None);
    ~Driver();

    void runFrames(int count = 1);
    /// `observer` is called after each frame from now on, whatever runs it.
    void observeFrames(std::function<void()> observer) { m_frameObserver = std::move(observer); }
    /// Runs frames at the pace of real time, which lets the network keep up.
    void sleep(double seconds);
    /// Runs frames until `condition` holds, and answers whether it came to.
    bool runUntil(const std::function<bool()>& condition, int maxFrames = kDefaultFrameLimit);
    /// Runs frames until one of these screens is current.
    void runUntilScreen(const std::vector<int>& screenIds, int maxFrames = kDefaultFrameLimit);

    /// One touch event, and no frame.
    void touch(engine::TouchPhase phase, engine::Point location);
    /// A frame runs while the finger is down, and one after it lifts.
    void tap(engine::Point location);
    void drag(engine::Point from, engine::Point to, double seconds);
    /// The topmost visible menu item or button that has this selector name or picture name, or null.
    engine::Node* findButton(const std::string& name) const;
    /// Taps the centre of that button.
    void press(const std::string& name);

    /// The texts of the visible labels, in drawing order.
    std::vector<std::string> getTexts() const;
    /// Draws and presents the view, as a window does each frame.
    void draw();
    /// Needs real rendering.
    engine::Picture capture();

    engine::Application& getApplication() { return *m_application; }
    /// Null without real rendering.
    engine::Window* getWindow() { return m_window.get(); }
    engine::ManualClock& getClock() { return m_clock; }
    host::Sandbox& getSandbox() { return m_device.getSandbox(); }

private:
    engine::ManualClock m_clock;
    host::Device m_device;
    std::unique_ptr<engine::Window> m_window;  ///< Null without real rendering.
    std::unique_ptr<engine::Application> m_application;
    std::function<void()> m_frameObserver;
};

}  // namespace drive
