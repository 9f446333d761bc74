#include "framework/src/network/cloud/QVCloudLog.h"

#include <curl/curl.h>

#include <algorithm>
#include <memory>

#include "framework/src/utils/Strings.h"

namespace qv {

namespace {

constexpr std::string_view kSecretNames[] = {"key", "token", "accessToken", "notificationToken"};
/// Its value is a JSON text that holds further calls.
constexpr std::string_view kBatchName = "batch";
constexpr std::string_view kMask = "***";
constexpr std::string_view kBlanks = " \t\r\n";

std::string unescape(const std::string& text) {
    int size = 0;
    const std::unique_ptr<char, decltype(&curl_free)> bytes(curl_easy_unescape(nullptr, text.c_str(), 0, &size),
                                                            curl_free);
    return bytes ? std::string(bytes.get(), size) : std::string();
}

/// Masks every text that follows `"name":`.
void maskMember(std::string& text, std::string_view name) {
    const std::string quoted = '"' + std::string(name) + '"';
    for (size_t at = text.find(quoted); at != std::string::npos; at = text.find(quoted, at + 1)) {
        const size_t colon = text.find_first_not_of(kBlanks, at + quoted.size());
        if (colon == std::string::npos || text[colon] != ':') continue;
        const size_t quote = text.find_first_not_of(kBlanks, colon + 1);
        if (quote == std::string::npos || text[quote] != '"') continue;

        size_t end = quote + 1;
        while (end < text.size() && text[end] != '"') end += text[end] == '\\' ? 2 : 1;
        text.replace(quote + 1, end - quote - 1, kMask);
    }
}

}  // namespace

std::string maskSecretsInForm(std::string_view form) {
    std::string masked;
    for (const std::string& field : split(form, '&')) {
        if (!masked.empty()) masked += '&';
        const size_t equals = field.find('=');
        const std::string name = field.substr(0, equals);
        if (std::ranges::count(kSecretNames, name) > 0) {
            masked.append(name).append("=").append(kMask);
        } else if (name == kBatchName) {
            masked.append(name).append("=").append(maskSecretsInJson(unescape(field.substr(equals + 1))));
        } else {
            masked += field;
        }
    }
    return masked;
}

std::string maskSecretsInJson(std::string_view text) {
    std::string masked(text);
    for (const std::string_view name : kSecretNames) maskMember(masked, name);
    maskMember(masked, kBatchName);
    return masked;
}

}  // namespace qv
