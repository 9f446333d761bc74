#pragma once

#include <functional>

#include "tools/baker/src/Files.h"

namespace baker {

/// A piece of work that makes a few files.
struct Job {
    std::vector<fs::path> outputs;                   ///< relative to the output folder
    std::string inputs;                              ///< everything that the outputs' bytes depend on
    std::function<std::vector<std::string>()> make;  ///< the bytes of each output
};

/// Brings an output folder up to date with a list of jobs, running in parallel only those whose inputs are new.
struct Oven {
    fs::path output;
    /// Holds results under the hash of their inputs. Any number of builds may share it, at the same time too.
    fs::path cache;
    /// Stands for the baker's own code: results of another version are not reused.
    std::string version;

    /// Also removes what an earlier bake made and no job makes any more. Answers how many jobs had to run.
    int bake(const std::vector<Job>& jobs) const;
};

}  // namespace baker
