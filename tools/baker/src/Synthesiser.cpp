/*
 * Turns a recipe into samples, and samples into the bytes of a WAV file. Each voice gets an
 * Oscillator, which is stepped sample by sample and added to a shared mix: one-shot notes under an
 * envelope, loop voices with their tail folded over the beginning. A loop is then rotated to a
 * quiet seam, and one gain for the whole mix is set from its measured loudness and its peak.
 * Oscillators and filters carry state from one sample to the next, so they must be run in order
 * and not shared between signals.
 */
#include "tools/baker/src/Synthesiser.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>

namespace baker {
namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kLoudness = 0.16;  // RMS of the loudest moment, leaving room for a few sounds at once
constexpr double kLoopLoudness = 0.11;
constexpr double kMoment = 0.1;  // seconds
constexpr double kHighestPeak = 0.8;
constexpr double kLoopOverlap = 0.2;    // seconds
constexpr double kHighestTone = 12000;  // hertz
constexpr double kLowestTone = 35;

size_t sampleCount(double seconds) {
    return size_t(std::lround(seconds * kSampleRate));
}

struct Partial {
    double ratio;
    double gain;
    double damping = 0;  ///< per second
};

// Builds the classic waves from harmonics: a saw has all of them at 1/n, a square the odd ones at
// 1/n, a triangle the odd ones at 1/n² with alternating signs (1, -1/9, 1/25). Chime and metal use
// uneven ratios whose upper partials die away while the first holds.
std::vector<Partial> partialsOf(Wave wave) {
    if (wave == Wave::Chime) return {{1, 1}, {2, 0.3, 5}, {3, 0.12, 9}, {4.2, 0.15, 22}};
    if (wave == Wave::Metal)
        return {{1, 1}, {1.59, 0.8, 2}, {2.14, 0.7, 4}, {2.76, 0.6, 6}, {3.9, 0.45, 10}, {5.4, 0.3, 16}};
    std::vector<Partial> partials;
    const int highest = wave == Wave::Sine ? 1 : 48;
    for (int n = 1; n <= highest; n += wave == Wave::Saw ? 1 : 2)
        partials.push_back({double(n), wave == Wave::Triangle ? (n % 4 == 1 ? 1.0 : -1.0) / (n * n) : 1.0 / n});
    return partials;
}

/// A state-variable filter, which stays stable while its frequency sweeps.
class Filter {
public:
    struct Output {
        double low, band, high;
    };

    Output run(double input, double frequency, double resonance) {
        // The cap keeps the frequency well below half the sample rate, where the tangent would run
        // off to infinity.
        const double g = std::tan(kPi * std::min(frequency, kHighestTone) / kSampleRate);
        // The three outputs depend on each other within the same sample: high = input - band /
        // resonance - low. This is that equation solved for high, with band and low replaced by
        // their formulas below.
        const double high = (input - (1 / resonance + g) * m_band - m_low) / (1 + g / resonance + g * g);
        const double band = g * high + m_band;
        const double low = g * band + m_low;
        m_band = g * high + band;
        m_low = g * band + low;
        return {low, band, high};
    }

private:
    double m_band = 0;
    double m_low = 0;
};

/// A voice's wave, before its envelope.
class Oscillator {
public:
    // Keeps a reference to the voice, which must outlive the oscillator.
    Oscillator(const Voice& voice, unsigned seed)
        : m_voice(voice), m_partials(partialsOf(voice.wave)), m_chance(seed) {}

