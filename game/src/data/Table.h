#pragma once

#include <string>
#include <vector>

namespace plumeo {

/// One of the game's tables: a CSV file of a single column, whose values are cut into fields at ";".
/// It must end with a line feed, since the last row is never used.
class Table {
public:
    using Fields = std::vector<std::string>;

    /// A missing file gives one log line and no rows.
    explicit Table(std::string fileName);

    int size() const { return static_cast<int>(m_rows.size()); }
    const std::string& getText(int row) const { return m_rows.at(row); }
    Fields operator[](int row) const;
    /// Logs that the row has the wrong number of fields.
    void reportMalformed(int row) const;

private:
    std::string m_fileName;
    std::vector<std::string> m_rows;
};

}  // namespace plumeo
