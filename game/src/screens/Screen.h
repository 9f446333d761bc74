#pragma once

#include <functional>
#include <set>
#include <string>

#include "engine/src/core/Object.h"

namespace plumeo {

/// One screen of the game, as `ScreenManager` drives it.
class Screen : public engine::Object {
public:
    Screen(int id, bool isPopup) : m_id(id), m_isPopup(isPopup) {}

    int getId() const { return m_id; }
    /// A popup is shown over the current screen instead of replacing it.
    bool isPopup() const { return m_isPopup; }

    /// The atlases that its display loads.
    virtual std::set<std::string> getAtlases() const { return {}; }
    /// Runs as soon as a switch to the screen is asked for, while the screen on show may still be leaving.
    virtual void prepare() {}
    virtual void display() = 0;
    /// Takes the screen away or, with `keepDisplayed`, leaves it on show with its touches off.
    virtual void revoke(bool keepDisplayed) = 0;
    /// Reads the game state again.
    virtual void refresh() = 0;
    virtual void animationEnter() {}
    /// Must run `onLeft` exactly once, when the screen has finished leaving.
    virtual void animationLeave(std::function<void()> onLeft) = 0;
    virtual void updateScreen(float /*dt*/) {}

private:
    int m_id;
    bool m_isPopup;
};

}  // namespace plumeo
