#include "framework/src/network/cloud/QVCloudLog.h"

#include <algorithm>
#include <limits>
#include <memory>
#include <optional>

#include "framework/src/data/CompactJson.h"
#include "framework/src/network/client/Curl.h"
#include "framework/src/utils/Strings.h"

namespace qv {

namespace {

constexpr std::string_view kSecretNames[] = {"key", "token", "accessToken", "notificationToken"};
/// Its value is a JSON text that holds further calls.
constexpr std::string_view kBatchName = "batch";
constexpr std::string_view kMask = "***";
constexpr std::string_view kBlanks = " \t\r\n";

bool isSecretName(std::string_view name) {
    return std::ranges::count(kSecretNames, name) > 0;
}

/// Nothing when the HTTP library cannot decode the text.
std::optional<std::string> unescape(const std::string& text) {
    const Curl* libcurl = Curl::find();
    if (!libcurl || text.size() > static_cast<std::size_t>(std::numeric_limits<int>::max())) return std::nullopt;
    int size = 0;
    const std::unique_ptr<char, decltype(&curl_free)> bytes(
        libcurl->easy_unescape(nullptr, text.c_str(), static_cast<int>(text.size()), &size), libcurl->free);
    return bytes ? std::optional<std::string>(std::in_place, bytes.get(), size) : std::nullopt;
}

/// Masks, in place, every occurrence of each secret.
void maskValues(std::string& text, std::span<const std::string> secrets) {
    for (const std::string& secret : secrets) {
        if (secret.empty()) continue;
        for (size_t at = text.find(secret); at != std::string::npos; at = text.find(secret, at + kMask.size())) {
            text.replace(at, secret.size(), kMask);
        }
    }
}

bool holdsSecret(std::string_view text, std::span<const std::string> secrets) {
    return std::ranges::any_of(secrets, [text](const std::string& secret) {
        return !secret.empty() && text.find(secret) != std::string_view::npos;
    });
}

void maskParsed(compact::Value& value, std::span<const std::string> secrets,
                rapidjson::Document::AllocatorType& memory) {
    const auto setText = [&memory](compact::Value& target, std::string_view text) {
        target.SetString(text.data(), static_cast<rapidjson::SizeType>(text.size()), memory);
    };
    if (value.IsString()) {
        std::string text(compact::textOf(value));
        maskValues(text, secrets);
        setText(value, text);
    } else if (value.IsArray()) {
        for (compact::Value& element : value.GetArray()) maskParsed(element, secrets, memory);
    } else if (value.IsObject()) {
        // By index: comparing the library's member iterators is ambiguous in C++20.
        const auto members = value.MemberBegin();
        for (rapidjson::SizeType index = 0; index < value.MemberCount(); ++index) {
            auto& member = members[index];
            const std::string_view name = compact::textOf(member.name);
            if (isSecretName(name)) {
                setText(member.value, kMask);
            } else if (name == kBatchName && member.value.IsString()) {
                setText(member.value, maskSecretsInJson(compact::textOf(member.value), secrets));
            } else {
                maskParsed(member.value, secrets, memory);
            }
        }
    }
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

std::string maskSecretsInForm(std::string_view form, std::span<const std::string> secrets) {
    std::string masked;
    for (const std::string& field : split(form, '&')) {
        if (!masked.empty()) masked += '&';
        const size_t equals = field.find('=');
        const std::optional<std::string> name = unescape(field.substr(0, equals));
        const std::optional<std::string> value =
            equals == std::string::npos ? std::string() : unescape(field.substr(equals + 1));
        if (!name) {
            // What cannot be read may hold anything.
            masked += kMask;
        } else if (*name == kBatchName && value) {
            masked.append(*name).append("=").append(maskSecretsInJson(*value, secrets));
        } else if (!value || isSecretName(*name) || holdsSecret(*value, secrets)) {
            masked.append(field.substr(0, equals)).append("=").append(kMask);
        } else {
            masked += field;
        }
    }
    return masked;
}

std::string maskSecretsInJson(std::string_view text, std::span<const std::string> secrets, std::size_t limit) {
    if (std::optional<rapidjson::Document> parsed = compact::parse(text)) {
        maskParsed(*parsed, secrets, parsed->GetAllocator());
        std::string masked;
        compact::append(*parsed, masked, limit);
        return masked;
    }
    std::string masked(text);
    for (const std::string_view name : kSecretNames) maskMember(masked, name);
    maskMember(masked, kBatchName);
    maskValues(masked, secrets);
    return masked;
}

}  // namespace qv
