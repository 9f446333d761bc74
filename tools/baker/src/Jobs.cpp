/*
 * Gathers the whole bake as a list of jobs, each with its output paths, the text of its source and
 * a function that makes the contents. That function returns one string for each output, in the
 * order of the paths. The sources are read while the list is made, so a missing or faulty one can
 * throw before any job exists, while the conversions wait until the functions run.
 */
#include "tools/baker/src/Jobs.h"

#include <gio/gio.h>

#include "tools/baker/src/ArtJobs.h"
#include "tools/baker/src/ArtSources.h"
#include "tools/baker/src/BitmapFont.h"
#include "tools/baker/src/Synthesiser.h"

namespace baker {
namespace {

// The output comes first, then the font that is copied there.
constexpr std::pair<const char*, const char*> kTrueTypeFonts[] = {
    {"data/font/Groboldovotf.ttf", DISPLAY_FONT},
    {"data/font/ArialRoundedMTBold.ttf", DISPLAY_FONT},
    {"data/font/Arial.ttf", PLAIN_FONT},
};

/// With the height of a line, in pixels.
constexpr std::pair<const char*, int> kBitmapFonts[] = {
    {"data/font/fnt/16x16", 16}, {"data/font/fnt/32x32", 32},    {"data/font/fnt/48x48", 48},
    {"data/font/fnt/64x64", 64}, {"data/font/fnt/128x128", 128}, {"data/font/font_score", 96},
};

Job copyJob(const fs::path& source, const fs::path& output) {
    const std::string bytes = readFile(source);
    // The function holds its own copy of the bytes, as the local is gone by the time it runs.
    return {{output}, bytes, [bytes] { return std::vector{bytes}; }};
}

Job bitmapFontJob(const std::string& name, int lineHeight) {
    const std::string face = readFile(DISPLAY_FONT);
    const fs::path page = name + ".png";
    return {{name + ".fnt", page}, face, [=] {
                // The description names the page by its bare file name, such as "32x32.png", since
                // both outputs land in the same folder.
                const BitmapFont font = makeBitmapFont(face, lineHeight, page.filename());
                return std::vector{font.description, font.page.toPng()};
            }};
}

Job soundJob(const Recipe& recipe) {
    // The recipe is captured by value because the list it comes from is gone once allJobs()
    // returns.
    return {
        {"plumeosounds/" + recipe.name + ".wav"}, recipe.text, [=] { return std::vector{toWav(synthesise(recipe))}; }};
}

std::string compileCatalogue(const fs::path& source) {
    g_autoptr(GError) error = nullptr;
    g_autoptr(GBytes) compiled = nullptr;
    // `-o -` makes msgfmt write the catalogue to its standard output, which the pipe collects.
    g_autoptr(GSubprocess) msgfmt =
        g_subprocess_new(G_SUBPROCESS_FLAGS_STDOUT_PIPE, &error, MSGFMT, "-o", "-", source.c_str(), nullptr);
    // The output is drained before the exit status is checked, since a process that fills the pipe
    // would otherwise wait forever. Each call runs only if the one before succeeded, so `error` is
    // set at most once.
    if (!msgfmt || !g_subprocess_communicate(msgfmt, nullptr, nullptr, &compiled, nullptr, &error) ||
        !g_subprocess_wait_check(msgfmt, nullptr, &error))
        throw std::runtime_error(source.string() + ": msgfmt failed: " + error->message);
    // The length is passed along because a compiled catalogue contains zero bytes.
    return {static_cast<const char*>(g_bytes_get_data(compiled, nullptr)), g_bytes_get_size(compiled)};
}

// The stem of the file name becomes the language folder: "de.po" goes to
// "localization/de/LC_MESSAGES/plumeo.mo". msgfmt reads the file again when the job runs, so it
// must still be there.
Job catalogueJob(const fs::path& source) {
    return {{"localization" / source.stem() / "LC_MESSAGES/plumeo.mo"}, readFile(source), [=] {
                return std::vector{compileCatalogue(source)};
            }};
}

}  // namespace

std::vector<Job> allJobs(const fs::path& sources) {
    std::vector<Job> jobs = artJobs(loadDrawings(sources / "art"));
    for (const auto& [output, source] : kTrueTypeFonts) jobs.push_back(copyJob(source, output));
    for (const auto& [name, lineHeight] : kBitmapFonts) jobs.push_back(bitmapFontJob(name, lineHeight));
    for (const Recipe& recipe : loadRecipes(sources / "sounds")) jobs.push_back(soundJob(recipe));
    for (const fs::path& catalogue : listFiles(sources / "localization", ".po"))
        jobs.push_back(catalogueJob(catalogue));
    // Files of any extension are copied and keep their place under "config".
    for (const fs::path& table : listFiles(sources / "config"))
        jobs.push_back(copyJob(table, table.lexically_relative(sources)));
    for (const fs::path& layout : listFiles(sources / "layouts", ".xml")) {
        // The framework's layouts live in folders of their own, which the sources mirror.
        const fs::path name = layout.lexically_relative(sources / "layouts");
        // "Menu.xml" at the top goes to "exports/Scenes/Menu.xml", while a layout in a subfolder
        // keeps its relative path.
        jobs.push_back(copyJob(layout, name.has_parent_path() ? name : "exports/Scenes" / name));
    }
    return jobs;
}

}  // namespace baker
