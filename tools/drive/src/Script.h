#pragma once

#include <iosfwd>
#include <string>

#include "tools/drive/src/Driver.h"

namespace drive {

/// Carries out commands, one a line, until the input ends; blank lines and those that start with "#" are skipped.
/// The first command that cannot be done throws `std::runtime_error`, naming its line.
void runScript(Driver& driver, std::istream& input, std::ostream& output);

/// The commands, for --help.
std::string describeCommands();

}  // namespace drive
