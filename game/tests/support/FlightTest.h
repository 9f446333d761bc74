#pragma once

#include <string>

#include "game/src/gameplay/Player.h"
#include "game/src/gameplay/Run.h"
#include "game/src/gameplay/obstacles/Collider.h"
#include "game/tests/support/GameTest.h"

namespace plumeo {

/// The real game, with the moves that a test of a run needs. Chance is seeded.
class FlightTest : public GameTest {
protected:
    /// Points: above every obstacle of the road.
    static constexpr float kHighUp = 3000;

    explicit FlightTest(Start start = Start::Booted);

    static Player& bird() { return *game().getRun().getPlayer(); }
    /// Gives the player the item of that name, and equips it.
    static void equip(const std::string& name);
    static int countPlays(const std::string& sound);
    /// How many visible sprites have a picture whose name starts so.
    int countPictures(const std::string& prefix) const;

    /// Shows the game screen afresh, with a life to spend.
    void openGame();
    /// A good drag, with real touches.
    void shoot();
    /// Opens the game and shoots.
    void takeOff();
    /// Flies high until a whole obstacle of that type is ahead.
    Collider* flyUntil(ColliderType type);
    /// Flies to such an obstacle, and runs the frame in which the bird hits it.
    void hit(ColliderType type);
    bool runUntilOver(int maxFrames = 3600);
};

}  // namespace plumeo