    // Call it once for each sample in order of time, because the phase and the filters advance by
    // one sample whatever the time says.
    double next(double time) {
        const double progress = time / m_voice.length;
        const double bend = m_voice.vibrato.depth * std::sin(2 * kPi * m_voice.vibrato.rate * time);
        const double frequency = m_voice.pitch.at(progress) * std::exp2(bend / 12);
        double value = m_voice.wave == Wave::Noise ? noise(frequency) : tone(frequency, time);
        if (!m_voice.lowpass.points.empty())
            value = m_lowpass.run(value, m_voice.lowpass.at(progress), m_voice.resonance).low;
        // Tremolo starts at full strength and dips by its depth: at 0.5 the factor swings between
        // 1 and 0.5.
        return value * (1 - m_voice.tremolo.depth * (1 - std::cos(2 * kPi * m_voice.tremolo.rate * time)) / 2);
    }

private:
    /// About as strong as a tone, however narrow its band.
    double noise(double frequency) {
        const double white = 2.0 * double(m_chance()) / double(std::mt19937::max()) - 1;
        const double band = m_band.run(white, frequency, m_voice.resonance).band;
        const double softened = m_softener.run(band, 3 * frequency, 0.7).low;
        // The power of the band output grows with both frequency and resonance, and this factor
        // undoes it: about 4.2 at 1000 Hz with a resonance of 0.8, and half that at 4000 Hz.
        return softened * std::sqrt(kSampleRate / (kPi * frequency * m_voice.resonance));
    }

    double tone(double frequency, double time) {
        // The phase is summed up instead of computed from the time, so a gliding frequency causes
        // no jumps. It is not wrapped at a full turn either, since partials with ratios such as
        // 1.59 would jump there.
        m_phase += 2 * kPi * frequency / kSampleRate;
        double value = 0;
        for (const Partial& partial : m_partials) {
            // Partials fade out towards the top of the range, where they would only be shrill or alias.
            const double room = 1 - std::pow(partial.ratio * frequency / kHighestTone, 2);
            // A partial at 6000 Hz keeps 0.75 of its gain and one at 12000 Hz nothing. Beyond that
            // the room is negative and would bring the partial back inverted.
            if (room > 0)
                value += room * partial.gain * std::exp(-partial.damping * time) * std::sin(partial.ratio * m_phase);
        }
        return value;
    }

    const Voice& m_voice;
    std::vector<Partial> m_partials;
    std::mt19937 m_chance;
    double m_phase = 0;
    Filter m_band, m_softener, m_lowpass;
};

double easeIn(double progress) {
    return (1 - std::cos(kPi * std::min(progress, 1.0))) / 2;
}

void addNote(Samples& mix, const Voice& voice, unsigned seed) {
    const size_t first = sampleCount(voice.start), count = sampleCount(voice.length);
    // The mix only ever grows, so voices may come in any order and overlap freely.
    mix.resize(std::max(mix.size(), first + count));
    Oscillator oscillator(voice, seed);
    Filter rumble;
    for (size_t i = 0; i < count; ++i) {
        const double time = double(i) / kSampleRate;
        const double fading = voice.decay > 0 ? std::exp(-std::max(time - voice.attack, 0.0) / voice.decay) : 1;
        // The release is counted back from the end: with a length of 0.3 and a release of 0.04 it
        // sets in at 0.26 seconds. Where attack and release overlap, their factors multiply.
        const double envelope = easeIn(time / voice.attack) * fading * easeIn((voice.length - time) / voice.release);
        mix[first + i] += voice.gain * envelope * rumble.run(oscillator.next(time), kLowestTone, 0.7).high;
    }
}

/// Holds the voice for the whole loop, and blends what would follow the end into the beginning.
void addDrone(Samples& loop, const Voice& voice, unsigned seed) {
    // An overlap no longer than the loop means that at most two passes meet in one sample.
    const size_t overlap = std::min(sampleCount(kLoopOverlap), loop.size());
    Oscillator oscillator(voice, seed);
    for (size_t i = 0; i < loop.size() + overlap; ++i) {
        // The two shares that meet in a sample add up to 1. At the very start the first pass has
        // share 0 and the tail share 1, so the loop's beginning continues its end. Half-way both
        // are 0.5, which for noise gives weights of 0.707 and thus the same power.
        const double share = easeIn(double(std::min(i, loop.size() + overlap - i)) / double(overlap));
        // Unrelated noises add up by their power, tones in step by their amplitude.
        const double weight = voice.wave == Wave::Noise ? std::sqrt(share) : share;
        loop[i % loop.size()] += voice.gain * weight * oscillator.next(double(i) / kSampleRate);
    }
}

/// Turns a loop so that its seam lies where it is calmest: then it also starts and stops without a click.
void startAtRest(Samples& loop) {
    // Rates a seam between i - 1, which would become the last sample, and i, which would become
    // the first.
    const auto unrest = [&](size_t i) { return std::abs(loop[i - 1]) + std::abs(loop[i]); };
    size_t calmest = 1;
    for (size_t i = 2; i < loop.size(); ++i) {
        if (unrest(i) < unrest(calmest)) calmest = i;
    }
    std::rotate(loop.begin(), loop.begin() + ptrdiff_t(calmest), loop.end());
}

/// The RMS of the loudest moment. Bass counts for less and treble for more, as they do to the ear.
double loudnessOf(const Samples& samples) {
    const size_t window = sampleCount(kMoment);
    Filter bass, treble;
    Samples powers;
    double energy = 0, most = 0;
    for (const double sample : samples) {
        const double heard = sample - 0.3 * bass.run(sample, 300, 0.5).low + 0.4 * treble.run(sample, 1500, 0.5).high;
        energy += powers.emplace_back(heard * heard);
        // Keeps a running sum over the last 4410 samples by taking away the power that has just
        // left the window.
        if (powers.size() > window) energy -= powers[powers.size() - window - 1];
        most = std::max(most, energy);
    }
    // Divides by the full window even when the sound is shorter, so a very short sound counts as
    // quieter and is amplified more.
    return std::sqrt(most / double(window));
}

void appendLittleEndian(std::string& bytes, long value, int size) {
    // The lowest byte comes first: 44100, or AC44 in hexadecimal, becomes 44 AC 00 00.
    for (int i = 0; i < size; ++i) bytes += char(value >> (8 * i));
}

}  // namespace

