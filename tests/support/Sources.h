/*
 * Gives tests the text of source files, the cells of configuration tables and the matches of a
 * pattern over whole folders. Reading faults are reported as expectations that do not stop the
 * test, so callers go on with empty or partial results.
 */
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

/// Reads the repository's own files, by their paths from its root.
namespace sources {

using Row = std::vector<std::string>;

inline const std::filesystem::path kRoot = PLUMEO_SOURCE_DIR;

inline std::string readFile(const std::filesystem::path& path) {
    // An absolute `path` replaces `kRoot` here, so `findInFiles` may pass full paths when the root
    // is absolute.
    std::ifstream file(kRoot / path);
    EXPECT_TRUE(file.is_open()) << path;
    return {std::istreambuf_iterator<char>(file), {}};
}

inline std::vector<std::string> split(const std::string& text, char separator) {
    std::vector<std::string> pieces;
    std::istringstream stream(text);
    // Empty pieces are kept in the middle but not at the end: `a;;b` gives three, `a;b;` gives two
    // and an empty text none. A table row whose last cell is empty thus comes out one cell short.
    for (std::string piece; std::getline(stream, piece, separator);) {
        pieces.push_back(piece);
    }
    return pieces;
}

/// The rows below the header.
inline std::vector<Row> readTable(const std::string& name) {
    const std::string text = readFile("assets/config/" + name);
    EXPECT_TRUE(text.ends_with('\n') && text.find(',') == std::string::npos) << name << " would lose rows";
    std::vector<Row> rows;
    for (const std::string& line : split(text.substr(text.find('\n') + 1), '\n')) {
        rows.push_back(split(line, ';'));
    }
    EXPECT_FALSE(rows.empty()) << name;
    return rows;
}

/// The first group of every match.
inline std::multiset<std::string> findAll(const std::string& text, const std::regex& pattern) {
    return {std::sregex_token_iterator(text.begin(), text.end(), pattern, 1), std::sregex_token_iterator()};
}

/// `findAll` over every file below the folders.
inline std::multiset<std::string> findInFiles(std::initializer_list<const char*> folders, const std::regex& pattern) {
    std::multiset<std::string> found;
    for (const char* folder : folders) {
        for (const auto& file : std::filesystem::recursive_directory_iterator(kRoot / folder)) {
            if (file.is_regular_file()) {
                // A multiset's `merge` takes equal strings too, so repeats in several files add
                // up.
                found.merge(findAll(readFile(file.path()), pattern));
            }
        }
    }
    return found;
}

}  // namespace sources
