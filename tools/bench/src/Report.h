#pragma once

#include <string>

namespace bench {

/// A measurement beside what it is held against.
struct Figure {
    std::string name;
    double value;
    double reference;
    const char* unit;
    double target;  ///< The most that the value may be, in references.

    double getRatio() const { return value / reference; }
};

/// The table of figures, printed as they come.
class Report {
public:
    Report();

    void add(const Figure& figure);
    bool areAllMet() const { return m_areAllMet; }

private:
    bool m_areAllMet = true;
};

}  // namespace bench
