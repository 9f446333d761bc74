#pragma once

#include <json/value.h>
#include <rapidjson/document.h>

#include <optional>
#include <string>
#include <string_view>

/// Reading of JSON texts that may be large, such as the service's replies, into a tree that takes a fraction of the
/// memory of a `Json::Value` and is freed in a few large blocks. It reads exactly what `json::parse` reads: each
/// number as it does (a number out of a double's range refuses the whole text, as there), a name given twice means its
/// last member, and a text that sets a value inside a thousand arrays and objects is no JSON. A member of the wrong
/// kind counts as absent.
namespace qv::compact {

using Value = rapidjson::Value;

/// As deep as the readers of documents and replies go. The strict reading does not recurse; the tolerant one, and
/// whatever walks a tree that passed, recurse only this deep.
inline constexpr int kDeepestNesting = 1000;

/// Nothing when `text` is not JSON. Text after the first value is ignored, and comments are allowed. A strict reader
/// builds the tree; what it refuses and `json::parse` accepts (01, 1., a lone minus, control characters left raw in a
/// string, a lone surrogate, comments, a scalar at the root) is read by `json::parse` and copied, at the memory of
/// both.
std::optional<rapidjson::Document> parse(std::string_view text);

bool isNestedDeeperThan(const Value& value, int levels);

/// The last member so named, of any kind; null when `parent` is not an object or has none.
const Value* member(const Value& parent, std::string_view key);
/// The member if it is an object, else null.
const Value* object(const Value* parent, std::string_view key);
/// The member if it is an array, else null.
const Value* array(const Value* parent, std::string_view key);

/// The member's text when it is a string.
std::optional<std::string> getString(const Value* parent, std::string_view key);
/// The member when it is a whole number in an int's range, however it is written: 120, 1.2e2 and 120.0 alike.
std::optional<int> getInt(const Value* parent, std::string_view key);

std::string_view textOf(const Value& string);
/// On one line and with no final line feed, exactly as `json::compact` writes the same text parsed by `json::parse`:
/// members in name order, a repeated name once with its last member, and characters outside ASCII escaped. Callers
/// that received the compact writer's text before go on receiving it.
std::string write(const Value& value);
/// Writes as `write` does, at the end of `out`, for which a caller may have made room. Past `limit` bytes of `out`, it
/// writes no further value, so that a caller that keeps only the start of a long text need not write the rest.
void append(const Value& value, std::string& out, std::size_t limit = std::string::npos);

/// The same tree as `json::parse` gives for the text that it was read from.
Json::Value toJson(const Value& value);

}  // namespace qv::compact
