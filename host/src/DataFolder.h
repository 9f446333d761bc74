#pragma once

#include <filesystem>

namespace host {

/// The folder of the player's files, closed to every other copy of the game for as long as this object lives.
/// The lock dies with the process, so a crash leaves nothing to clean up.
class DataFolder {
public:
    /// Creates the folder if need be; an empty path means the user's own. Throws `std::runtime_error` when the folder
    /// cannot be written or is in use.
    explicit DataFolder(const std::filesystem::path& path);
    DataFolder(const DataFolder&) = delete;
    ~DataFolder();

    /// Absolute.
    const std::filesystem::path& getPath() const { return m_path; }

private:
    std::filesystem::path m_path;
    int m_lockFile = -1;
};

}  // namespace host
