#pragma once

#include <string_view>

namespace qv {

enum QVComparatorType : int {
    kComparatorEqual,
    kComparatorNotEqual,
    kComparatorLower,
    kComparatorGreater,
    kComparatorLowerOrEqual,
    kComparatorGreaterOrEqual,
};

/// One of the six relations between two numbers.
class QVComparator {
public:
    explicit QVComparator(QVComparatorType type) : m_type(type) {}

    bool compare(float a, float b) const;
    /// Truncated: b - a for the two "lower" relations, a itself for equality, and a - b for the others.
    int computeDiff(float a, float b) const;

    /// Reads "eq", "gt", "gte", "lt" and "lte"; any other text means "not equal".
    static QVComparatorType convertStringToQVComparatorType(std::string_view text);

private:
    QVComparatorType m_type;
};

}  // namespace qv
