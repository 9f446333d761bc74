/*
 * Cuts, replaces, formats and percent-encodes text. The form helpers build on one another:
 * appendFormField asks formField for a pair, formField runs escapeValue over the name and the
 * value, and a failure in that innermost step travels out as an empty optional that discards the
 * whole form.
 */
#include "framework/src/utils/Strings.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <limits>
#include <memory>
#include <utility>

#include "framework/src/network/client/Curl.h"

namespace qv {
namespace {

constexpr size_t kFormatBufferBytes = 102400;

}  // namespace

std::vector<std::string> split(std::string_view text, char delimiter) {
    std::vector<std::string> pieces;
    while (!text.empty()) {
        // With no delimiter left, find gives npos and the minimum takes the rest. "a,,b" gives
        // "a", "" and "b", while "a," gives just "a".
        const size_t end = std::min(text.find(delimiter), text.size());
        pieces.emplace_back(text.substr(0, end));
        text.remove_prefix(std::min(end + 1, text.size()));
    }
    return pieces;
}

std::string replace(std::string_view text, std::string_view searched, std::string_view replacement) {
    std::string result(text);
    if (const size_t at = result.find(searched); at != std::string::npos) {
        result.replace(at, searched.size(), replacement);
    }
    return result;
}

std::string createWithFormat(const char* format, ...) {
    // One buffer per thread keeps concurrent calls apart; the copy made on return outlives the
    // next call.
    thread_local std::array<char, kFormatBufferBytes> buffer;
    va_list arguments;
    va_start(arguments, format);
    const std::string_view text = formatInto(buffer, format, arguments);
    va_end(arguments);
    return std::string(text);
}

std::string_view formatInto(std::span<char> buffer, const char* format, va_list arguments) {
    if (std::vsnprintf(buffer.data(), buffer.size(), format, arguments) < 0) return "";
    return buffer.data();
}

bool escapeValue(std::string& text) {
    // The library takes the length as an int, and reads a length of 0 as a text that ends at its first zero byte.
    if (text.empty()) return true;
    const Curl* libcurl = Curl::find();
    if (!libcurl || text.size() > static_cast<std::size_t>(std::numeric_limits<int>::max())) return false;
    const std::unique_ptr<char, decltype(&curl_free)> escaped(
        libcurl->easy_escape(nullptr, text.c_str(), static_cast<int>(text.size())), libcurl->free);
    if (!escaped) return false;
    // Reading up to the first zero loses nothing, since a zero byte in the text has become %00.
    text = escaped.get();
    return true;
}

std::optional<std::string> formField(std::string name, std::string value) {
    if (!escapeValue(name) || !escapeValue(value)) return std::nullopt;
    return name + '=' + value;
}

void appendFormField(std::optional<std::string>& form, std::string name, std::string value) {
    // A form that already failed skips the escaping. The '&' goes even before the first field of
    // an empty form.
    if (!form) return;
    if (const std::optional<std::string> field = formField(std::move(name), std::move(value))) {
        *form += '&';
        *form += *field;
    } else {
        form.reset();
    }
}

}  // namespace qv
