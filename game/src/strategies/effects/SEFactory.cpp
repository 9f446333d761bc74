/*
 * Builds an effect from its name and XML element. `get` finds the name in a table and calls the
 * maker beside it, which reads the parameters that its effect needs. Some makers do more: those of
 * the collider removers also record on the shop item what it can destroy, and `makeMasqueAlien`
 * needs the item's activation strategy to be in place already. A null result means an unknown
 * name, or an effect that its element or item does not allow.
 */
#include "game/src/strategies/effects/SEFactory.h"

#include "game/src/data/items/ItemShop.h"
#include "game/src/gameplay/RunContext.h"
#include "game/src/gameplay/animation/AnimationManager.h"
#include "game/src/strategies/ItemPlumeo.h"
#include "game/src/strategies/Parameters.h"
#include "game/src/strategies/activation/ConditionStrategies.h"
#include "game/src/strategies/effects/MotionEffects.h"
#include "game/src/strategies/effects/PresentationEffects.h"
#include "game/src/strategies/effects/SEMasqueAlien.h"
#include "game/src/strategies/effects/SEParticle.h"
#include "game/src/strategies/effects/StateEffects.h"

namespace plumeo {
namespace {

using Effect = std::unique_ptr<SE>;
using Element = pugi::xml_node;
using std::make_unique;

// For effects built without parameters; the unnamed arguments are there to fit the signature that
// the table holds.
template <class T>
Effect makePlain(const Wardrobe&, ItemPlumeo*, Element) {
    return make_unique<T>();
}

// For effects whose constructor takes two floats, the horizontal one first.
template <class T>
Effect makeFromXY(const Wardrobe&, ItemPlumeo*, Element element) {
    return make_unique<T>(readFloat(element, "x"), readFloat(element, "y"));
}

Effect makeAnimation(const Wardrobe&, ItemPlumeo* item, Element element) {
    // The id sits two levels above the effect's element. It also names the animation, so without
    // it there is nothing to look up and no effect is made.
    const pugi::xml_attribute itemName = element.parent().parent().attribute("id");
    if (!itemName) return nullptr;
    Animation* animation = AnimationManager::getInstance()->getAnimation(itemName.value());
    return make_unique<SEAnimation>(item, animation, readBool(element, "stopOnPause"));
}

Effect makeBoostConstantX(const Wardrobe&, ItemPlumeo*, Element element) {
    return make_unique<SEBoostConstantX>(readFloat(element, "x"));
}

Effect makeBoostDecreaseX(const Wardrobe&, ItemPlumeo*, Element element) {
    return make_unique<SEBoostDecreaseX>(readFloat(element, "boost"));
}

Effect makeBoostIncreaseX(const Wardrobe&, ItemPlumeo*, Element element) {
    // The casts drop the fraction before the constructor scales the values: a boost of 1.8 becomes
    // 1 and gives a factor of 2, and a max of 90.5 becomes 90 and gives a cap of 450.
    return make_unique<SEBoostIncreaseX>(static_cast<int>(readFloat(element, "boost")),
                                         static_cast<int>(readFloat(element, "max")));
}

Effect makeBounce(const Wardrobe&, ItemPlumeo*, Element element) {
    // A single `coefficient` serves both axes and wins over the separate pair, which is read only
    // when it is absent.
    if (findParameter(element, "coefficient")) return make_unique<SEBounce>(readFloat(element, "coefficient"));
    return make_unique<SEBounce>(readFloat(element, "coefficientX"), readFloat(element, "coefficientY"));
}

Effect makeColliderRemover(const Wardrobe& wardrobe, ItemPlumeo* item, Element) {
    // The shop item is marked while the effect is being built, not when it is applied. If the
    // wardrobe finds no item for this id, the marking is skipped and the effect is still made.
    if (ItemShop* shopItem = wardrobe.getItem(item->getId())) shopItem->addAllColliderDestroyable();
    return make_unique<SEColliderRemover>();
}

Effect makeColliderRemoverSpecific(const Wardrobe& wardrobe, ItemPlumeo* item, Element element) {
    // One value goes to both the shop item and the effect, so what the item declares matches what
    // its effect is given.
    const int type = readInt(element, "colliderType", COLLIDER_NONE);
    if (ItemShop* shopItem = wardrobe.getItem(item->getId())) shopItem->addColliderDestroyable(type);
    return make_unique<SEColliderRemoverSpecific>(type);
}

Effect makeMasqueAlien(const Wardrobe&, ItemPlumeo* item, Element) {
    // The effect takes its selector from the item's activation strategy, so that must be built
    // before the effects. The cast gives null when the strategy is missing or of another kind, and
    // then no effect is made.
    const auto* selector = dynamic_cast<const SASwap*>(item->getSA());
    // The ring of states must be exactly as long as the set of faces: one state more would leave a
    // state without a face.
    if (!selector || selector->getStateCount() != SEMasqueAlien::kFaceCount) return nullptr;
    return make_unique<SEMasqueAlien>(item, selector);
}

Effect makeParticle(const Wardrobe&, ItemPlumeo* item, Element element) {
    const engine::Point p1 = {readFloat(element, "x1"), readFloat(element, "y1")};
    const engine::Point p2 = {readFloat(element, "x2"), readFloat(element, "y2")};
    return make_unique<SEParticle>(readInt(element, "type", SEParticle::kFire), p1, p2, readFloat(element, "life"),
                                   item, readBool(element, "keepAfterPause"));
}

Effect makeSoundPlayer(const Wardrobe&, ItemPlumeo*, Element element) {
    return make_unique<SESoundPlayer>(readText(element, "son"), readBool(element, "autoloop"));
}

Effect makeStateModifier(const Wardrobe&, ItemPlumeo*, Element element) {
    const std::string name = readText(element, "state", "idle");
    if (name == "flying") return make_unique<SEStateModifier>(PLAYER_FLYING);
    if (name == "sliding") return make_unique<SEStateModifier>(PLAYER_SLIDING);
    // The match is on this exact spelling; `dying` would fall through to idle, as does any other
    // name not listed.
    if (name == "diying") return make_unique<SEStateModifier>(PLAYER_DYING);
    return make_unique<SEStateModifier>(PLAYER_IDLE);
}

Effect makeVisibilityModifier(const Wardrobe&, ItemPlumeo*, Element element) {
    return make_unique<SEVisibilityModifier>(readBool(element, "visibility"));
}

// Pairs a name, as the XML writes it, with the function that builds that effect. A plain function
// pointer is enough because makers keep no state and get the wardrobe as an argument.
struct Maker {
    const char* name;
    Effect (*make)(const Wardrobe&, ItemPlumeo*, Element);
};

// An effect can be named in the XML only if it has a row here. The names are distinct, so the
// order of the rows does not affect the result.
constexpr Maker kMakers[] = {
    {"SEAnimation", makeAnimation},
    {"SEBalloonsGravity", makePlain<SEBalloonsGravity>},
    {"SEBoostAdder", makeFromXY<SEBoostAdder>},
    {"SEBoostConstantX", makeBoostConstantX},
    {"SEBoostDecreaseX", makeBoostDecreaseX},
    {"SEBoostIncreaseX", makeBoostIncreaseX},
    {"SEBoostMultiplier", makeFromXY<SEBoostMultiplier>},
    {"SEBounce", makeBounce},
    {"SEChangeGravity", makePlain<SEChangeGravity>},
    {"SEColliderRemover", makeColliderRemover},
    {"SEColliderRemoverSpecific", makeColliderRemoverSpecific},
    {"SEDeltaplane", makePlain<SEDeltaplane>},
    {"SEElastique", makePlain<SEElastique>},
    {"SEGameOver", makePlain<SEGameOver>},
    {"SEMasqueAlien", makeMasqueAlien},
    {"SEMultipleRandomSoundPlayer", makePlain<SEMultipleRandomSoundPlayer>},
    {"SENaked", makePlain<SENaked>},
    {"SEParticle", makeParticle},
    {"SEPlaner", makePlain<SEPlaner>},
    {"SEPolarBoost", makePlain<SEPolarBoost>},
    {"SESoundPlayer", makeSoundPlayer},
    {"SEStateModifier", makeStateModifier},
    {"SEVisibilityModifier", makeVisibilityModifier},
};

}  // namespace

std::unique_ptr<SE> SEFactory::get(ItemPlumeo* item, const std::string& name, pugi::xml_node element) const {
    for (const Maker& maker : kMakers) {
        // The maker's result is returned even when null, so a caller cannot tell a refused effect
        // from an unknown name.
        if (name == maker.name) return maker.make(m_wardrobe, item, element);
    }
    return nullptr;
}

}  // namespace plumeo
