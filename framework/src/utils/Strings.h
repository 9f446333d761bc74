#pragma once

#include <cstdarg>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace qv {

/// Keeps empty pieces, except that a delimiter at the very end adds none.
std::vector<std::string> split(std::string_view text, char delimiter);

/// Replaces the first occurrence only.
std::string replace(std::string_view text, std::string_view searched, std::string_view replacement);

/// Formats as printf does, and cuts the result at 102399 characters.
[[gnu::format(printf, 1, 2)]] std::string createWithFormat(const char* format, ...);

/// Formats as vprintf does, and cuts the result to what `buffer` holds before its terminating zero.
[[gnu::format(printf, 2, 0)]] std::string_view formatInto(std::span<char> buffer, const char* format,
                                                          va_list arguments);

/// Percent-encodes, in place, every byte that RFC 3986 does not leave unreserved. False, with the text as it was, when
/// the HTTP library cannot: it refuses a text of megabytes, and may lack the memory.
[[nodiscard]] bool escapeValue(std::string& text);
/// "name=value" for a form, both percent-encoded; nothing when either cannot be.
std::optional<std::string> formField(std::string name, std::string value);
/// Appends "&name=value", as `formField` writes it, to `form`. Once a field cannot be escaped the form is nothing, and
/// stays so.
void appendFormField(std::optional<std::string>& form, std::string name, std::string value);

}  // namespace qv
