#pragma once

namespace plumeo {

/// A duration strategy: an item's budget for one run. Only frames in which the item is active draw on it.
class SD {
public:
    virtual ~SD() = default;

    /// Whether the effects apply in this frame.
    virtual bool checkTime(float dt) = 0;
    /// Spends a frame in which they did.
    virtual void saveTime(float dt) = 0;
    virtual bool isOver() const = 0;
    /// The fill of the item's gauge, from 1 down to 0.
    virtual float getPourcentage() const = 0;
    virtual void reset() {}
};

}  // namespace plumeo
