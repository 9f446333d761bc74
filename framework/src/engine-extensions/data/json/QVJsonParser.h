#pragma once

#include <string>

#include "engine/src/core/Ref.h"

namespace qv {

/// Reads JSON into the engine's containers: objects become dictionaries, arrays become arrays, and every scalar
/// becomes a string. A null, or an integer wider than 32 bits, is left out. Each answers null when there is no root,
/// and when the text nests arrays and objects more than a thousand deep.
class QVJsonParser {
public:
    QVJsonParser() = delete;

    /// Finds the file on the search paths.
    static engine::Ref<engine::Object> parseFile(const std::string& fileName);
    static engine::Ref<engine::Object> parse(const std::string& text);
    /// Parses a zero-terminated buffer in place, which spoils it.
    static engine::Ref<engine::Object> ParseInsitu(char* buffer);
};

}  // namespace qv
