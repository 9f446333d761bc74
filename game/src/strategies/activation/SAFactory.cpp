/*
 * Builds an activation strategy from its name and XML element, bound to the player or to the
 * player's flight. Besides returning the strategy, `get` leaves in the static `Condition` the flag
 * that it waits on, so a caller must read that before the next `get` overwrites it. The flag's
 * name comes from the element's own text or from the slot on its parent.
 */
#include "game/src/strategies/activation/SAFactory.h"

#include <algorithm>

#include "framework/src/utils/Strings.h"
#include "game/src/gameplay/Player.h"
#include "game/src/strategies/Parameters.h"
#include "game/src/strategies/activation/ActivationStrategies.h"
#include "game/src/strategies/activation/ConditionStrategies.h"

namespace plumeo {
namespace {

/// An item's button switches the condition named after the item's slot.
std::string getButtonCondition(pugi::xml_node element) {
    return element.parent().attribute("type").as_string("none");
}

/// The names in `reserved` stand as they are written; any other means the item's own button.
std::string readCondition(pugi::xml_node element, std::initializer_list<std::string_view> reserved) {
    // With UP and DOWN reserved, a written `UP` is kept, while `JUMP` under a parent of type
    // `head` becomes `head`.
    const std::string written = readText(element, "condition");
    return std::ranges::count(reserved, written) > 0 ? written : getButtonCondition(element);
}

}  // namespace

std::unique_ptr<SA> SAFactory::get(const std::string& name, pugi::xml_node element) const {
    using std::make_unique;

    // Cleared before the name is examined, so a strategy without a flag, or an unknown name, does
    // not leave the previous item's condition behind.
    Condition = kNoCondition;
    FlightContext& flight = m_player->getFlight();
    if (name == "SAAlwaysActive") return make_unique<SAAlwaysActive>();
    if (name == "SAOnBounce") return make_unique<SAOnBounce>(m_player);
    if (name == "SAOnGround") return make_unique<SAOnGround>(m_player);
    if (name == "SAOnDeath") return make_unique<SAOnDeath>(m_player);
    if (name == "SAOnGravity") return make_unique<SAOnGravity>(m_player, /*rising=*/false);
    if (name == "SAOnCollision") return make_unique<SAOnCollision>(flight, readInt(element, "colliderType"));
    if (name == "SAOnMultipleCollision") {
        // A text such as `3,7` gives one collision test for each number.
        return make_unique<SAOnMultipleCollision>(flight, qv::split(readText(element, "colliderType"), ','));
    }
    if (name == "SARandomStart") {
        return make_unique<SARandomStart>(readInt(element, "constante"), readInt(element, "variable"));
    }
    if (name == "SAOnCondition") {
        Condition = readCondition(element, {"none", "UP", "DOWN"});
        return make_unique<SAOnCondition>(flight, Condition, readBool(element, "dontReset"));
    }
    if (name == "SAOnConditionMultiple") {
        // `UP,DOWN` is matched as one whole text and only then split into two flags. A lone `UP`
        // is not reserved here, so it yields the button's own condition.
        Condition = readCondition(element, {"none", "UP,DOWN"});
        return make_unique<SAOnConditionMultiple>(flight, qv::split(Condition, ','), readBool(element, "dontReset"));
    }
    if (name == "SAStartConditionAndBeAlwaysActive") {
        Condition = readCondition(element, {"none", "UP,DOWN"});
        return make_unique<SAStartConditionAndBeAlwaysActive>(flight, Condition);
    }
    if (name == "SASwap") {
        // The item's own button steps forward and is the flag published in `Condition`; the one
        // that steps backward, named by `precedent`, is not published.
        Condition = getButtonCondition(element);
        return make_unique<SASwap>(flight, readText(element, "precedent"), Condition, readInt(element, "nbStates"),
                                   readInt(element, "currentState"), readInt(element, "cooldown"));
    }
    return nullptr;
}

}  // namespace plumeo
