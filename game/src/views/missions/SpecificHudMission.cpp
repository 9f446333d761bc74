/*
 * Lays out one row of the drawer. The constructor makes the lasting pieces, the description and
 * the skip group, and prepare puts them back on the card with a new icon and new stars. Within
 * prepare, setMission must run first: it clears the card and stores the mission that the other
 * steps read.
 */
#include "game/src/views/missions/SpecificHudMission.h"

#include "game/src/components/Pieces.h"
#include "game/src/screens/ScreenManager.h"
#include "game/src/utils/ColorPalette.h"
#include "game/src/utils/Dictionaries.h"
#include "game/src/utils/Translation.h"
#include "game/src/views/missions/MissionPieces.h"

namespace plumeo {
namespace {

constexpr float kIconColumn = 0.15f;  // of the card's width
constexpr float kStarFactor = 0.75f;
constexpr float kButtonTextSize = 52;  // design pixels

}  // namespace

SpecificHudMission::SpecificHudMission(engine::Size size)
    : MissionRow(size, DictionaryMenu::MISSION_HUD_DIAMONDS),
      m_description(makeLabel("", 40 * Scaler::Scale, kDescriptionColor)) {
    setContentSize(size);
    // The card's centre lies on the middle of the row's lower edge, so half of the card hangs
    // below the row's own box. The drawer allows for this when it places the rows.
    m_card->setPosition(size.at(0.5f, 0));

    m_description->setDimensions({0.65f * size.width, 0.8f * size.height});
    m_description->setAlignment(engine::TextAlignment::Left);
    placed(m_description.get(), inCard(0.3f, 0.9f), {0, 1});

    // The menu stays where it was created, so the price and the caption are placed around its
    // centre.
    const engine::Point center = m_skipMenu->getPosition();
    const engine::Size button = m_skipButton->getBoundingBox().size;
    // With a button 100 wide, the box runs from 40 left of the centre to 30 right of it.
    m_priceBox = makeTextBox(center - button.at(0.4f, 0.5f), {0.7f * button.width, button.height}, kButtonTextSize);
    m_priceBox->alignmentHorizontalRight();

    m_skipGroup->addChild(m_priceBox);
    m_skipGroup->addChild(scaled(placed(makeLabel(translate("HUD_MISSIONS_SKIP"), kButtonTextSize), center)));
    m_skipGroup->setIgnoresAnchorForPosition(false);
    placed(m_skipGroup.get(), {0.5f * size.width, 0.75f * button.height});
}

SpecificHudMission* SpecificHudMission::create(float width, float height) {
    return engine::make<SpecificHudMission>(engine::Size{width, height});
}

void SpecificHudMission::prepare(Mission* mission) {
    setMission(mission);
    if (!mission) return;
    prepareDescription();
    prepareSprite();
    prepareStars();
    prepareButton();
}

void SpecificHudMission::prepareDescription() {
    m_description->setText(getMission()->getDescriptionHUD());
    // The Ref keeps the label alive when setMission clears the card, so the same label can be
    // added again.
    m_card->addChild(m_description);
}

void SpecificHudMission::prepareSprite() {
    addIcon(inCard(kIconColumn, 0.75f));
}

void SpecificHudMission::prepareStars() {
    const int count = static_cast<int>(getMission()->getStars()->getReward());
    const engine::Size star = measureFrame(DictionaryMenu::MISSION_STAR_ORANGE, kStarFactor);
    engine::Layer* line = makeStarLine(count, kStarFactor, [](int) { return DictionaryMenu::MISSION_STAR_ORANGE; });
    // Three stars 10 wide come from makeStarLine as a layer 20 wide; here it becomes 30, while the
    // stars still start at its left edge.
    line->setContentSize({count * star.width, star.height});
    // The stars are centred on the layer's lower edge, so lifting the layer by half a star brings
    // them to half the card's height.
    m_card->addChild(placed(line, inCard(kIconColumn, 0.5f) + star.at(0, 0.5f)));
}

void SpecificHudMission::prepareButton() {
    const float checkHeight = measureFrame(DictionaryComponents::MISSION_CHECK).height;
    // A check mark 100 high has its centre 80 above the card's lower edge, and so its foot at 30.
    showState(ColorPalette::COLOR_LIGHT_GREY, {inCard(0.5f, 0).x, 0.8f * checkHeight});
}

void SpecificHudMission::onSkipped() {
    // The mission is the same, so only the card's state is redrawn; the description, icon and
    // stars stay.
    prepareButton();
    // The balance of diamonds is on show beside the drawer.
    ScreenManager::getInstance()->refresh();
}

}  // namespace plumeo
