#pragma once

#include <functional>
#include <span>
#include <string>

#include "host/src/Options.h"

namespace host {

struct Program {
    std::string name;
    std::string description;
    std::string helpFooter;
    bool isScripted = false;  ///< Takes --seed and --now.
};

/// The whole of a `main`: reads the options, answers --help and --version, and otherwise calls `body`. A bad option,
/// or a `std::runtime_error` out of `body`, becomes one line on stderr. Answers the exit status.
int runProgram(const Program& program, std::span<const char* const> arguments,
               const std::function<void(const Options&)>& body);

}  // namespace host
