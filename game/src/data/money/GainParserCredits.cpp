/*
 * Loads the scoring table into a list of brackets and looks up what a score pays. Neighbouring
 * rows that pay the same are merged while loading. Until load has run the list is empty, and every
 * score pays kDefaultCredits.
 */
#include "game/src/data/money/GainParserCredits.h"

#include "game/src/data/Table.h"
#include "game/src/utils/Saturating.h"

namespace plumeo {

void GainParserCredits::load() {
    m_brackets = getPaliers(Table("config/scoring.csv"));
}

int GainParserCredits::getCredits(float score) const {
    for (const PalierCredits& bracket : m_brackets) {
        // Both bounds are inclusive and the first match wins: with 0 to 100 and 100 to 200, a
        // score of 100 pays the first.
        if (bracket.containsScore(score)) return bracket.getCredits();
    }
    return kDefaultCredits;
}

std::vector<PalierCredits> GainParserCredits::getPaliers(const Table& table) {
    std::vector<PalierCredits> brackets;
    for (int row = 0; row < table.size(); ++row) {
        const std::optional<PalierCredits> bracket = getPalier(table, row);
        if (!bracket) continue;
        if (!brackets.empty() && brackets.back().needNewMax(*bracket)) {
            // Rows 0 to 99 and 100 to 199 that pay the same become 0 to 199. Only the upper bound
            // moves, so this needs rows in ascending order.
            brackets.back().changeMax(*bracket);
        } else {
            brackets.push_back(*bracket);
        }
    }
    return brackets;
}

std::optional<PalierCredits> GainParserCredits::getPalier(const Table& table, int row) {
    enum Field { Label, Min, Max, Coins, FieldCount };
    const Table::Fields fields = table[row];
    // Extra fields are accepted here; only a row with fewer than four is malformed.
    if (fields.size() < FieldCount) {
        table.reportMalformed(row);
        return std::nullopt;
    }
    return PalierCredits(leadingInt(fields[Min]), leadingInt(fields[Max]), leadingInt(fields[Coins]));
}

}  // namespace plumeo
