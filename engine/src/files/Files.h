#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// Every byte of a regular file, or nothing when it cannot be read; the bytes that the `FileWriter` still has to write
/// in its place, if any. Any thread.
std::optional<std::string> readFile(const std::filesystem::path& path);
/// Whether a regular file stands at `path` and can be read. Never waits, whatever stands there. Any thread.
bool canReadFile(const std::filesystem::path& path);

/// Replaces a file so that, whenever the process or the machine dies, it is wholly old or wholly new. Every file that
/// the game saves goes through here, most of them on the `FileWriter`'s thread, since it waits for the disk. Its draft,
/// "<name>.tmp", is always a new regular file: what stood at that name is removed first. Nothing that stands at either
/// name holds it: a folder there makes it fail. On failure it logs why, leaves the old file alone and answers false.
/// It waits only for another write of the same file. Any thread.
bool writeFileAtomically(const std::filesystem::path& path, std::string_view bytes);

/// While one lasts, no other write of the file named `path` begins; `writeFileAtomically` holds one. Writes of other
/// files go on. A file is one whichever way its folder is named (through a link, "..", or relative to here).
class FileClaim {
public:
    explicit FileClaim(const std::filesystem::path& path);
    FileClaim(const FileClaim&) = delete;
    FileClaim& operator=(const FileClaim&) = delete;
    ~FileClaim();

private:
    std::filesystem::path m_path;
};

/// Moves a damaged file of the player's to "<name>.damaged" beside it, unread, where it can be looked at, and logs it;
/// false, logged too, when it cannot be moved.
bool moveDamagedFileAside(const std::filesystem::path& path);
/// Keeps a copy of a damaged file's `bytes` as "<name>.damaged", and logs that the file at `path` `fault` ("is
/// damaged").
void copyDamagedFileAside(const std::filesystem::path& path, std::string_view bytes, const char* fault);

/// Where assets are looked for, and where the player's files go.
class Files {
public:
    static Files& shared();

    /// The folder of the built assets; "../assets" from the running program's folder until it is set.
    const std::filesystem::path& getAssetRoot() const { return m_assetRoot; }
    void setAssetRoot(std::filesystem::path folder) { m_assetRoot = std::move(folder); }

    /// Folders, absolute or under the asset root, that are tried in order before the asset root itself.
    const std::vector<std::string>& getSearchPaths() const { return m_searchPaths; }
    void setSearchPaths(std::vector<std::string> folders) { m_searchPaths = std::move(folders); }

    /// The full path of an existing file. An absolute name stands for itself.
    std::optional<std::filesystem::path> find(const std::filesystem::path& name) const;
    /// The bytes of the file that `find` finds.
    std::optional<std::string> read(const std::filesystem::path& name) const;

    const std::filesystem::path& getWritableFolder() const { return m_writableFolder; }
    void setWritableFolder(std::filesystem::path folder) { m_writableFolder = std::move(folder); }

    /// For tests only, which share one process: the asset root, the search paths and the writable folder are as the
    /// program found them.
    void resetForTests() { *this = Files(); }

private:
    Files();

    std::filesystem::path m_assetRoot;
    std::vector<std::string> m_searchPaths;
    std::filesystem::path m_writableFolder;
};

}  // namespace engine
