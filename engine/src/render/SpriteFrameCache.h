#pragma once

#include <map>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/src/core/Ref.h"
#include "engine/src/render/SpriteFrame.h"

namespace engine {

/// The frames of the loaded atlases, by name.
class SpriteFrameCache {
public:
    static SpriteFrameCache& shared();

    /// Loads a ".plist" atlas from the search paths. Loading it again keeps the same frame objects, and a name that
    /// another loaded atlas has already stays with that atlas. False, and logged, when it cannot be read.
    bool addAtlas(const std::string& plist);
    /// Has the picture of an atlas decoded ahead, for an `addAtlas` to come soon (see `TextureCache::fetchAhead`).
    /// Silent: `addAtlas` reports what is wrong.
    void fetchAhead(const std::string& plist);
    /// Forgets an atlas, however often it was added. Whoever holds one of its frames keeps the picture.
    void removeAtlas(const std::string& plist);
    /// Has the texture cache let an atlas's picture go with the last frame that holds it, rather than keep it idle for
    /// a return: for an atlas that will not be wanted again soon, such as a world's once another is in play. An atlas
    /// no longer loaded names its picture in its file.
    void releasePicture(const std::string& plist);
    void clear();

    /// Null, and logged once, when no loaded atlas has the name.
    SpriteFrame* getFrame(const std::string& name);
    /// Null, silently, when no loaded atlas has the name.
    SpriteFrame* findFrame(const std::string& name) const;

    /// For tests only, which share one process: empty, and as the program found it, what was reported missing
    /// included.
    void resetForTests() { *this = SpriteFrameCache(); }

private:
    void index(const std::vector<Ref<SpriteFrame>>& frames);

    std::map<std::string, std::vector<Ref<SpriteFrame>>> m_atlases;
    std::unordered_map<std::string, SpriteFrame*> m_frames;
    std::set<std::string> m_reportedMissing;
};

}  // namespace engine
