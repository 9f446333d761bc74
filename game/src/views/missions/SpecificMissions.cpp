/*
 * Builds the end-of-mission panel and plays it as a small state machine. Rows with a done mission
 * wait in a queue, and the frame update starts a step whenever none is under way. playAnimation
 * chooses the step for the front row, and the end of its motion leads to EndOfAnimation, which
 * either lets the next step start or leaves for the next-level screen. Stars and missions are
 * settled with the game as their motion starts, so the game's state runs ahead of the picture.
 */
#include "game/src/views/missions/SpecificMissions.h"

#include <algorithm>

#include "engine/src/actions/Actions.h"
#include "game/src/components/Pieces.h"
#include "game/src/managers/GameManager.h"
#include "game/src/screens/ScreenManager.h"
#include "game/src/screens/Screens.h"
#include "game/src/utils/ColorPalette.h"
#include "game/src/utils/Dictionaries.h"
#include "game/src/views/missions/SpecificMission.h"

namespace plumeo {
namespace {

constexpr float kFlightSeconds = 0.5f;
constexpr float kSlideSeconds = 1;

GameManager& game() {
    return *GameManager::getInstance();
}

}  // namespace

SpecificMissions::SpecificMissions()
    : AtlasComponent({DictionaryComponents::NAME_PLIST, DictionaryMissions::NAME_PLIST}) {}

engine::Layer* SpecificMissions::create() {
    m_panel = engine::make<engine::Layer>();
    build();
    return m_panel;
}

// The step has to be read first: forgetContent sets it back to None, and a hand-over would then
// look like leaving for good.
void SpecificMissions::unloadCache() {
    const bool isLeftForGood = m_step != Step::HandingOver;
    // First, since settling a mission may ask for a refresh.
    m_panel = nullptr;
    forgetContent();
    AtlasComponent::unloadCache();
    if (isLeftForGood) game().finishValidMissions();
}

void SpecificMissions::refresh() {
    if (m_panel && areOutdated(m_missions)) build();
}

void SpecificMissions::updateScreen(float /*dt*/) {
    if (m_step == Step::None && !m_queue.empty()) playAnimation();
}

// The label, bar and row pointers do not own their nodes, so both callers run this before the
// nodes are removed.
void SpecificMissions::forgetContent() {
    m_levelNumber = nullptr;
    m_experienceBar = nullptr;
    m_rows.clear();
    m_missions.clear();
    m_queue.clear();
    m_pendingMission = nullptr;
    m_step = Step::None;
}

void SpecificMissions::build() {
    forgetContent();
    m_panel->removeAllChildren();

    auto* badge = placed(engine::Sprite::fromFrame(DictionaryComponents::MISSION_BADGE), inView(0.5f, 0.86f));
    const engine::Size badgeSize = badge->getContentSize();
    m_levelNumber = makeLabel("", 150, ColorPalette::COLOR_ORANGE);
    badge->addChild(placed(makeLabel("LEVEL", 60, ColorPalette::COLOR_ORANGE), badgeSize.at(0.5f, 0.75f)));
    badge->addChild(placed(m_levelNumber, badgeSize.center()));
    m_panel->addChild(scaled(badge, getHeightFit()));
    prepareLevel();
    prepareStars();

    // The cards stand at 0.25, 0.43 and 0.61 of the view's height. All the rows must exist before
    // prepareMissions, which fills them by index.
    for (int i = 0; i < NUMBER_OF_MISSIONS; ++i) {
        SpecificMission* row = SpecificMission::create();
        row->setBackgroundPositionY(inView(0, 0.25f + 0.18f * i).y);
        row->setContainer(this);
        m_rows.push_back(row);
        m_panel->addChild(row);
    }
    prepareMissions();
}

void SpecificMissions::prepareLevel() {
    m_levelNumber->setText(formatLevel());
}

// Replaces the whole bar. With 5 points needed and 2 earned, stars 0 and 1 are orange and stars 2
// to 4 grey.
void SpecificMissions::prepareStars() {
    m_panel->removeChild(m_experienceBar);
    m_experienceBar = makeStarLine(game().getExperienceNeeded(), 1, [earned = game().getExperienceEarned()](int i) {
        return i < earned ? DictionaryComponents::MISSION_STAR_ORANGE : DictionaryComponents::MISSION_STAR_GREY;
    });
    m_panel->addChild(placed(m_experienceBar, inView(0.5f, 0.75f), {0.5f, 0}));
}

// Mission i goes to row i, and the shorter list sets the limit: with two missions, the third row
// is not prepared.
void SpecificMissions::prepareMissions() {
    m_missions = game().getCurrentMissions();
    for (std::size_t i = 0; i < std::min(m_missions.size(), m_rows.size()); ++i) {
        m_rows[i]->setPosition({0, 0});
        m_rows[i]->prepare(m_missions[i]);
    }
}

void SpecificMissions::playAnimation() {
    // A mission that has been replaced pays nothing, even if no refresh has told the panel.
    refresh();
    if (m_queue.empty()) return;

    m_step = Step::Running;
    SpecificMission* row = m_queue.front();
    // The pending mission is tested first, because a row that waits for it has no stars left and
    // would slide out again. A row with two stars and a next mission thus takes four steps: two
    // flights, out, in.
    if (m_pendingMission) {
        slideRowIn(row);
    } else if (row->getStarCount() > 0) {
        flyStar(row);
    } else {
        slideRowOut(row);
    }
}

void SpecificMissions::EndOfAnimation() {
    if (m_step != Step::FillingLevel) {
        m_step = Step::None;
        return;
    }
    // Set before the switch, since unloadCache reads it to tell a hand-over from a real exit.
    m_step = Step::HandingOver;
    ScreenManager::getInstance()->switchScreen<ScreenNextLevel>(true);
}

void SpecificMissions::flyStar(SpecificMission* row) {
    engine::Sprite* reward = row->getStar(0);
    reward->setVisible(false);
    // The flying star is a child of the panel, so the start point is carried up through two
    // parents. Another node in between would need another call.
    engine::Point start = reward->getPosition();
    addParentPosition(reward->getParent(), start);
    addParentPosition(reward->getParent()->getParent(), start);

    auto* star = engine::Sprite::fromFrame(DictionaryComponents::MISSION_STAR_ORANGE);
    m_panel->addChild(placed(scaled(star, SpecificMission::kStarFactor), start));
    runStep(star, engine::together({engine::scaleTo(kFlightSeconds, Scaler::Scale),
                                    engine::moveTo(kFlightSeconds, findStarTarget())}));

    // The target was found before this payment, while the earned experience still pointed at the
    // next free place. The level is compared around the payment to learn whether this star filled
    // it; EndOfAnimation acts on that once the star has landed.
    const int level = game().getLevel();
    game().payMissionStar(row->getMission());
    row->removeStars(1);
    if (game().getLevel() != level) m_step = Step::FillingLevel;
}

void SpecificMissions::slideRowOut(SpecificMission* row) {
    runStep(row, engine::moveTo(kSlideSeconds, inView(-1, 0)));
    m_pendingMission = game().validateMission(row->getMission());
    // Taken again after validation, so that the panel's own change does not look like an outside
    // one and make refresh rebuild everything. The row stays at the front of the queue if a
    // mission is to follow.
    m_missions = game().getCurrentMissions();
    if (!m_pendingMission) m_queue.pop_front();
}

void SpecificMissions::slideRowIn(SpecificMission* row) {
    // The row leaves the queue here, but prepare can queue it again behind the others if its new
    // mission is already done.
    m_queue.pop_front();
    row->prepare(m_pendingMission);
    m_pendingMission = nullptr;
    row->setPositionX(inView(2, 0).x);
    runStep(row, engine::moveTo(kSlideSeconds, {0, row->getPositionY()}));
}

engine::Point SpecificMissions::findStarTarget() const {
    // A loaded save may hold more experience than its level needs; the star then goes to the end of the bar.
    const engine::Node* place = m_experienceBar->getChildByTag(game().getExperienceEarned());
    engine::Point target = place ? place->getPosition() : m_experienceBar->getContentSize().at(1, 0);
    addParentPosition(m_experienceBar, target);
    return target;
}

void SpecificMissions::runStep(engine::Node* node, engine::Action* motion) {
    node->runAction(engine::sequence({motion, engine::call([this] { EndOfAnimation(); })}));
}

// For a node at (100, 50) of size 40 x 20 anchored at its middle, the point (10, 5) becomes (90,
// 45).
void SpecificMissions::addParentPosition(const engine::Node* node, engine::Point& point) {
    if (!node) return;
    const engine::Point anchor = node->getAnchorPoint();
    point = point + node->getPosition() - node->getContentSize().at(anchor.x, anchor.y);
}

}  // namespace plumeo
