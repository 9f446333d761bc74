#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace baker {

namespace fs = std::filesystem;

/// These throw, as everything in the baker does, with a message that names the file.
std::string readFile(const fs::path& path);
/// Creates the folders on the way.
void writeFile(const fs::path& path, std::string_view bytes);
/// Every file under `folder` in name order, or only those with `extension`; none if the folder is missing.
std::vector<fs::path> listFiles(const fs::path& folder, std::string_view extension = {});

}  // namespace baker
