/*
 * Builds an item's duration strategy from its XML element, choosing the class by name and reading
 * only the limits which that class needs.
 */
#include "game/src/strategies/duration/SDFactory.h"

#include "game/src/strategies/Parameters.h"
#include "game/src/strategies/duration/DurationStrategies.h"

namespace plumeo {

std::unique_ptr<SD> SDFactory::get(const std::string& name, pugi::xml_node element) const {
    if (name == "SDTime") return std::make_unique<SDTime>(readFloat(element, "duree"));
    if (name == "SDUses") return std::make_unique<SDUses>(readInt(element, "numberOfUses"));
    if (name == "SDUnlimited") return std::make_unique<SDUnlimited>();
    if (name == "SDPlayAndWait") {
        // `duree` counts frames here, whereas `SDTime` spends it in seconds.
        return std::make_unique<SDPlayAndWait>(readInt(element, "duree"), readInt(element, "cycleNumber"));
    }
    return nullptr;
}

}  // namespace plumeo
