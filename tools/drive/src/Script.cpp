/*
 * Turns lines of text into calls on a `Driver`, and writes what the reading commands find as one
 * line of JSON each. A line is split into words, the first is looked up in one table, and the
 * number of words is checked against that entry's usage text before its function runs. The usage
 * text thus gives the help, the name and the number of arguments at once. Failures travel as
 * `std::runtime_error` up to the loop over the lines, which adds the line's number and text and so
 * ends the script.
 */
#include "tools/drive/src/Script.h"

#include <json/writer.h>

#include <algorithm>
#include <charconv>
#include <iomanip>
#include <sstream>

#include "engine/src/files/Files.h"
#include "tools/drive/src/GameState.h"

namespace drive {
namespace {

/// Keeps every position and duration well inside what a float and a count of frames can hold.
constexpr int kLargestNumber = 10'000'000;

// The whole word must be a number: `from_chars` skips no space and takes no plus sign, and what is
// left over, as the ".5" of "1.5" read as an int, is refused. The range test negates "inside"
// rather than asking for "outside", so that a NaN, for which both comparisons are false, is
// refused too.
template <class T>
T parseNumber(std::string_view word, int smallest = 0) {
    T number{};
    const auto [end, error] = std::from_chars(word.begin(), word.end(), number);
    if (error != std::errc() || end != word.end() || !(number >= smallest && number <= kLargestNumber)) {
        throw std::runtime_error("bad number \"" + std::string(word) + '"');
    }
    return number;
}

/// One command being carried out.
struct Call {
    Driver& driver;
    // The words after the command's name. runCommand has checked their number, so those that the
    // usage requires can be indexed without a test.
    std::vector<std::string> arguments;
    std::ostream& output;

    int count(size_t index) const { return parseNumber<int>(arguments[index]); }
    double seconds(size_t index) const { return parseNumber<double>(arguments[index]); }
    // Takes two arguments, `index` and the next, so a drag has its points at 0 and 2 and its
    // duration at 4. Coordinates may be negative, unlike counts and seconds.
    engine::Point point(size_t index) const {
        return {parseNumber<float>(arguments[index], -kLargestNumber),
                parseNumber<float>(arguments[index + 1], -kLargestNumber)};
    }

    void print(const Json::Value& value) const {
        Json::StreamWriterBuilder oneLine;
        oneLine["indentation"] = "";
        oneLine["emitUTF8"] = true;
        // Flushed, because the reader may be waiting for this line before it sends the next command.
        output << Json::writeString(oneLine, value) << std::endl;
    }
};

void until(const Call& call) {
    std::vector<int> screenIds;
    std::istringstream list(call.arguments[0]);
    // "8,11" gives 8 and 11. An empty id between two commas is refused as a bad number, while a
    // comma at the end adds nothing.
    for (std::string id; std::getline(list, id, ',');) screenIds.push_back(parseNumber<int>(id));
    call.driver.runUntilScreen(screenIds, call.arguments.size() > 1 ? call.count(1) : Driver::kDefaultFrameLimit);
}

void shot(const Call& call) {
    const std::filesystem::path file = call.arguments[0];
    const auto bytes = call.driver.capture().encode(engine::Picture::Encoding::Png);
    if (!bytes || !engine::writeFileAtomically(file, *bytes)) throw std::runtime_error("cannot write " + file.string());
}

void texts(const Call& call) {
    Json::Value list = Json::arrayValue;
    for (const std::string& text : call.driver.getTexts()) list.append(text);
    call.print(list);
}

void state(const Call& call) {
    const GameState game = readGameState();
    Json::Value line;
    line["screen"] = game.screen;
    line["coins"] = game.coins;
    line["diamonds"] = game.diamonds;
    line["lives"] = game.lives;
    line["level"] = game.level;
    line["score"] = game.score;
    line["best"] = game.best;
    line["objects"] = game.objects;
    call.print(line);
}

struct Command {
    std::string_view usage;  ///< The name, then a word for each argument; those in brackets may be left out.
    std::string_view effect;
    void (*run)(const Call&);
};

// A usage must keep the form that runCommand counts: the name first, then one word for each
// argument, with the optional ones last because arguments are found by position.
constexpr Command kCommands[] = {
    {"frames N", "Run N frames", [](const Call& call) { call.driver.runFrames(call.count(0)); }},
    {"sleep S", "Run frames at real pace for S seconds", [](const Call& call) { call.driver.sleep(call.seconds(0)); }},
    {"tap X Y", "Tap a point", [](const Call& call) { call.driver.tap(call.point(0)); }},
    {"drag X0 Y0 X1 Y1 S", "Drag between two points in S seconds",
     [](const Call& call) { call.driver.drag(call.point(0), call.point(2), call.seconds(4)); }},
    {"press NAME", "Tap the topmost button of this selector or picture name",
     [](const Call& call) { call.driver.press(call.arguments[0]); }},
    {"until ID[,ID...] [MAX]", "Run up to MAX frames (3600), until one of these screens is current", until},
    {"shot FILE", "Write the view as a PNG", shot},
    {"texts", "Print the visible labels as a JSON array", texts},
    {"state", "Print the game's state as a JSON object", state},
};

/// Double quotes keep a word with spaces together.
std::vector<std::string> splitWords(std::string_view line) {
    std::vector<std::string> words;
    std::istringstream stream{std::string(line)};
    for (std::string word; stream >> std::quoted(word);) words.push_back(word);
    return words;
}

// `words` must hold at least the name; runScript sees to that by skipping lines without words.
void runCommand(Driver& driver, const std::vector<std::string>& words, std::ostream& output) {
    for (const Command& command : kCommands) {
        const auto expected = splitWords(command.usage);
        if (expected[0] != words[0]) continue;
        // "until ID[,ID...] [MAX]" has three words, of which only "[MAX]" starts with a bracket,
        // so two or three words are accepted.
        const size_t required =
            std::ranges::count_if(expected, [](const auto& word) { return !word.starts_with('['); });
        if (words.size() < required || words.size() > expected.size()) {
            throw std::runtime_error("expected \"" + std::string(command.usage) + '"');
        }
        return command.run({driver, {words.begin() + 1, words.end()}, output});
    }
    throw std::runtime_error("unknown command");
}

}  // namespace

void runScript(Driver& driver, std::istream& input, std::ostream& output) {
    std::string line;
    for (int lineNumber = 1; std::getline(input, line); ++lineNumber) {
        const auto words = splitWords(line);
        // Skipped lines are still counted, so that the number in an error is the line's place in
        // the input.
        if (words.empty() || words[0].starts_with('#')) continue;
        try {
            runCommand(driver, words, output);
        } catch (const std::runtime_error& error) {
            throw std::runtime_error("line " + std::to_string(lineNumber) + " (" + line + "): " + error.what());
        }
    }
}

std::string describeCommands() {
    // The longest usage has 22 characters, so the effects line up in one column. `setw` holds for
    // a single item and is therefore set anew for each command.
    constexpr int kUsageWidth = 28;
    std::ostringstream text;
    text << "Commands, one a line, in view points from the bottom left:" << std::left;
    for (const Command& command : kCommands)
        text << "\n  " << std::setw(kUsageWidth) << command.usage << command.effect;
    return text.str();
}

}  // namespace drive
