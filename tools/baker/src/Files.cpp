/*
 * Reads, writes and lists files as raw bytes and paths, turning stream failures into exceptions.
 */
#include "tools/baker/src/Files.h"

#include <algorithm>
#include <fstream>
#include <sstream>

namespace baker {

std::string readFile(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) throw std::runtime_error("cannot read " + path.string());
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return std::move(bytes).str();
}

void writeFile(const fs::path& path, std::string_view bytes) {
    // A bare file name has an empty parent, so the path is made absolute first.
    fs::create_directories(fs::absolute(path).parent_path());
    std::ofstream file(path, std::ios::binary);
    // Flushing here brings out errors such as a full disk, which the destructor would swallow.
    if (!file.write(bytes.data(), std::ssize(bytes)).flush()) throw std::runtime_error("cannot write " + path.string());
}

std::vector<fs::path> listFiles(const fs::path& folder, std::string_view extension) {
    std::vector<fs::path> files;
    if (!fs::is_directory(folder)) return files;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        // Looks at the file's own name, not at the folders above it.
        const bool hidden = entry.path().filename().string().starts_with('.');
        if (entry.is_regular_file() && !hidden && (extension.empty() || entry.path().extension() == extension))
            files.push_back(entry.path());
    }
    // Directories are walked in no particular order, and sorting makes the result repeatable.
    std::ranges::sort(files);
    return files;
}

}  // namespace baker
