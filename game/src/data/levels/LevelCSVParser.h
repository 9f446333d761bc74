#pragma once

#include <map>
#include <optional>

#include "game/src/data/Table.h"
#include "game/src/data/levels/LevelPalier.h"

namespace plumeo {

/// Reads config/levelsXP.csv, whose rows are "first level;last level;experience".
class LevelCSVParser {
public:
    /// By id, which is the order of the table. The first malformed row ends it.
    std::map<int, LevelPalier> loadLevels() const;
    std::optional<LevelPalier> getLevelPalier(int row) const;

private:
    Table m_table{"config/levelsXP.csv"};
};

}  // namespace plumeo
