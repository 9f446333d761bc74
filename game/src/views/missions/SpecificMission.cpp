/*
 * Lays out one mission of the end panel and starts its animation once the mission is done. The
 * constructor makes the text boxes and the skip group; prepare fills the card for a new mission,
 * or only updates the state of the one already shown. The star sprites are queued in m_stars,
 * where getStar looks them up and removeStars drops them from the front. Both prepare and a paid
 * skip hand the row to m_container to be animated.
 */
#include "game/src/views/missions/SpecificMission.h"

#include "engine/src/core/Log.h"
#include "game/src/components/Pieces.h"
#include "game/src/utils/Dictionaries.h"
#include "game/src/utils/Translation.h"
#include "game/src/views/missions/MissionPieces.h"
#include "game/src/views/missions/SpecificMissions.h"

namespace plumeo {
namespace {

// Columns, as fractions of the card's width.
constexpr float kIconColumn = 0.08f;
constexpr float kStateColumn = 0.91f;

}  // namespace

SpecificMission::SpecificMission()
    : MissionRow({0.5f * engine::viewSize().width, 0.15f * engine::viewSize().height},
                 DictionaryComponents::MISSION_BUTTON_DIAMOND) {
    m_card->setPosition(inView(0.5f, 0));

    const engine::Size card = m_card->getContentSize();
    m_descriptionBox = makeTextBox(inCard(0.25f, 0.1f), {0.5f * card.width, 0.8f * card.height}, 40);
    m_descriptionBox->alignmentHorizontalLeft();

    const engine::Size button = m_skipButton->getBoundingBox().size;
    TextBox* caption = makeTextBox(button.at(-0.4f, 0), {button.width, 0.3f * button.height}, 36);
    caption->alignmentHorizontalLeft();
    caption->alignmentVerticalUp();
    caption->setText(translate("HUD_MISSIONS_SKIP"));
    caption->colorize(engine::kWhite);

    // Around the group's origin, a button 100 high has the price from -50 to -10 and the caption
    // from 0 to 30.
    m_priceBox = makeTextBox(button.at(-0.4f, -0.5f), {button.width, 0.4f * button.height}, 75);
    m_priceBox->alignmentHorizontalLeft();
    m_priceBox->alignmentVerticalDown();

    // Brings the button to the group's origin, around which the caption and the price are placed.
    m_skipMenu->setPosition({0, 0});
    m_skipGroup->setContentSize(button);
    m_skipGroup->setPosition(inCard(kStateColumn, 0.5f));
    m_skipGroup->addChild(caption);
    m_skipGroup->addChild(m_priceBox);
}

SpecificMission::~SpecificMission() {
    engine::logDebug("SpecificMission::~SpecificMission > Destruction begin !");
    // Runs while this object's members still exist, since they are destroyed only after the
    // destructor's body.
    m_card->removeAllChildren();
    engine::logDebug("SpecificMission::~SpecificMission > Destruction finish !");
}

// The mission must not be null, as it is dereferenced whichever branch is taken.
void SpecificMission::prepare(Mission* mission) {
    // The same mission is not laid out again, so stars already taken from the queue do not come
    // back.
    if (mission != getMission()) {
        setMission(mission);
        addDesciption();
        addCurrentSprite();
        addSprite();
        addStars();
    } else if (mission->isSuccessful()) {
        addCurrentSprite();
    }
    if (mission->isSuccessful()) launchAnimation();
}

void SpecificMission::addDesciption() {
    m_descriptionBox->setText(getMission()->getDescriptionEnd());
    m_descriptionBox->colorize(kDescriptionColor);
    m_card->addChild(m_descriptionBox);
}

void SpecificMission::addCurrentSprite() {
    showState(engine::kWhite, inCard(kStateColumn, 0.5f));
}

void SpecificMission::addSprite() {
    addIcon(inCard(kIconColumn, 0.6f));
}

void SpecificMission::addStars() {
    engine::Layer* line = makeStarLine(getMission()->getStars()->getRealReward(), kStarFactor,
                                       [](int) { return DictionaryComponents::MISSION_STAR_ORANGE; });
    // Stars 10 high have their centres 7 above the card's lower edge: the layer's middle is at 12,
    // and the stars are centred on its lower edge.
    m_card->addChild(placed(line, {inCard(kIconColumn, 0).x, 1.2f * line->getContentSize().height}));
    // The old pointers belong to the previous mission's line, which setMission has taken off the
    // card.
    m_stars.clear();
    // The cast holds because makeStarLine adds nothing but sprites to the line.
    for (engine::Node* star : line->getChildren()) m_stars.push_back(static_cast<engine::Sprite*>(star));
}

void SpecificMission::launchAnimation() {
    if (m_container) m_container->animate(this);
}

// The index counts from the front of what is left: after removeStars(2), getStar(0) gives the star
// that was third.
engine::Sprite* SpecificMission::getStar(int index) const {
    return index >= 0 && index < getStarCount() ? m_stars[index] : nullptr;
}

void SpecificMission::removeStars(int count) {
    // A count above what is left empties the queue and stops, and zero or less does nothing. The
    // sprites stay on the card; only the queue forgets them.
    for (; count > 0 && !m_stars.empty(); --count) m_stars.pop_front();
}

void SpecificMission::onSkipped() {
    // Reached from finishSkipMission once the mission is paid for. The state is redrawn before the
    // animation starts, as in prepare.
    addCurrentSprite();
    launchAnimation();
}

}  // namespace plumeo
