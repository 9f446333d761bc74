/*
 * Applies one of six relations to two floats, as a test or as a whole-number difference, and reads
 * a relation from its short name.
 */
#include "framework/src/utils/QVComparator.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace qv {
namespace {

constexpr std::pair<std::string_view, QVComparatorType> kNames[] = {
    {"eq", kComparatorEqual}, {"gt", kComparatorGreater},       {"gte", kComparatorGreaterOrEqual},
    {"lt", kComparatorLower}, {"lte", kComparatorLowerOrEqual},
};

/// Progress comes from the save, so it may be any float.
int truncate(double value) {
    // Casting a float outside int's range is undefined, hence the clamp. It works in double
    // because a float would round the upper limit up to 2147483648, one too many.
    return static_cast<int>(
        std::clamp<double>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

}  // namespace

bool QVComparator::compare(float a, float b) const {
    switch (m_type) {
        case kComparatorEqual:
            return a == b;
        case kComparatorNotEqual:
            return a != b;
        case kComparatorLower:
            return a < b;
        case kComparatorGreater:
            return a > b;
        case kComparatorLowerOrEqual:
            return a <= b;
        case kComparatorGreaterOrEqual:
            return a >= b;
    }
    // Reached only if the type was cast from a number outside the enum.
    return false;
}

int QVComparator::computeDiff(float a, float b) const {
    switch (m_type) {
        case kComparatorEqual:
            return truncate(a);
        case kComparatorNotEqual:
        case kComparatorGreater:
        case kComparatorGreaterOrEqual:
            // Truncation goes toward zero, so 0 does not mean equal: 5.5 against 5 passes
            // "greater" yet gives 0.
            return truncate(a - b);
        case kComparatorLower:
        case kComparatorLowerOrEqual:
            return truncate(b - a);
    }
    return 0;
}

QVComparatorType QVComparator::convertStringToQVComparatorType(std::string_view text) {
    for (const auto& [name, type] : kNames) {
        // The match is exact and case-sensitive, so "GT" falls through to "not equal".
        if (text == name) return type;
    }
    return kComparatorNotEqual;
}

}  // namespace qv
