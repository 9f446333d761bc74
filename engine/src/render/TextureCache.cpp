#include "engine/src/render/TextureCache.h"

#include <algorithm>

#include "engine/src/core/Log.h"
#include "engine/src/files/Files.h"
#include "engine/src/render/Picture.h"

namespace engine {

TextureCache& TextureCache::shared() {
    static TextureCache cache;
    return cache;
}

Texture* TextureCache::get(const std::string& path) {
    const std::string file = Files::shared().find(path).value_or("");
    if (!m_entries.contains(file)) {
        const auto picture = decode(file);
        if (!picture) {
            if (m_reportedMissing.insert(path).second) logError("The picture %s is missing or damaged", path.c_str());
            return nullptr;
        }
        dropIdleTextures();
        m_entries[file].texture = Texture::create(*picture);
    }
    Entry& entry = m_entries[file];
    entry.lastRequest = ++m_requestCount;
    return entry.texture;
}

void TextureCache::fetchAhead(const std::filesystem::path& path) {
    const auto file = Files::shared().find(path);
    if (!file || m_entries.contains(*file) || m_fetchedAhead.contains(*file)) return;
    try {
        m_fetchedAhead.emplace(*file, std::async(std::launch::async, [file = *file] {
            const auto bytes = readFile(file);
            return bytes ? Picture::decode(*bytes) : std::nullopt;
        }));
    } catch (const std::system_error&) {
        // No thread to spare: `get` decodes it when it is asked for, as if it had never been fetched.
    }
}

void TextureCache::remove(const std::string& path) {
    const std::string file = Files::shared().find(path).value_or(path);
    m_entries.erase(file);
    m_fetchedAhead.erase(file);
}

void TextureCache::clear() {
    m_entries.clear();
    m_fetchedAhead.clear();
}

std::optional<Picture> TextureCache::decode(const std::string& file) {
    auto fetched = m_fetchedAhead.extract(file);
    return fetched ? fetched.mapped().get() : Picture::load(file);
}

void TextureCache::dropIdleTextures() {
    std::vector<decltype(m_entries)::iterator> idle;
    for (auto entry = m_entries.begin(); entry != m_entries.end(); ++entry) {
        if (entry->second.texture->getReferenceCount() == 1) idle.push_back(entry);
    }
    std::ranges::sort(idle, std::greater(), [](auto entry) { return entry->second.lastRequest; });

    size_t idleBytes = 0;
    for (const auto entry : idle) {
        Texture* texture = entry->second.texture;
        idleBytes += texture->getByteCount();
        if (idleBytes <= m_idleBudget) continue;
        // Someone may have asked for it in this very frame, and not have taken hold of it yet.
        texture->retain();
        texture->releaseLater();
        m_entries.erase(entry);
    }
}

}  // namespace engine
