/*
 * Cuts text into pieces and reads comma-separated tables into rows keyed by column name. Reading
 * splits the first line into columns, then takes values off the front of the remaining text one by
 * one until none is left. The remaining text is a view into the stored string, so values are
 * copied only when they enter a row.
 */
#include "game/src/utils/CSV.h"

#include <algorithm>

#include "engine/src/files/Files.h"

namespace csvtable {

namespace {

constexpr auto kNotFound = std::string_view::npos;

/// Takes the first value, and what ends it, off the front of `body`.
std::string_view takeValue(std::string_view& body) {
    std::string_view value;
    std::size_t next;

    const std::size_t quoteBeforeComma = body.starts_with('"') ? body.find("\",", 1) : kNotFound;
    const std::size_t closingQuote =
        quoteBeforeComma == kNotFound && body.starts_with('"') ? body.find("\"\n", 1) : quoteBeforeComma;
    // For "a,b",c with the quotes in the text, the closing quote is at index 4. The value is the 3
    // characters a,b and the next one starts at index 6, past the quote and the comma.
    if (closingQuote != kNotFound) {
        value = body.substr(1, closingQuote - 1);
        next = closingQuote + 2;
    } else {
        const std::size_t comma = body.find(',');
        const std::size_t end = std::min(comma, body.find('\n'));
        value = body.substr(0, end);
        // A carriage return stays on the values that follow the last comma of the text.
        if (comma != kNotFound && end < comma && value.ends_with('\r')) value.remove_suffix(1);
        // With no comma or line feed left, end is npos and end + 1 would wrap to 0. Nothing would
        // then be removed and the loop in read would not finish.
        next = value.size() == body.size() ? body.size() : end + 1;
    }
    body.remove_prefix(next);
    return value;
}

}  // namespace

std::vector<std::string> split(const std::string& text, const std::string& delimiters, bool removeEmpty,
                               bool wholeDelimiter) {
    std::vector<std::string> pieces;
    for (std::size_t start = 0;;) {
        // An empty whole delimiter would match at every start without moving on, so it goes to
        // find_first_of, which finds nothing and yields the text as one piece.
        const std::size_t cut = wholeDelimiter && !delimiters.empty() ? text.find(delimiters, start)
                                                                      : text.find_first_of(delimiters, start);
        std::string piece = text.substr(start, cut == kNotFound ? cut : cut - start);
        // A delimiter at the end leaves an empty last piece: "a,b," gives "a", "b" and "" unless
        // empty pieces are removed.
        if (!removeEmpty || !piece.empty()) pieces.push_back(std::move(piece));
        if (cut == kNotFound) return pieces;
        start = cut + (wholeDelimiter ? delimiters.size() : 1);
    }
}

void CSV::open(const std::string& path) {
    // Clearing first means that a failed read leaves no text from an earlier file. Reading then
    // yields a single empty row.
    m_text.clear();
    if (const auto bytes = engine::readFile(path)) openBuffer(*bytes);
}

std::vector<CSV::Row> CSV::read() const {
    const bool isCrLf = m_text.size() >= 2 && m_text[m_text.size() - 2] == '\r';
    const std::string header = m_text.substr(0, m_text.find_first_of(isCrLf ? "\r\n" : "\n"));
    // Empty names are kept, so there is at least one column and the index used below stays in
    // range.
    const std::vector<std::string> columns = split(header, ",", false, false);

    std::string_view body = m_text;
    // Text given through set may lack a line feed. For "id" the header and its line end would
    // count 3 characters out of 2, so the removal is capped.
    body.remove_prefix(std::min(body.size(), header.size() + (isCrLf ? 2 : 1)));

    std::vector<Row> rows(1);
    for (std::size_t column = 0; !body.empty(); ++column) {
        // A row is added only once another value is waiting. With columns a and b, the values 1,
        // 2, 3 give {a: 1, b: 2} and {a: 3}.
        if (column == columns.size()) {
            rows.emplace_back();
            column = 0;
        }
        rows.back()[columns[column]] = takeValue(body);
    }
    return rows;
}

}  // namespace csvtable
