/*
 * Turns property-list atlases into sprite frames that can be looked up by name. An atlas passes
 * from its file through its picture in the texture cache to a list of frames, which is then
 * indexed. The atlas lists own the frames while the name index holds bare pointers into them, so
 * an index entry must go no later than its frame.
 */
#include "engine/src/render/SpriteFrameCache.h"

#include <pugixml.hpp>

#include <optional>

#include "engine/src/core/Log.h"
#include "engine/src/files/Files.h"
#include "engine/src/render/TextureCache.h"

namespace engine {
namespace {

/// In a property list, a dictionary's value is the element that follows its key.
pugi::xml_node findValue(pugi::xml_node dictionary, std::string_view name) {
    // Keys and values are siblings, so the scan reads the keys alone. A missing key gives an empty
    // node, which pugixml lets callers search further without a check.
    for (const pugi::xml_node key : dictionary.children("key")) {
        if (key.child_value() == name) return key.next_sibling();
    }
    return {};
}

Ref<SpriteFrame> readFrame(pugi::xml_node key, Texture* texture) {
    const auto field = [&](std::string_view name) { return findValue(key.next_sibling(), name).text().as_float(); };
    const Rect rect = {{field("x"), field("y")}, {field("width"), field("height")}};
    const Size size = {field("sourceWidth"), field("sourceHeight")};
    // The file measures top downwards, while offsets are kept from the bottom. With a source
    // height of 100, a top of 10 and a trimmed height of 60, the offset is 30.
    const Point offset = {field("left"), size.height - field("top") - rect.size.height};
    // A missing field reads as 0, so a frame without source dimensions ends here as well.
    if (size.width <= 0 || size.height <= 0) return nullptr;
    return makeRef<SpriteFrame>(texture, rect, offset, size, key.child_value());
}

/// The picture of an atlas, beside its file; nothing when the file cannot be read or names no picture.
std::optional<std::filesystem::path> readAtlas(const std::string& plist, pugi::xml_document& document) {
    const auto file = Files::shared().find(plist);
    if (!file || !document.load_file(file->c_str())) return std::nullopt;
    const pugi::xml_node textureName = findValue(document.child("plist").child("dict"), "texture");
    if (!textureName) return std::nullopt;
    return file->parent_path() / textureName.child_value();
}

}  // namespace

SpriteFrameCache& SpriteFrameCache::shared() {
    static SpriteFrameCache cache;
    return cache;
}

bool SpriteFrameCache::addAtlas(const std::string& plist) {
    if (m_atlases.contains(plist)) return true;

    pugi::xml_document document;
    const auto picture = readAtlas(plist, document);
    if (!picture) {
        logError("The atlas %s is missing or damaged", plist.c_str());
        return false;
    }
    Texture* texture = TextureCache::shared().get(*picture);
    if (!texture) return false;

    // The entry is made only once the picture is there, so a failed load leaves nothing behind and
    // a later call tries again.
    auto& frames = m_atlases[plist];
    for (const pugi::xml_node key : findValue(document.child("plist").child("dict"), "frames").children("key")) {
        if (auto frame = readFrame(key, texture)) {
            frames.push_back(std::move(frame));
        } else {
            logError("In the atlas %s, the frame %s has no size", plist.c_str(), key.child_value());
        }
    }
    index(frames);
    return true;
}

void SpriteFrameCache::fetchAhead(const std::string& plist) {
    if (m_atlases.contains(plist)) return;
    pugi::xml_document document;
    if (const auto picture = readAtlas(plist, document)) TextureCache::shared().fetchAhead(*picture);
}

void SpriteFrameCache::removeAtlas(const std::string& plist) {
    // The extracted node keeps the frames alive until the function returns, so their names and
    // addresses can still be compared below.
    const auto atlas = m_atlases.extract(plist);
    if (!atlas) return;
    for (const auto& frame : atlas.mapped()) {
        // The name may belong to another atlas's frame, or to an earlier frame of this one, so
        // only an exact match is erased.
        if (findFrame(frame->getName()) == frame) m_frames.erase(frame->getName());
    }
    // Another atlas may have a picture under a name that has just come free.
    for (const auto& [name, frames] : m_atlases) index(frames);
}

void SpriteFrameCache::releasePicture(const std::string& plist) {
    if (const auto atlas = m_atlases.find(plist); atlas != m_atlases.end()) {
        // All frames of an atlas share one texture, so the first one is enough to name it.
        if (!atlas->second.empty()) TextureCache::shared().remove(atlas->second.front()->getTexture());
        return;
    }
    pugi::xml_document document;
    if (const auto picture = readAtlas(plist, document)) TextureCache::shared().remove(picture->string());
}

void SpriteFrameCache::clear() {
    m_frames.clear();
    m_atlases.clear();
}

SpriteFrame* SpriteFrameCache::getFrame(const std::string& name) {
    SpriteFrame* frame = findFrame(name);
    if (!frame && m_reportedMissing.insert(name).second) logError("No loaded atlas has the frame %s", name.c_str());
    return frame;
}

SpriteFrame* SpriteFrameCache::findFrame(const std::string& name) const {
    const auto found = m_frames.find(name);
    return found == m_frames.end() ? nullptr : found->second;
}

void SpriteFrameCache::index(const std::vector<Ref<SpriteFrame>>& frames) {
    // A name already present keeps its frame, which makes it harmless to index the same atlas
    // again.
    for (const auto& frame : frames) m_frames.try_emplace(frame->getName(), frame);
}

}  // namespace engine
