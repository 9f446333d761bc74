#pragma once

#include "game/src/utils/Timer.h"

namespace plumeo {

class SaveGame;

/// The lives that runs cost. Once they fall below full, one countdown brings them all back; gifts and purchases may
/// take them above.
class LifeManager {
public:
    static constexpr int FULL_LIFE = 5;
    static constexpr int TIME_IN_SECONDS = 900;

    LifeManager();

    /// Replaces the lives and the countdown by the saved ones. A refill that fell due meanwhile happens now.
    void load(const SaveGame* save);
    void save(SaveGame* save) const;

    /// Answers whether a life is left.
    bool decreaseNumberOfLives();
    /// Also refreshes the current screen.
    void giveLives(int count);
    /// The refill, which is saved at once.
    void reset();

    bool hasLife() const { return m_lives > 0; }
    int getLives() const { return m_lives; }
    /// Seconds; meaningful while the lives are below full.
    double getTimeLeft() const { return m_refill.getTimeLeft(); }

private:
    Timer m_refill;
    int m_lives = 0;
};

}  // namespace plumeo
