#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace csvtable {

/// Cuts at each of the `delimiters`, or with `wholeDelimiter` at each occurrence of the whole string.
std::vector<std::string> split(const std::string& text, const std::string& delimiters, bool removeEmpty,
                               bool wholeDelimiter);

/// Reads comma-separated text whose first line names the columns.
class CSV {
public:
    /// Values by column name.
    using Row = std::map<std::string, std::string>;

    CSV() = default;
    explicit CSV(const std::string& path) { open(path); }

    /// Both loaders add one line feed, so a source that ends with one reads with an empty last row.
    void open(const std::string& path);
    void openBuffer(std::string_view data) { m_text = std::string(data) + '\n'; }
    void set(std::string text) { m_text = std::move(text); }

    /// Values fill the columns in turn, wherever the lines end.
    std::vector<Row> read() const;

private:
    std::string m_text;
};

}  // namespace csvtable
