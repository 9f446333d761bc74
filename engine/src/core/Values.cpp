/*
 * Converts stored values to the type asked for, with zero or the caller's fallback where nothing
 * fits.
 */
#include "engine/src/core/Values.h"

#include <charconv>

namespace engine {

double String::toDouble() const {
    double value = 0;
    // A failed parse leaves `value` at 0. "12px" gives 12, while " 12" and "+12" give 0.
    std::from_chars(m_text.data(), m_text.data() + m_text.size(), value);
    return value;
}

bool String::toBool() const {
    return !m_text.empty() && m_text != "0" && m_text != "false";
}

std::int64_t Number::toInteger() const {
    // The cast drops the fraction, so -2.7 gives -2.
    return std::visit([](auto value) { return static_cast<std::int64_t>(value); }, m_value);
}

double Number::toDouble() const {
    return std::visit([](auto value) { return static_cast<double>(value); }, m_value);
}

std::string Dictionary::getString(std::string_view key, const std::string& fallback) const {
    const auto* text = get<String>(key);
    return text ? text->getValue() : fallback;
}

bool Dictionary::getBool(std::string_view key, bool fallback) const {
    if (const auto* flag = get<Bool>(key)) return flag->getValue();
    if (const auto* text = get<String>(key)) return text->toBool();
    // A `Number` is neither class, so it ends here too.
    return fallback;
}

}  // namespace engine
