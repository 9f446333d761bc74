#pragma once

namespace plumeo {

class Player;

/// An effect strategy: one thing that an item or an obstacle does.
class SE {
public:
    virtual ~SE() = default;

    /// At the start of a run.
    virtual void reset() {}
    /// In every frame in which an item works, or once when an obstacle is hit.
    virtual void applyEffect(Player* player) = 0;
    /// When the item stops working, and at other times too: it must bear being repeated.
    virtual void stopEffect(Player* /*player*/) {}
    /// After `stopEffect`, when the item is over for the run.
    virtual void killEffect(Player* /*player*/) {}
};

}  // namespace plumeo
