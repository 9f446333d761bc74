#pragma once

#include "tools/baker/src/Files.h"

namespace baker {

/// Frequencies in hertz, glided through evenly over a voice's length. Empty where a voice has none.
struct Glide {
    std::vector<double> points;

    /// `progress` runs from 0 to 1.
    double at(double progress) const;
};

struct Wobble {
    double rate = 0;  ///< hertz
    double depth = 0;
};

enum class Wave { Sine, Triangle, Square, Saw, Chime, Metal, Noise };

/// One note or noise of a sound. Times are in seconds.
struct Voice {
    Wave wave = Wave::Sine;
    Glide pitch;  ///< for noise, the middle of its band
    double start = 0;
    double length = 0.3;
    double gain = 1;
    double attack = 0.004;
    double decay = 0;  ///< until a third of the amplitude is left; 0 holds the note
    double release = 0.04;
    Wobble vibrato;  ///< depth in semitones
    Wobble tremolo;  ///< depth from 0 to 1
    Glide lowpass;
    double resonance = 0.8;
};

/// How to make one sound; docs/ASSETS.md describes the notation.
struct Recipe {
    std::string name;
    double loopLength = 0;  ///< seconds; 0 for a sound that plays once
    std::vector<Voice> voices;
    std::string text;
};

/// The recipes of every file in `folder`. Throws at the first faulty line.
std::vector<Recipe> loadRecipes(const fs::path& folder);

}  // namespace baker
