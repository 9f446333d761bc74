/*
 * Builds layers of atlas pictures: single still ones, rows of rocking stars and a tilted reward
 * panel. The still pictures share one `create`, and their constructors differ only in the atlas,
 * frame, place and anchor they hand to the base. Places are fractions of the view, turned into
 * positions when the layer is created.
 */
#include "game/src/components/sprites/Sprites.h"

#include "engine/src/actions/Actions.h"
#include "game/src/components/Pieces.h"
#include "game/src/managers/GameManager.h"
#include "game/src/managers/LevelManager.h"
#include "game/src/utils/Dictionaries.h"

namespace plumeo {
namespace {

constexpr const char* kMenu = DictionaryMenu::NAME_PLIST;
// Used with an anchor at the middle of the bottom edge, so the picture stands on the line two
// thirds up the view.
constexpr engine::Point kAboveResult = {0.5f, 2.f / 3};

/// The right-hand star of a row; the left-hand one mirrors it.
struct StarRow {
    float fromCenter;  ///< fraction of the view's width
    float y;           ///< fraction of the view's height
    float scale;
    float tilt;  ///< degrees
};
constexpr StarRow kStarRows[] = {{0.225f, 0.65f, 0.8f, 10}, {0.25f, 0.5f, 0.9f, -10}, {0.235f, 0.35f, 1, 10}};
constexpr float kRockDegrees = 25;
constexpr float kRockSeconds = 0.8f;

engine::Sprite* makeRockingStar(float tilt) {
    auto* star = engine::Sprite::fromFrame("menu/pop_up_star.png");
    star->setRotation(tilt);
    // The swing takes the tilt's sign, so that paired stars mirror each other: a tilt of 10 rocks
    // to 35 and then -15, a tilt of -10 to -35 and then 15.
    const float swing = std::copysign(kRockDegrees, tilt);
    // The first leg, from the resting tilt, turns 25 degrees and the later ones 50, all in the
    // same time.
    star->runAction(engine::repeatForever(engine::sequence(
        {engine::rotateTo(kRockSeconds, tilt + swing), engine::rotateTo(kRockSeconds, tilt - swing)})));
    return star;
}

}  // namespace

// Only the pointer to the picture's name is kept, so the text must outlive the component, as a
// string literal does.
SpriteComponent::SpriteComponent(const char* atlas, const char* picture, engine::Point place, engine::Point anchor)
    : AtlasComponent({atlas}), m_picture(picture), m_place(place), m_anchor(anchor) {}

engine::Layer* SpriteComponent::create() {
    auto* sprite = placed(engine::Sprite::fromFrame(m_picture), inView(m_place.x, m_place.y), m_anchor);
    return layerOf({scaled(sprite, getHeightFit())});
}

// The picture's upper left corner is pinned to that of the view.
SpriteNewRecord::SpriteNewRecord() : SpriteComponent(kMenu, "menu/new_record.png", {0, 1}, {0, 1}) {}

SpritePlumeoWithCup::SpritePlumeoWithCup()
    : SpriteComponent(kMenu, "menu/pop_up_plumeo_cups.png", kAboveResult, {0.5f, 0}) {}

SpritePlumeoWithoutCup::SpritePlumeoWithoutCup()
    : SpriteComponent(kMenu, "menu/pop_up_plumeo_no_cups.png", kAboveResult, {0.5f, 0}) {}

SpritePlumeoMission::SpritePlumeoMission()
    : SpriteComponent(DictionaryComponents::NAME_PLIST, "components/plumeo_mission.png", {0.1f, 0.15f}, {0.5f, 0.5f}) {}

SpriteMissionStars::SpriteMissionStars() : AtlasComponent({kMenu}) {}

engine::Layer* SpriteMissionStars::create() {
    auto* layer = engine::make<engine::Layer>();
    for (const StarRow& row : kStarRows) {
        for (const float side : {-1.f, 1.f}) {
            // The first row's stars land at 0.275 and 0.725 of the width.
            const engine::Point position = inView(0.5f + side * row.fromCenter, row.y);
            layer->addChild(scaled(placed(makeRockingStar(side * row.tilt), position), row.scale));
        }
    }
    return layer;
}

SpriteCreditsEarned::SpriteCreditsEarned() : AtlasComponent({kMenu, DictionaryCredits::NAME_PLIST}) {}

engine::Layer* SpriteCreditsEarned::create() {
    auto* panel = engine::Sprite::fromFrame("menu/pop_up_background_credits.png");
    // Places a piece by the panel's own size, at mid-width, so it moves and scales with the panel.
    const auto addTilted = [panel](engine::Node* piece, float y) {
        piece->setRotation(10);
        panel->addChild(placed(piece, panel->getContentSize().at(0.5f, y)));
    };
    addTilted(engine::Sprite::fromFrame(DictionaryCredits::ICON_DIAMOND), 0.75f);
    // Looked up by the level held at this moment, so the new level must be set before `create`
    // runs. A later change does not alter the label.
    const int diamonds = LevelManager::getLevelReward(GameManager::getInstance()->getLevel());
    addTilted(makeLabel("+" + std::to_string(diamonds), 60), 0.3f);
    return layerOf({scaled(placed(panel, inView(0.625f, 0.3f)))});
}

}  // namespace plumeo
