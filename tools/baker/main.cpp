/*
 * Turns the command line into work on the art sources: baking, checking, or drawing pictures for a
 * person to look at. `main` passes the words to `run`, which answers false for a command that it
 * cannot match, and the usage is then shown. Faults travel as exceptions and end in a message.
 */
#include <fnmatch.h>

#include <iostream>

#include "tools/baker/src/ArtSources.h"
#include "tools/baker/src/ContactSheet.h"
#include "tools/baker/src/Jobs.h"

namespace {

using namespace baker;

constexpr const char* kUsage = R"(Run from the root of the repository:
  plumeo-bake bake OUTPUT CACHE          bring the baked assets in OUTPUT up to date
  plumeo-bake check                      report faults in the art sources
  plumeo-bake sheet WHAT OUT.png [CELL]  contact sheet of an atlas, a source file or a pattern of frame names,
                                         each picture at most CELL pixels (300)
  plumeo-bake frame NAME OUT.png [SCALE] one picture on a transparent background
The environment variable PLUMEO_BAKE_CACHE, when set, takes the place of CACHE.
)";

const fs::path kSources = "assets";

std::vector<Drawing> select(const std::string& what) {
    std::vector<Drawing> drawings = loadDrawings(kSources / "art");
    // A drawing stays if any one of three things fits: its folder, its name as a pattern, or its
    // file. `fnmatch` returns 0 for a match.
    std::erase_if(drawings, [&](const Drawing& drawing) {
        // Most words given here name no file. With an error code, `fs::equivalent` then answers
        // false where it would otherwise throw.
        std::error_code notAFile;
        return drawing.folder != what && fnmatch(what.c_str(), drawing.name.c_str(), FNM_EXTMATCH) != 0 &&
               !fs::equivalent(drawing.file, what, notAFile);
    });
    // `frame` takes the first of the result, which must therefore not be empty.
    if (drawings.empty()) throw std::runtime_error("no picture matches " + what);
    return drawings;
}

void bake(const fs::path& output, const fs::path& defaultCache) {
    const char* cache = std::getenv("PLUMEO_BAKE_CACHE");
    // The running program's own bytes serve as the version, so a rebuilt tool with other bytes
    // counts as another version.
    const Oven oven{.output = output, .cache = cache ? cache : defaultCache, .version = readFile("/proc/self/exe")};
    oven.bake(allJobs(kSources));
}

bool run(const std::vector<std::string>& words) {
    // The bounds count the arguments after the command: 2 and 3 accept three or four words in all.
    const auto is = [&](const char* command, size_t least, size_t most) {
        return words.size() > least && words.size() <= most + 1 && words[0] == command;
    };
    const auto lastNumber = [&](double fallback) { return words.size() > 3 ? std::stod(words[3]) : fallback; };

    // The paths are relative, so running elsewhere than at the root shows the usage.
    if (!fs::is_directory(kSources)) return false;
    if (is("bake", 2, 2))
        bake(words[1], words[2]);
    else if (is("check", 0, 0))
        std::cout << loadDrawings(kSources / "art").size() << " pictures\n";
    else if (is("sheet", 2, 3))
        writeFile(words[2], contactSheet(select(words[1]), lastNumber(300)).toPng());
    else if (is("frame", 2, 3))
        writeFile(words[2], select(words[1]).front().render(lastNumber(1)).toPng());
    else
        return false;
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    try {
        if (run({argv + 1, argv + argc})) return 0;
        std::cerr << kUsage;
    } catch (const std::exception& fault) {
        std::cerr << fault.what() << '\n';
    }
    return 1;
}
