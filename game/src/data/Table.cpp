/*
 * Reads the whole file once, at construction, into one text per row; a row is cut into fields anew
 * at each access.
 */
#include "game/src/data/Table.h"

#include "engine/src/core/Log.h"
#include "engine/src/files/Files.h"
#include "framework/src/utils/Strings.h"
#include "game/src/utils/CSV.h"

namespace plumeo {

Table::Table(std::string fileName) : m_fileName(std::move(fileName)) {
    const auto bytes = engine::Files::shared().read(m_fileName);
    if (!bytes) {
        engine::logError("%s cannot be read", m_fileName.c_str());
        return;
    }
    csvtable::CSV reader;
    reader.openBuffer(*bytes);
    std::vector<csvtable::CSV::Row> rows = reader.read();
    rows.pop_back();
    // Keeps one value per row, the one with the highest key.
    for (const auto& row : rows) m_rows.push_back(row.rbegin()->second);
}

Table::Fields Table::operator[](int row) const {
    return qv::split(getText(row), ';');
}

void Table::reportMalformed(int row) const {
    const int line = row + 2;  // Counted from 1, after the header.
    engine::logError("%s, line %i: wrong number of fields in \"%s\"", m_fileName.c_str(), line, getText(row).c_str());
}

}  // namespace plumeo
