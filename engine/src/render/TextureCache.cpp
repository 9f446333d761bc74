/*
 * Keeps one texture for each picture file, decoding a file on its first request or taking the
 * result that a background fetch has prepared. Every request stamps its entry with a rising
 * counter. When a new picture comes in, textures held by nobody but the cache are dropped, oldest
 * request first, until the rest fit the idle budget.
 */
#include "engine/src/render/TextureCache.h"

#include <algorithm>
#include <thread>
#include <variant>

#include "engine/src/core/Log.h"
#include "engine/src/files/Files.h"

namespace engine {
namespace {

/// Enough for the start's pictures to decode side by side with the set-up, few enough that the pictures being
/// decoded, four bytes a pixel until packed, stay a small part of what the game holds.
int countFetchingThreads() {
    constexpr unsigned kMost = 4;
    // The thread count may be reported as 0 when it is unknown, which the lower bound turns into
    // 1; 16 becomes 4.
    return static_cast<int>(std::clamp(std::thread::hardware_concurrency(), 1u, kMost));
}

}  // namespace

TextureCache::TextureCache() : m_fetchedAhead(std::make_unique<PictureFetcher>(countFetchingThreads())) {}
TextureCache::TextureCache(TextureCache&&) noexcept = default;
TextureCache& TextureCache::operator=(TextureCache&&) noexcept = default;
TextureCache::~TextureCache() = default;

TextureCache& TextureCache::shared() {
    static TextureCache cache;
    return cache;
}

Texture* TextureCache::get(const std::string& path) {
    const std::string file = Files::shared().find(path).value_or("");
    if (!m_entries.contains(file)) {
        const auto picture = decode(file);
        if (!picture) {
            // Only the message is limited to once a path; the decoding is tried again at each
            // request.
            if (m_reportedMissing.insert(path).second) logError("The picture %s is missing or damaged", path.c_str());
            return nullptr;
        }
        // Runs before the new entry exists, so a picture cannot be dropped by its own arrival.
        dropIdleTextures();
        m_entries[file].texture = std::visit([](const auto& pixels) { return Texture::create(pixels); }, *picture);
    }
    Entry& entry = m_entries[file];
    entry.lastRequest = ++m_requestCount;
    return entry.texture;
}

void TextureCache::fetchAhead(const std::filesystem::path& path) {
    const auto file = Files::shared().find(path);
    if (!file || m_entries.contains(*file)) return;
    m_fetchedAhead->fetch(*file);
}

void TextureCache::remove(const std::string& path) {
    // A file that can no longer be found is looked up under the path as given.
    const std::string file = Files::shared().find(path).value_or(path);
    m_entries.erase(file);
    m_fetchedAhead->drop(file);
}

void TextureCache::remove(const Texture* texture) {
    std::erase_if(m_entries, [texture](const auto& entry) { return entry.second.texture == texture; });
}

void TextureCache::clear() {
    m_entries.clear();
    m_fetchedAhead->dropAll();
}

PictureFetcher::Result TextureCache::decode(const std::string& file) {
    auto fetched = m_fetchedAhead->take(file);
    // A fetch that ended in failure is also used as it stands, without reading the file a second
    // time.
    return fetched ? std::move(*fetched) : PictureFetcher::read(file);
}

void TextureCache::dropIdleTextures() {
    std::vector<decltype(m_entries)::iterator> idle;
    for (auto entry = m_entries.begin(); entry != m_entries.end(); ++entry) {
        // A count of 1 is the cache's own hold.
        if (entry->second.texture->getReferenceCount() == 1) idle.push_back(entry);
    }
    std::ranges::sort(idle, std::greater(), [](auto entry) { return entry->second.lastRequest; });

    size_t idleBytes = 0;
    for (const auto entry : idle) {
        Texture* texture = entry->second.texture;
        idleBytes += texture->getByteCount();
        // The sum keeps growing past the budget, so everything older goes too. With a budget of
        // 100 and idle sizes of 60, 50 and 10 from the newest, the sums are 60, 110 and 120, and
        // only the first stays.
        if (idleBytes <= m_idleBudget) continue;
        // Someone may have asked for it in this very frame, and not have taken hold of it yet.
        texture->retain();
        texture->releaseLater();
        m_entries.erase(entry);
    }
}

}  // namespace engine
