#pragma once

namespace plumeo {

/// The records that the save carries for `GameManager` rather than for a manager of its own: whether this is a first
/// game, the first-connection gift, and the weekly best scores. The save's loaders and savers are handed it.
class SaveRecords {
public:
    /// Marks the save being read as never played.
    virtual void isFirstGame() = 0;
    /// Whether the gift for connecting is still to be paid.
    virtual bool getIsFirstConnection() const = 0;
    virtual void setIsFirstConnection(bool isFirstConnection) = 0;
    /// Called when a new week has begun.
    virtual bool showTournamentResult() const = 0;
    /// Metres: this week's best and last week's.
    virtual int getBestScore() const = 0;
    virtual void setBestScore(int score) = 0;
    virtual int getPreviousBestScore() const = 0;
    virtual void setPreviousBestScore(int score) = 0;

protected:
    ~SaveRecords() = default;
};

}  // namespace plumeo
