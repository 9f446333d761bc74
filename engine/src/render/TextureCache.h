#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>

#include "engine/src/core/Ref.h"
#include "engine/src/render/PictureFetcher.h"
#include "engine/src/render/Texture.h"

namespace engine {

/// The textures of picture files, most of them packed at two bytes a pixel (`PackedPicture`). Those that nobody uses
/// any more stay for a while, so that coming back to a screen decodes nothing. Files that will soon be asked for can be
/// read and decoded ahead, on a few threads (`PictureFetcher`); their textures are still made on the main thread, by
/// `get`.
class TextureCache {
public:
    static TextureCache& shared();

    /// The texture of a file on the search paths, or at an absolute path. Null, and logged once, when it cannot be
    /// read. Waits for the file's decoding when it was fetched ahead.
    Texture* get(const std::string& path);
    /// Starts reading and decoding a file on one of the fetching threads, unless its texture is made or on its way.
    /// Its picture is held until `get` asks for it, so fetch only what is sure to be asked for soon.
    void fetchAhead(const std::filesystem::path& path);
    /// Makes the next `get` read the file again. Whoever holds the texture keeps it. Never waits for a decoding.
    void remove(const std::string& path);
    /// The same, for a texture that the cache made.
    void remove(const Texture* texture);
    void clear();

    /// How many bytes of unused textures survive the loading of a new one; the least recently asked for go first.
    void setIdleBudget(size_t bytes) { m_idleBudget = bytes; }

    /// For tests only, which share one process: empty, and as the program found it, what was reported missing
    /// included.
    void resetForTests() { *this = TextureCache(); }

    TextureCache();
    TextureCache(TextureCache&&) noexcept;
    TextureCache& operator=(TextureCache&&) noexcept;
    ~TextureCache();

private:
    struct Entry {
        Ref<Texture> texture;
        uint64_t lastRequest = 0;
    };

    void dropIdleTextures();
    PictureFetcher::Result decode(const std::string& file);

    std::map<std::string, Entry> m_entries;  ///< By full path.
    std::set<std::string> m_reportedMissing;
    uint64_t m_requestCount = 0;
    /// Some pictures of the next screen, or of the next world.
    size_t m_idleBudget = 4 << 20;
    /// By full path, until asked for.
    std::unique_ptr<PictureFetcher> m_fetchedAhead;
};

}  // namespace engine
