#pragma once

namespace plumeo {

/// What the missions read of the run and pay to the player. `GameManager` implements it and hands it to the
/// mission table when it makes it; it outlives every mission.
class MissionContext {
public:
    /// The figures of the present or last run: metres, metres, and metres a second.
    virtual int getScore() const = 0;
    virtual int getHeight() const = 0;
    virtual int getSpeed() const = 0;
    /// Coins; after a run, what the run paid.
    virtual int getMoneyEarned() const = 0;
    /// Gains one level at most.
    virtual void earnExperience(int points) = 0;

protected:
    ~MissionContext() = default;
};

}  // namespace plumeo
