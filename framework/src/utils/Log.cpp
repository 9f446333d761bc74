#include "framework/src/utils/Log.h"

#include <array>
#include <cstdlib>

#include "engine/src/core/Log.h"
#include "framework/src/utils/Strings.h"

namespace qv {
namespace {

constexpr char kTag[] = "Framework debug info";
constexpr size_t kLineBufferBytes = kLongestLogLine + 1;

}  // namespace

void log(const char* format, ...) {
    std::array<char, kLineBufferBytes> buffer;
    va_list arguments;
    va_start(arguments, format);
    engine::log(engine::LogLevel::Debug, kTag, formatInto(buffer, format, arguments));
    va_end(arguments);
}

void require(bool condition, const char* message) {
    if (condition) return;
    // As an error, since debug lines are hidden by default and this one says why the process stopped.
    engine::log(engine::LogLevel::Error, kTag, message);
    std::abort();
}

}  // namespace qv
