/*
 * Reads sound recipes from text, line by line. A heading opens a recipe at the end of the growing
 * list, and each wave line adds voices to the last recipe, with notes already turned into hertz.
 * Helpers throw a plain message for a faulty line, and loadRecipes puts the file and line number
 * in front. Glide::at later turns the parsed points back into the frequency at one moment of a
 * voice.
 */
#include "tools/baker/src/Recipe.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <map>
#include <sstream>

namespace baker {
namespace {

const std::map<std::string, Wave> kWaves = {
    {"sine", Wave::Sine},   {"triangle", Wave::Triangle}, {"square", Wave::Square}, {"saw", Wave::Saw},
    {"chime", Wave::Chime}, {"metal", Wave::Metal},       {"noise", Wave::Noise}};
// A setting that is a single positive number needs only a row here, as addVoices writes through
// the member pointer.
const std::map<std::string, double Voice::*> kNumbers = {
    {"at", &Voice::start},    {"for", &Voice::length},      {"gain", &Voice::gain},  {"attack", &Voice::attack},
    {"decay", &Voice::decay}, {"release", &Voice::release}, {"q", &Voice::resonance}};
const std::map<std::string, Wobble Voice::*> kWobbles = {{"vibrato", &Voice::vibrato}, {"tremolo", &Voice::tremolo}};

// Empty parts are dropped, so several spaces in a row separate words just as one does.
std::vector<std::string> split(const std::string& text, char separator) {
    std::vector<std::string> parts;
    std::istringstream stream(text);
    for (std::string part; std::getline(stream, part, separator);) {
        if (!part.empty()) parts.push_back(part);
    }
    return parts;
}

double parseNumber(const std::string& word) {
    double number = 0;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), number);
    // The whole word must be used up, so that end points at the string's closing null. The negated
    // comparison refuses NaN as well as zero; a start of 0 is therefore expressed by leaving "at"
    // out.
    if (error != std::errc() || *end != '\0' || !(number > 0))
        throw std::runtime_error("\"" + word + "\" is not a positive number");
    return number;
}

/// Hertz, or a note such as "C5" or "Bb4".
double parseFrequency(const std::string& word) {
    constexpr std::string_view kScale = "C.D.EF.G.A.B";
    if (word[0] < 'A' || word[0] > 'G') return parseNumber(word);
    const bool flat = word[1] == 'b';
    // A letter's index in the scale is its distance from C in semitones, the dots being the black
    // keys. C5 gives 0 + 60 = 60, three above A4, thus 523.3 Hz; Bb4 gives 11 - 1 + 48 = 58, thus
    // 466.2 Hz.
    const double semitone = double(kScale.find(word[0])) - flat + 12 * parseNumber(word.substr(1 + flat));
    constexpr double kSemitoneOfA4 = 57;
    return 440 * std::exp2((semitone - kSemitoneOfA4) / 12);
}

Glide parseGlide(const std::string& word) {
    Glide glide;
    for (const std::string& point : split(word, '>')) glide.points.push_back(parseFrequency(point));
    if (glide.points.empty()) throw std::runtime_error("\"" + word + "\" has no frequency");
    return glide;
}

/// A line gives one voice for each of its comma-separated pitches.
void addVoices(Recipe& recipe, const std::vector<std::string>& words) {
    if (!kWaves.contains(words[0]) || words.size() < 2) throw std::runtime_error("expected a wave and its pitch");
    Voice voice{.wave = kWaves.at(words[0])};
    double step = 0;
    for (size_t i = 2; i < words.size(); ++i) {
        const std::vector<std::string> setting = split(words[i], '=');
        // Unless the word splits into a name and a value, the name stays empty, matches no setting
        // below and ends in the exception.
        const std::string name = setting.size() == 2 ? setting[0] : "";
        const std::vector<std::string> values = split(name.empty() ? "" : setting[1], ':');
        if (kNumbers.contains(name))
            voice.*kNumbers.at(name) = parseNumber(setting[1]);
        else if (kWobbles.contains(name) && values.size() == 2)
            voice.*kWobbles.at(name) = {parseNumber(values[0]), parseNumber(values[1])};
        else if (name == "lowpass")
            voice.lowpass = parseGlide(setting[1]);
        else if (name == "step")
            step = parseNumber(setting[1]);
        else
            throw std::runtime_error("\"" + words[i] + "\" is not a setting");
    }
    // The voices differ only in pitch and start: "sine C4,E4,G4 at=1 step=0.1" starts them at 1,
    // 1.1 and 1.2 seconds. Without a step they sound together.
    for (const std::string& pitch : split(words[1], ',')) {
        voice.pitch = parseGlide(pitch);
        recipe.voices.push_back(voice);
        voice.start += step;
    }
}

void parseLine(std::vector<Recipe>& recipes, const std::string& line) {
    const std::vector<std::string> words = split(line.substr(0, line.find('#')), ' ');
    // Blank lines and pure comments leave here, so they do not become part of a recipe's text.
    if (words.empty()) return;
    if (words[0] == "sound" && words.size() == 2)
        recipes.push_back({.name = words[1]});
    else if (words[0] == "loop" && words.size() == 3)
        recipes.push_back({.name = words[1], .loopLength = parseNumber(words[2])});
    else if (recipes.empty())
        throw std::runtime_error("expected \"sound NAME\" or \"loop NAME SECONDS\"");
    else
        addVoices(recipes.back(), words);
    recipes.back().text += line + '\n';
}

}  // namespace

double Glide::at(double progress) const {
    // Interpolates by ratio, so that equal times cover equal musical intervals: with the points
    // 200, 400 and 800, a progress of 0.75 is position 1.5, hence 400 * 2^0.5 = 566 Hz. There must
    // be at least one point, or the size less one would wrap around.
    const double position = std::min(progress, 1.0) * double(points.size() - 1);
    const double from = points[size_t(position)];
    return from * std::pow(points[size_t(std::ceil(position))] / from, position - std::floor(position));
}

std::vector<Recipe> loadRecipes(const fs::path& folder) {
    std::vector<Recipe> recipes;
    for (const fs::path& file : listFiles(folder, ".sounds")) {
        std::istringstream lines(readFile(file));
        int number = 1;
        try {
            // The number moves on only after a line has been parsed, so the handler still sees
            // that of the faulty line.
            for (std::string line; std::getline(lines, line); ++number) parseLine(recipes, line);
        } catch (const std::runtime_error& fault) {
            throw std::runtime_error(file.string() + ":" + std::to_string(number) + ": " + fault.what());
        }
    }
    return recipes;
}

}  // namespace baker
