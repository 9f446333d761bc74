#pragma once

#include <string>
#include <string_view>

namespace qv {

/// A request's body as the log may show it: keys and tokens masked, also inside a batch.
std::string maskSecretsInForm(std::string_view form);

/// The same for JSON. The text need not parse, since a reply that was cut short may still hold a token.
std::string maskSecretsInJson(std::string_view text);

}  // namespace qv
