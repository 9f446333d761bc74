#pragma once

namespace engine {

/// As a default argument, `current()` names the caller. Clang 14, which builds the fuzzers, lacks the standard one.
struct SourceLocation {
    const char* file;
    const char* function;
    unsigned line;

    static constexpr SourceLocation current(const char* file = __builtin_FILE(),
                                            const char* function = __builtin_FUNCTION(),
                                            unsigned line = __builtin_LINE()) {
        return {file, function, line};
    }
};

}  // namespace engine
