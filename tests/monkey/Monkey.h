#pragma once

#include <filesystem>
#include <iosfwd>
#include <map>
#include <mutex>
#include <random>

#include "engine/src/core/Subscription.h"
#include "tools/drive/src/Driver.h"
#include "tools/service/src/Server.h"

/// Plays the whole game at random, with the development service behind it. The seed decides everything, the view's
/// size and the language included. A stuck screen or an error in the log throws `std::runtime_error`.
class Monkey {
public:
    /// Five minutes, which no flight lasts.
    static constexpr int kMostFramesOnAScreen = 18'000;

    /// `folder` takes the game's files and the service's. A screen shown for more frames than `mostFramesOnAScreen` is
    /// stuck.
    Monkey(unsigned seed, const std::filesystem::path& folder, int mostFramesOnAScreen = kMostFramesOnAScreen);
    ~Monkey();

    void play(int frames);
    /// Where it has been and what it has done.
    void report(std::ostream& output) const;

private:
    int below(int bound) { return static_cast<int>(m_chance() % bound); }
    engine::Point anywhere();

    void act();
    void pressAButton();
    /// A tap when the two points are the same.
    void stroke(engine::Point from, engine::Point to, int frames);
    void runFrames(int count);
    /// Now and then, in any frame, something happens that the player did not ask for.
    void interrupt();
    void pushFromAnotherDevice();
    void visitBackground();
    void check();

    std::mt19937 m_chance;
    std::filesystem::path m_serviceFolder;
    drive::Driver m_driver;
    service::Server m_service;
    engine::Subscription m_pullObservation;

    int m_mostFramesOnAScreen;
    int m_frame = 0;
    int m_screen = 0;
    int m_arrivalFrame = 0;
    int m_longestStay = 0;  ///< Frames.
    int m_longestStayedScreen = 0;
    std::optional<engine::Point> m_finger;
    std::map<int, int> m_visits;  ///< By screen id.
    std::map<std::string, int> m_deeds;
    std::mutex m_errorMutex;
    std::string m_errors;
};
