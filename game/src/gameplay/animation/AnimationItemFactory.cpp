/*
 * Builds the equipment animations out of numbered atlas pictures and registers them by name.
 * `framesOf` turns an item's name into a list of picture names, `createAnimation` looks those
 * pictures up and wraps them in an `Animation`, and `registerAllAnimations` hands the results to
 * the manager. The lookup happens while an animation is being built, so loading the atlas
 * afterwards does not help.
 */
#include "game/src/gameplay/animation/AnimationItemFactory.h"

#include "game/src/gameplay/animation/AnimationManager.h"

namespace plumeo {
namespace {

/// The item's own picture, and then those numbered from 2 to `count`.
FrameNames framesOf(const std::string& item, int count) {
    const std::string stem = "items/item_" + item;
    // `count` includes the unnumbered picture: "kart" with 4 gives item_kart.png, item_kart_2.png,
    // item_kart_3.png and item_kart_4.png.
    return numbered(stem, 2, count, {stem + ".png"});
}

}  // namespace

void AnimationItemFactory::registerAllAnimations() {
    // All the animations are built before the first is registered. A second call builds new ones
    // that replace the old entries, so loop counts set on the old ones do not carry over.
    const std::pair<const char*, Animation*> animations[] = {
        {"ailes_actives", createAilesActivesAnimation()},
        {"ailes_de_fee", createAilesFeeAnimation()},
        {"ailes_mecaniques", createAilesMecaniquesAnimation()},
        {"ballons", createBallonsAnimation()},
        {"cape", createCapeAnimation()},
        {"casque_helice", createCasqueHeliceAnimation()},
        {"casque_helicoptere", createCasqueHelicoptereAnimation()},
        {"kart", createKartAnimation()},
        {"moto_1900", createMoto1900Animation()},
        {"ressort", createRessortAnimation()},
        {"zeppelin", createZeppelinAnimation()},
    };
    for (const auto& [name, animation] : animations)
        AnimationManager::getInstance()->registerAnimation(name, animation);
}

Animation* AnimationItemFactory::createAilesActivesAnimation() {
    return createAnimation(framesOf("ailes_actives", 2), Ending::RestorePicture);
}

Animation* AnimationItemFactory::createAilesFeeAnimation() {
    return createAnimation(framesOf("ailes_de_fee", 9), Ending::RestorePicture);
}

Animation* AnimationItemFactory::createAilesMecaniquesAnimation() {
    return createAnimation(framesOf("ailes_mecaniques", 5), Ending::RestorePicture);
}

Animation* AnimationItemFactory::createBallonsAnimation() {
    // The list leaves out item_ballons.png, so the animation goes straight to the second picture
    // and keeps it.
    return createAnimation({"items/item_ballons_2.png"}, Ending::StayOnLastFrame);
}

Animation* AnimationItemFactory::createCapeAnimation() {
    return createAnimation(framesOf("cape", 2), Ending::StayOnLastFrame);
}

Animation* AnimationItemFactory::createCasqueHeliceAnimation() {
    return createAnimation(framesOf("casque_helice", 11), Ending::RestorePicture);
}

Animation* AnimationItemFactory::createCasqueHelicoptereAnimation() {
    constexpr float kRotorDelay = 0.05f;
    // The 11 frames at 0.05 s take 0.55 s a loop, against 0.825 s for the 11 frames of
    // `casque_helice` at the usual delay.
    return createAnimation(framesOf("casque_helicoptere", 11), Ending::RestorePicture, kRotorDelay);
}

Animation* AnimationItemFactory::createKartAnimation() {
    return createAnimation(framesOf("kart", 4), Ending::StayOnLastFrame);
}

Animation* AnimationItemFactory::createMoto1900Animation() {
    return createAnimation(framesOf("moto_1900", 3), Ending::RestorePicture);
}

Animation* AnimationItemFactory::createRessortAnimation() {
    return createAnimation(framesOf("ressort", 9), Ending::RestorePicture);
}

Animation* AnimationItemFactory::createZeppelinAnimation() {
    return createAnimation(framesOf("zeppelin", 10), Ending::StayOnLastFrame);
}

}  // namespace plumeo