Samples synthesise(const Recipe& recipe) {
    if (recipe.voices.empty()) throw std::runtime_error("the sound " + recipe.name + " has no voice");
    const bool loops = recipe.loopLength > 0;
    Samples mix(sampleCount(recipe.loopLength));
    // Fixed seeds give the same samples in every bake, while their counting up keeps two noise
    // voices from being identical.
    unsigned seed = 0;
    for (const Voice& voice : recipe.voices) (loops ? addDrone : addNote)(mix, voice, ++seed);
    if (loops) startAtRest(mix);

    const auto [lowest, highest] = std::ranges::minmax(mix);
    // The smaller gain wins. For a one-shot with loudness 0.32 and peak 1 that is min(0.5, 0.8) =
    // 0.5; with a peak of 2 the limit of 0.4 decides.
    const double gain =
        std::min((loops ? kLoopLoudness : kLoudness) / loudnessOf(mix), kHighestPeak / std::max(-lowest, highest));
    for (double& sample : mix) sample *= gain;
    return mix;
}

std::string toWav(const Samples& samples) {
    constexpr int kSampleSize = 2;  // bytes
    const long dataSize = std::ssize(samples) * kSampleSize;
    std::string wav = "RIFF";
    // Counts all that follows this field: 4 bytes of "WAVE", 24 of the format chunk, 8 of the data
    // chunk's header, then the samples.
    appendLittleEndian(wav, 36 + dataSize, 4);
    wav += "WAVEfmt ";
    appendLittleEndian(wav, 16, 4);  // the size of this chunk
    appendLittleEndian(wav, 1, 2);   // uncompressed
    appendLittleEndian(wav, 1, 2);   // one channel
    appendLittleEndian(wav, kSampleRate, 4);
    appendLittleEndian(wav, kSampleRate * kSampleSize, 4);
    appendLittleEndian(wav, kSampleSize, 2);
    appendLittleEndian(wav, 8 * kSampleSize, 2);
    wav += "data";
    appendLittleEndian(wav, dataSize, 4);
    for (const double sample : samples) appendLittleEndian(wav, std::lround(sample * INT16_MAX), kSampleSize);
    return wav;
}

}  // namespace baker
