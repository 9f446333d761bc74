#include "game/src/components/labels/LabelScoreInGame.h"

#include <algorithm>

#include "engine/src/widgets/BitmapLabel.h"
#include "game/src/components/Pieces.h"
#include "game/src/gameplay/Run.h"
#include "game/src/managers/GameManager.h"
#include "game/src/utils/ColorPalette.h"
#include "game/src/utils/Dictionaries.h"
#include "game/src/utils/ResourcesFinder.h"

namespace plumeo {
namespace {

constexpr engine::Point kLeftEnd = {0, 0.5f};
constexpr engine::Point kRightEnd = {1, 0.5f};

/// Of the font size: as thick as the ring of the digits beside it.
constexpr float kOutlineShare = 0.08f;
/// View points. Smaller, as the design's sizes come out in the smallest views, the ring of a pixel swallows the
/// letters' white.
constexpr float kLeastUnitSize = 14;

/// White ringed in ink, as the digits are, so that it reads over every sky and whatever passes behind.
engine::Label* makeUnit(const char* text, float designSize) {
    engine::Label* unit = makeLabel(text, designSize);
    unit->setFontSize(std::max(unit->getFontSize(), kLeastUnitSize / Scaler::Scale));
    unit->setOutline(ColorPalette::COLOR_INK, unit->getFontSize() * kOutlineShare);
    return scaled(unit);
}

/// A number that ends where its unit begins.
engine::BitmapLabel* makeNumber(const char* font, const engine::Node* unit) {
    return scaled(placed(engine::make<engine::BitmapLabel>("0", font), unit->getPosition(), kRightEnd));
}

}  // namespace

LabelScoreInGame::LabelScoreInGame() : AtlasComponent({DictionaryMenu::NAME_PLIST}) {}

engine::Layer* LabelScoreInGame::create() {
    auto* distanceUnit = placed(makeUnit("m", 80), inView(0.18f, 0.9f), kLeftEnd);
    auto* speedUnit = makeUnit("km/h", 35);
    const engine::Point secondRow = inView(0, 0.9f) - speedUnit->getBoundingBox().size.at(0, 2.2f);
    placed(speedUnit, secondRow + inView(0.12f, 0), kLeftEnd);
    auto* heightUnit = placed(makeUnit("m", 35), secondRow + inView(0.25f, 0), kLeftEnd);
    auto* arrow = placed(scaled(engine::Sprite::fromFrame("menu/up_hud.png")),
                         heightUnit->getPosition() + heightUnit->getBoundingBox().size.at(1.2f, 0));

    m_distance = makeNumber(ResourcesFinder::getFntFilePathNormal(), distanceUnit);
    m_speed = makeNumber(ResourcesFinder::getFntFilePathSmall(), speedUnit);
    m_height = makeNumber(ResourcesFinder::getFntFilePathSmall(), heightUnit);
    m_counters = layerOf({m_distance, m_height, m_speed, distanceUnit, heightUnit, speedUnit, arrow});
    refresh();
    return m_counters;
}

void LabelScoreInGame::refresh() {
    m_counters->setVisible(GameManager::getInstance()->getRun().isLaunched());
}

void LabelScoreInGame::updateScreen(float) {
    const GameManager& game = *GameManager::getInstance();
    m_distance->setText(std::to_string(game.getRun().getFigures().score));
    m_speed->setText(std::to_string(game.getRun().getFigures().speed));
    m_height->setText(std::to_string(game.getRun().getFigures().height));
}

}  // namespace plumeo
