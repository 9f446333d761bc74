/*
 * Sends each line to the installed sink or, without one, to stderr, where debug lines pass only
 * when verbose. The printf-style calls and failed assertions all end in `log`, which holds one
 * mutex while it writes, so lines from different threads do not mix. A sink runs under that mutex,
 * which is not recursive, so it must not log or change the log's settings itself.
 */
#include "engine/src/core/Log.h"

#include <cstdarg>
#include <cstdio>
#include <mutex>
#include <string>

namespace engine {
namespace {

constexpr std::string_view kTag = "plumeo";
constexpr std::string_view kAssertionTag = "assertion";

struct Output {
    std::mutex mutex;
    LogSink sink;
    bool verbose = false;
};

Output& output() {
    // Never destroyed, so that destructors that run at exit can still log.
    static auto& instance = *new Output;
    return instance;
}

void logFormatted(LogLevel level, const char* format, va_list arguments) {
    char line[4096];
    // Longer text is cut to 4095 characters and the terminator.
    std::vsnprintf(line, sizeof line, format, arguments);
    log(level, kTag, line);
}

}  // namespace

void log(LogLevel level, std::string_view tag, std::string_view line) {
    const std::scoped_lock lock(output().mutex);
    if (output().sink) {
        output().sink(level, tag, line);
    } else if (level == LogLevel::Error || output().verbose) {
        // A `string_view` need not end in a null character, which `%s` relies on, hence the
        // copies.
        std::fprintf(stderr, "%s: %s\n", std::string(tag).c_str(), std::string(line).c_str());
    }
}

void logDebug(const char* format, ...) {
    va_list arguments;
    va_start(arguments, format);
    logFormatted(LogLevel::Debug, format, arguments);
    va_end(arguments);
}

void logError(const char* format, ...) {
    va_list arguments;
    va_start(arguments, format);
    logFormatted(LogLevel::Error, format, arguments);
    va_end(arguments);
}

void setLogVerbose(bool verbose) {
    const std::scoped_lock lock(output().mutex);
    output().verbose = verbose;
}

bool isDebugLogged() {
    const std::scoped_lock lock(output().mutex);
    // A sink receives debug lines whatever the verbose flag says, so it counts as a reader.
    return output().sink || output().verbose;
}

void setLogSink(LogSink sink) {
    const std::scoped_lock lock(output().mutex);
    output().sink = std::move(sink);
}

void logFailedAssertion(const char* file, const char* function, unsigned line) {
    log(LogLevel::Error, kAssertionTag, std::string(file) + " function:" + function + " line:" + std::to_string(line));
}

bool expect(bool condition, SourceLocation where) {
    if (!condition) logFailedAssertion(where.file, where.function, where.line);
    return condition;
}

}  // namespace engine
