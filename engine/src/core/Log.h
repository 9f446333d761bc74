#pragma once

#include <functional>
#include <string_view>

#include "engine/src/core/SourceLocation.h"

namespace engine {

enum class LogLevel { Debug, Error };

using LogSink = std::function<void(LogLevel, std::string_view tag, std::string_view line)>;

/// Writes one line. Any thread may log.
void log(LogLevel level, std::string_view tag, std::string_view line);
[[gnu::format(printf, 1, 2)]] void logDebug(const char* format, ...);
[[gnu::format(printf, 1, 2)]] void logError(const char* format, ...);

/// Lines go to stderr, the debug ones only when verbose.
void setLogVerbose(bool verbose);
/// Whether a debug line goes anywhere, so that one that is costly to build is built only for a reader.
bool isDebugLogged();
/// Sends every line to `sink` instead of stderr; an empty sink restores stderr.
void setLogSink(LogSink sink);

void logFailedAssertion(const char* file, const char* function, unsigned line);
/// The engine's assertion: when `condition` is false, logs an error naming the caller and carries on.
/// Answers `condition`.
bool expect(bool condition, SourceLocation where = SourceLocation::current());

}  // namespace engine
