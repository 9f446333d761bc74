/*
 * Runs the benchmark and turns its answer into an exit code: 0 for true, 1 for false, and 2 when
 * an argument is given or an exception ends it.
 */
#include <cstdio>
#include <exception>

#include "tools/bench/src/Benchmark.h"

namespace {

constexpr const char* kUsage = R"(Plays Plumeo without a window, and prints what it costs beside a bare SDL loop.
It takes no arguments, and exits with 1 when a target is missed. See docs/PERFORMANCE.md.
)";

}  // namespace

int main(int argc, char**) try {
    if (argc > 1) {
        std::fputs(kUsage, stderr);
        return 2;
    }
    return bench::Benchmark().run() ? 0 : 1;
} catch (const std::exception& error) {
    std::fprintf(stderr, "plumeo-bench: %s\n", error.what());
    return 2;
}
