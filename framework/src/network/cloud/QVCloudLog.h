#pragma once

#include <span>
#include <string>
#include <string_view>

namespace qv {

/// A request's body as the log may show it: the fields named as secrets, and every field whose value holds one of
/// `secrets`, masked, also inside a batch. Names and values are compared as the service reads them, unescaped.
std::string maskSecretsInForm(std::string_view form, std::span<const std::string> secrets = {});

/// The same for JSON. A text that parses is masked by what it holds, however its members are spelled, and shown
/// compact. One that does not (a reply cut short may still hold a token) is masked by the names as they are written,
/// and by `secrets`. A text that parses is written no further than about `limit` bytes, for a log that keeps only its
/// start.
std::string maskSecretsInJson(std::string_view text, std::span<const std::string> secrets = {},
                              std::size_t limit = std::string::npos);

}  // namespace qv
