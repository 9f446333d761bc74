/*
 * Bakes by content: each output gets a key hashed from the baker's version, its job's inputs and
 * its own path, and is written again only where that key differs from the one in the output
 * folder's manifest. Oven::bake works out the keys, removes orphans, marks what will change, runs
 * the jobs on several threads and records the new keys last. Bytes go into the cache first and are
 * copied from there, so a file lost from the output can come back without its job.
 */
#include "tools/baker/src/Oven.h"

#include <glib.h>
#include <unistd.h>

#include <atomic>
#include <future>
#include <map>
#include <sstream>
#include <thread>

namespace baker {
namespace {

constexpr auto kCacheLifetime = std::chrono::days(7);
constexpr const char* kManifestName = ".baked";

/// The cache key of each baked file.
using Manifest = std::map<fs::path, std::string>;

std::string hashOf(const std::string& bytes) {
    g_autofree char* hash = g_compute_checksum_for_string(G_CHECKSUM_SHA1, bytes.data(), std::ssize(bytes));
    return hash;
}

/// Whoever reads the file meanwhile, be it another bake or a running game, sees all of it or none.
void replaceFile(const fs::path& path, std::string_view bytes) {
    // The draft lies in the target's own folder, since a rename is atomic only within one file
    // system. The process id keeps two bakes from writing to the same draft.
    const fs::path draft = path.parent_path() / ("." + path.filename().string() + std::to_string(getpid()));
    writeFile(draft, bytes);
    fs::rename(draft, path);
}

Manifest readManifest(const fs::path& path) {
    Manifest manifest;
    // A missing manifest reads as an empty one, so every output then counts as changed.
    std::istringstream lines(fs::exists(path) ? readFile(path) : "");
    std::string key;
    // Streams write and read a path in quotes, which keeps a name with a space, such as "c d", in
    // one piece.
    for (fs::path file; lines >> key >> file;) manifest[file] = key;
    return manifest;
}

void writeManifest(const fs::path& path, const Manifest& manifest) {
    std::ostringstream lines;
    for (const auto& [file, key] : manifest) lines << key << ' ' << file << '\n';
    replaceFile(path, lines.str());
}

void runInParallel(const std::vector<Job>& jobs, const std::function<void(const Job&)>& run) {
    std::atomic<size_t> next = 0;
    std::vector<std::future<void>> workers(std::max(1u, std::thread::hardware_concurrency()));
    for (auto& worker : workers) {
        worker = std::async(std::launch::async, [&] {
            for (size_t index = next++; index < jobs.size(); index = next++) run(jobs[index]);
        });
    }
    // Rethrows the exception of a failed job. The remaining futures then wait for their threads as
    // they are destroyed, so no thread outlives the counter it shares.
    for (auto& worker : workers) worker.get();
}

void forgetUnused(const fs::path& cache) {
    std::error_code ignored;  // another bake may be tidying too
    for (const auto& entry : fs::directory_iterator(cache, ignored)) {
        const bool ours = entry.path().extension() == ".baked";
        const auto lastUse = entry.last_write_time(ignored);
        // Age counts from the last use, because bake renews the time of each cache entry that it
        // takes.
        if (ours && !ignored && lastUse < fs::file_time_type::clock::now() - kCacheLifetime) fs::remove(entry, ignored);
    }
}

}  // namespace

int Oven::bake(const std::vector<Job>& jobs) const {
    const std::string versionHash = hashOf(version);
    Manifest wanted;
    for (const Job& job : jobs) {
        const std::string inputsHash = hashOf(job.inputs);
        for (const fs::path& file : job.outputs) {
            if (!wanted.emplace(file, hashOf(versionHash + inputsHash + file.string())).second)
                throw std::runtime_error("two sources make " + file.string());
        }
    }

    // Files about to change are recorded as unknown first, so that a bake that stops half-way is finished by the next.
    Manifest current;
    for (const auto& [file, key] : readManifest(output / kManifestName)) {
        if (!wanted.contains(file))
            fs::remove(output / file);
        else if (wanted.at(file) == key && fs::exists(output / file))
            current[file] = key;
    }
    // Entries kept above stay as they are, since emplace does not overwrite. No hash reads
    // "unknown", so the others cannot match their wanted key.
    for (const auto& [file, key] : wanted) current.emplace(file, "unknown");
    writeManifest(output / kManifestName, current);

    std::atomic<int> jobsRun = 0;
    const auto cached = [&](const fs::path& file) { return cache / (wanted.at(file) + ".baked"); };
    runInParallel(jobs, [&](const Job& job) {
        std::vector<std::string> made;
        for (size_t i = 0; i < job.outputs.size(); ++i) {
            const fs::path& file = job.outputs[i];
            if (current.at(file) == wanted.at(file)) continue;
            if (!fs::exists(cached(file))) {
                // The job runs at most once, and only when some output is neither current nor
                // cached. Its results then serve the later outputs too.
                if (made.empty()) {
                    made = job.make();
                    ++jobsRun;
                }
                replaceFile(cached(file), made.at(i));
            }
            fs::last_write_time(cached(file), fs::file_time_type::clock::now());
            replaceFile(output / file, readFile(cached(file)));
        }
    });

    // Reached only when every job succeeded; after an exception the "unknown" entries stay in the
    // manifest.
    writeManifest(output / kManifestName, wanted);
    forgetUnused(cache);
    return jobsRun;
}

}  // namespace baker
