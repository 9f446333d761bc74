/*
 * Turns the rows of the level table into brackets, stopping at the first row that does not have
 * exactly three fields.
 */
#include "game/src/data/levels/LevelCSVParser.h"

#include "game/src/utils/Saturating.h"

namespace plumeo {

std::map<int, LevelPalier> LevelCSVParser::loadLevels() const {
    std::map<int, LevelPalier> brackets;
    for (int row = 0; row < m_table.size(); ++row) {
        const std::optional<LevelPalier> bracket = getLevelPalier(row);
        if (!bracket) break;
        // Ids come from the counter in LevelPalier, not from the row: if a first load of three
        // rows takes 0 to 2, a second takes 3 to 5.
        brackets.emplace(bracket->getId(), *bracket);
    }
    return brackets;
}

std::optional<LevelPalier> LevelCSVParser::getLevelPalier(int row) const {
    enum Field { Min, Max, Experience, FieldCount };
    const Table::Fields fields = m_table[row];
    if (fields.size() == FieldCount) {
        return LevelPalier(leadingInt(fields[Min]), leadingInt(fields[Max]), leadingInt(fields[Experience]));
    }
    m_table.reportMalformed(row);
    return std::nullopt;
}

}  // namespace plumeo
