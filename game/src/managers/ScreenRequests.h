#pragma once

namespace plumeo {

/// What the managers and the components ask of the screens: a refresh once the game's state has changed, and the
/// screens that a result, a shortfall or a button calls for, named by their `ScreenId`. The screen manager answers
/// it; a request for a screen that is not registered does nothing.
class ScreenRequests {
public:
    /// Has the current screen read the game state again.
    virtual void refresh() = 0;
    /// Switches to the newest screen of the history.
    virtual void back() = 0;
    /// Switches to the oldest screen of the queue.
    virtual void next(bool keepInHistory) = 0;
    virtual void clearHistory() = 0;
    virtual void clearQueue() = 0;
    virtual void switchScreenById(int id, bool keepInHistory) = 0;
    virtual void queueScreenById(int id) = 0;
    /// A `ScreenId`; 0 before the first screen.
    virtual int getCurrentScreenId() const = 0;

protected:
    ~ScreenRequests() = default;
};

/// The screen manager, created on first use.
ScreenRequests& screenRequests();

}  // namespace plumeo
