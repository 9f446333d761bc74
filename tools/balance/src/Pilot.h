#pragma once

#include <optional>
#include <random>

#include "tools/drive/src/Driver.h"
#include "tools/drive/src/TemporaryFolder.h"

namespace plumeo {
class ItemPlumeo;
}

namespace balance {

/// A way of dragging. Each shot draws its length and its time from these ranges, as a hand would.
struct Drag {
    float shortest, longest;  ///< Points.
    float quickest, slowest;  ///< Seconds.
};

inline constexpr Drag kGoodDrag = {560, 720, 0.15f, 0.3f};
inline constexpr Drag kPoorDrag = {380, 480, 0.3f, 0.4f};
/// Just enough to leave the launcher.
inline constexpr Drag kGentleDrag = {300, 320, 0.28f, 0.3f};

struct Flight {
    int metres = 0;
    double seconds = 0;  ///< From the launch until the bird is stopped.
};

/// An automatic player at 960x640. It shoots, fires its items and goes from screen to screen by touches.
/// A process has one in its life; what cannot be done throws `std::runtime_error`.
class Pilot {
public:
    using LaunchHook = std::function<void(drive::Driver&)>;

    /// Starts a new, offline game and waits for the home screen. `onLaunch` is called before the first frame.
    explicit Pilot(long seed, drive::Rendering rendering = drive::Rendering::None, const LaunchHook& onLaunch = {});
    /// The same for the game that these options name.
    Pilot(const host::Options& options, const LaunchHook& onLaunch);

    drive::Driver& getDriver() { return m_driver; }

    /// Starts the game's chance and the pilot's own anew.
    void reseed(long seed);
    /// Lets the screen slide in, presses its button, and waits for the screen that this leads to.
    void press(const std::string& button);
    /// From the home screen; without a life, it first waits for the refill.
    void goToLauncher();
    /// From the launcher, or through the results of a run, collecting their stars.
    void goHome();
    /// From the home screen, and back.
    void visitShop();
    /// Shoots, and plays until the bird is stopped. A flight that lasts five minutes counts as endless, and throws.
    Flight fly(const Drag& drag);

private:
    void start(const LaunchHook& onLaunch);
    float draw(float least, float most);
    void fireAnItem();
    bool isTimeFor(const plumeo::ItemPlumeo& item) const;

    std::optional<drive::TemporaryFolder> m_folder;
    drive::Driver m_driver;
    std::mt19937 m_hand;
    double m_lastTapTime = 0;
};

}  // namespace balance
