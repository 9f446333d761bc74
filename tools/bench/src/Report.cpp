/*
 * Prints a heading, then a row for each figure as it arrives, and remembers whether any has missed
 * its target.
 */
#include "tools/bench/src/Report.h"

#include <cstdio>

namespace bench {

Report::Report() {
    std::printf("%-52s %9s %9s %-7s %6s %7s\n", "figure", "measured", "reference", "", "ratio", "at most");
}

void Report::add(const Figure& figure) {
    // A ratio equal to the target is still met.
    const bool isMet = figure.getRatio() <= figure.target;
    m_areAllMet = m_areAllMet && isMet;
    std::printf("%-52s %9.2f %9.2f %-7s %6.2f %7.2f  %s\n", figure.name.c_str(), figure.value, figure.reference,
                figure.unit, figure.getRatio(), figure.target, isMet ? "met" : "MISSED");
    // Shows the row at once, even through a pipe.
    std::fflush(stdout);
}

}  // namespace bench
