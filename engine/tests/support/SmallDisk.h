#pragma once

#include <cstddef>
#include <filesystem>

namespace engine {

/// A disk of its own over a folder: a small memory file system, in a mount namespace that this process and its
/// children alone see, so that a test can fill it or make it read-only for real, and nothing outside notices. Only in
/// a process of one thread, such as the child of a death test.
class SmallDisk {
public:
    /// Whether the machine lets a process have a mount namespace of its own and mount a small disk in it. Asked in a
    /// child, from any process.
    static bool isAvailable();

    /// Mounts a disk of `bytes` over `folder`, which then looks empty; false when it cannot.
    static bool mount(const std::filesystem::path& folder, std::size_t bytes);
    /// Takes up every byte left of the disk at `folder` with a file of its own, or gives them back.
    static void fill(const std::filesystem::path& folder);
    static void empty(const std::filesystem::path& folder);
    static bool setReadOnly(const std::filesystem::path& folder, bool isReadOnly);
};

}  // namespace engine
