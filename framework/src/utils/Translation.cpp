/*
 * Looks up a key's text in the engine's one shared catalogue.
 */
#include "framework/src/utils/Translation.h"

#include "engine/src/files/Catalogue.h"

namespace qv {

const char* getTranslation(const std::string& key) {
    return engine::Catalogue::shared().translate(key);
}

}  // namespace qv
