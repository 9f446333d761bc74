#pragma once

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>

#include "engine/src/files/FileWriter.h"

namespace drive {

/// A new, empty folder, which goes with all that it holds when this does.
class TemporaryFolder {
public:
    TemporaryFolder() {
        std::string path = std::filesystem::temp_directory_path() / "plumeo-XXXXXX";
        if (!mkdtemp(path.data())) throw std::runtime_error("cannot create " + path);
        m_path = path;
    }
    ~TemporaryFolder() {
        // A game that played in it may have left its last saves to the file writer.
        engine::FileWriter::shared().finish();
        std::error_code ignored;
        std::filesystem::remove_all(m_path, ignored);
    }
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::filesystem::path& getPath() const { return m_path; }

private:
    std::filesystem::path m_path;
};

}  // namespace drive
