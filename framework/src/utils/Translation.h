#pragma once

#include <string>

namespace qv {

/// The active catalogue's text for `key`, or null when it has none. The catalogue owns the text.
const char* getTranslation(const std::string& key);

}  // namespace qv
