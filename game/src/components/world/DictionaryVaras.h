#pragma once

#include <string>

namespace plumeo {

class ItemShop;
class Vara;

/// Names the picture of a launcher character. There are two atlases of them: every lookup but `getVaraFrame` loads
/// the one that holds its answer and unloads the other.
struct DictionaryVaras {
    static constexpr const char* NAME_PLIST = "varas.plist";
    static constexpr const char* NAME_PLIST_2 = "varas_2.plist";
    /// The first level whose characters are in the second atlas.
    static constexpr int mLevelBeforeNewAtlas = 21;

    static std::string getFrame(int level, const std::string& name);
    /// Has the atlas of this character's picture decoded on a thread of its own, for a lookup to come soon.
    static void fetchAhead(const Vara* vara);
    static std::string getSpecificVaraFrame(const Vara* vara);
    static std::string getSpecificVaraFrame(const ItemShop* item);
    static std::string getSuperVaraFrame();
    static std::string getVaraFrame() { return "varas/vara.png"; }
};

}  // namespace plumeo
