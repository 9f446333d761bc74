#pragma once

#include <string_view>

namespace qv {

/// Numbers beyond a double's range, some with long mantissas, that a reader of replies once crashed on or misread,
/// and what each reads as.
struct EdgeNumber {
    std::string_view text;
    /// As the compact writer writes it: the nearest double, or empty when the text that holds it is refused whole.
    std::string_view reading;
};

inline constexpr EdgeNumber kEdgeNumbers[] = {
    {"7.6569985589923636731849513e-340", "0.0"}, {"1634098627.1e300", ""}, {"1.0e309", ""}, {"1.8e308", ""},
    {"1.23456789012345678e-330", "0.0"},
};

}  // namespace qv
