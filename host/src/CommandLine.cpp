/*
 * Turns the command line into Options and the outcome of the program into an exit status.
 * runProgram declares the options, parses, and then runs the body, all inside one try block. The
 * callbacks given to the parser write straight into the Options object while it parses, so the
 * body sees them complete.
 */
#include "host/src/CommandLine.h"

#include <CLI/CLI.hpp>

#include <iostream>
#include <map>
#include <sstream>

namespace host {
namespace {

// Differs from EXIT_FAILURE, so that a script can tell a mistyped option from a run that failed.
constexpr int kBadUsage = 2;
constexpr int kShortestSide = 240;
constexpr int kLongestSide = 8192;

// Serves both as the check on --scene and as the lookup, so a name that passes the check is found.
const std::map<std::string, Sample> kSamples = {
    {"billing", Sample::Billing}, {"cloud", Sample::Cloud}, {"analytics", Sample::Analytics}};

engine::Size parseSize(const std::string& text) {
    std::istringstream fields(text);
    int width = 0;
    int height = 0;
    char separator = 0;
    // "960x640" reads as 960, 'x' and 640 and ends there. "960x640px" is refused, because
    // characters are left after the height.
    const bool isWellFormed = fields >> width >> separator >> height && separator == 'x' && fields.eof();
    // Both sides must lie within the limits, which are themselves allowed: 240x8192 passes and
    // 239x800 does not.
    if (!isWellFormed || std::min(width, height) < kShortestSide || std::max(width, height) > kLongestSide) {
        throw CLI::ValidationError("--size", "expected WIDTHxHEIGHT, each from " + std::to_string(kShortestSide) +
                                                 " to " + std::to_string(kLongestSide) + ", not \"" + text + '"');
    }
    return {static_cast<float>(width), static_cast<float>(height)};
}

// The callbacks keep a reference to `options` and run later, during the parse, so the object must
// outlive the parser's work.
void declareOptions(CLI::App& parser, const Program& program, Options& options) {
    parser
        .add_option_function<std::string>(
            "--size", [&](const std::string& text) { options.viewSize = parseSize(text); },
            "The size of the view (default: 960x640)")
        ->option_text("WxH");
    parser.add_flag("--fullscreen", options.fullscreen, "Fill the screen");
    parser
        .add_option_function<std::string>(
            "--lang", [&](const std::string& code) { options.language = engine::parseLanguage(code); },
            "The language (default: that of your locale)")
        ->check(CLI::IsMember({"fr", "it", "de", "es", "en"}))
        ->option_text("fr|it|de|es|en");
    parser
        .add_option_function<std::string>(
            "--data-dir", [&](const std::string& folder) { options.dataFolder = folder; },
            "Where progress is saved (default: $XDG_DATA_HOME/plumeo)")
        ->option_text("DIR");
    parser.add_flag("--offline", options.offline, "Play as if there were no network");
    parser.add_flag("--verbose", options.verbose, "Write the debug log to stderr");
    parser
        .add_option_function<std::string>(
            "--scene", [&](const std::string& name) { options.sample = kSamples.at(name); },
            "For developers: try a service by hand, in place of the game (best with --verbose)")
        ->check(CLI::IsMember(kSamples))
        ->option_text("billing|cloud|analytics");
    // For a program that is not scripted, these two options do not exist, and giving one is bad
    // usage.
    if (program.isScripted) {
        parser.add_option("--seed", options.seed, "The seed of all chance (default: 0)")->option_text("N");
        parser
            .add_option_function<uint32_t>(
                "--now", [&](uint32_t time) { options.startTime = time; },
                "The time at the start (default: the present)")
            ->option_text("UNIX_TIME");
    }
    // The version is joined to the space as a string literal, so the macro must expand to one.
    parser.set_version_flag("--version", program.name + " " PLUMEO_VERSION);
    parser.footer(program.helpFooter);
}

}  // namespace

int runProgram(const Program& program, std::span<const char* const> arguments,
               const std::function<void(const Options&)>& body) {
    Options options;
    CLI::App parser(program.description, program.name);
    declareOptions(parser, program, options);
    // The order of the handlers matters. Success is a kind of ParseError, and ParseError is a kind
    // of std::runtime_error: with the general ones first, --help would count as an error, and a
    // bad option would give the wrong status.
    try {
        parser.parse(static_cast<int>(arguments.size()), arguments.data());
        body(options);
        return EXIT_SUCCESS;
    } catch (const CLI::Success& request) {
        // Prints the help or the version that was asked for, and answers 0.
        return parser.exit(request);
    } catch (const CLI::ParseError& error) {
        std::cerr << program.name << ": " << error.what() << " (see --help)\n";
        return kBadUsage;
    } catch (const std::runtime_error& error) {
        std::cerr << program.name << ": " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}

}  // namespace host
