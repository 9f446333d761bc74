#pragma once

#include <string>
#include <string_view>

namespace plumeo {

/// The text for `key` in the player's language, or "404 NF" when there is none.
std::string translate(const std::string& key);

/// The same, with the first occurrence of `searched` replaced.
std::string translateReplacing(const std::string& key, std::string_view searched, std::string_view replacement);

/// Translates the key that a printf pattern such as "ITEM_%s_TITLE" gives with `argument`.
std::string translateFormat(const char* keyPattern, const std::string& argument);
std::string translateFormat(const char* keyPattern, int argument);

}  // namespace plumeo
