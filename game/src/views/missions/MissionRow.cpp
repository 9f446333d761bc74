/*
 * Keeps one mission on a card and runs its skip button. A press dips the skip group, the end of
 * the dip tries to buy the mission, and a purchase ends in the subclass's onSkipped. To fill the
 * card, setMission comes first because it empties it; the subclass then adds its pieces and lets
 * showState choose between the check mark and the skip group. The group is held by a Ref, so it
 * survives being taken off the card.
 */
#include "game/src/views/missions/MissionRow.h"

#include <algorithm>

#include "engine/src/actions/Actions.h"
#include "game/src/components/Pieces.h"
#include "game/src/data/missions/MissionType.h"
#include "game/src/gameplay/World.h"
#include "game/src/managers/GameManager.h"
#include "game/src/screens/ScreenManager.h"
#include "game/src/screens/Screens.h"
#include "game/src/utils/Dictionaries.h"
#include "game/src/utils/ResourcesFinder.h"

namespace plumeo {
namespace {

constexpr engine::Color kDoneColor = {245, 230, 50};
constexpr float kDippedScale = 0.8f;
constexpr float kDipSeconds = 0.1f;
constexpr float kRiseSeconds = 0.2f;

std::string getIconFrame(const std::string& type) {
    // Worlds without a launch mission are passed over before the comparison. Launch missions share
    // one icon, while any other type names its own frame: a type "X" gives "missions/X.png".
    const bool isWorld = std::ranges::any_of(
        worlds(), [&](const WorldRow& world) { return world.launchMission && type == world.launchMission; });
    return "missions/" + (isWorld ? "MISSION_GAMES_WORLD" : type) + ".png";
}

}  // namespace

// The menu is built from the button, so m_skipButton must stay declared before m_skipMenu.
MissionRow::MissionRow(engine::Size cardSize, const char* skipButtonFrame)
    : m_card(engine::make<engine::ColorLayer>(engine::ColorA{255, 255, 255, 255}, cardSize)),
      m_skipGroup(engine::make<engine::Layer>()),
      m_skipButton(scaled(engine::MenuItem::fromFrame(skipButtonFrame))),
      m_skipMenu(engine::make<engine::Menu>(m_skipButton)) {
    m_skipButton->setAction([this](engine::Node* sender) { skipMission(sender); }, "skipMission");
    m_skipGroup->addChild(m_skipMenu);
    m_card->setAnchorPoint({0.5f, 0.5f});
    m_card->setIgnoresAnchorForPosition(false);
    addChild(m_card);
}

void MissionRow::skipMission(engine::Node* /*sender*/) {
    // The running dip is the lock: further presses during its 0.3 seconds (0.1 down, 0.2 up) are
    // dropped, so one dip leads to one attempt to buy.
    if (m_skipGroup->getNumberOfRunningActions() > 0) return;
    m_skipGroup->runAction(
        engine::sequence({engine::scaleTo(kDipSeconds, kDippedScale), engine::scaleTo(kRiseSeconds, 1),
                          engine::call([this] { finishSkipMission(); })}));
}

void MissionRow::finishSkipMission() {
    GameManager* game = GameManager::getInstance();
    // Checked when the dip ends, not at the press, as the mission may have been replaced or
    // completed in between.
    if (!game->isCurrentMission(m_mission) || m_mission->isSuccessful()) return;
    if (game->buyMission(m_mission)) {
        onSkipped();
    } else {
        ScreenManager::getInstance()->switchScreen<ScreenGetDiamonds>(true);
    }
}

TextBox* MissionRow::makeTextBox(engine::Point position, engine::Size size, float designSize) {
    return engine::make<TextBox>(position, size.width, size.height, ResourcesFinder::getTtfFilePath(),
                                 Scaler::getScaleForText(designSize) * Scaler::Scale);
}

void MissionRow::setMission(Mission* mission) {
    m_mission = mission;
    // This also stops a dip under way, so that a press never buys another mission than the one it was meant for.
    m_card->removeAllChildren();
    // A dip cut short leaves the group at some scale between 0.8 and 1.
    m_skipGroup->setScale(1);
    m_card->setColor(engine::kWhite);
    // A null mission leaves the price as it was. For any other, the subclass must already have
    // made m_priceBox.
    if (!mission) return;
    m_priceBox->setText(std::to_string(mission->getPrice()));
    m_priceBox->colorize(engine::kWhite);
}

engine::Point MissionRow::inCard(float fractionX, float fractionY) const {
    return m_card->getContentSize().at(fractionX, fractionY);
}

void MissionRow::addIcon(engine::Point position) {
    m_card->addChild(placed(scaled(engine::Sprite::fromFrame(getIconFrame(m_mission->getType()))), position));
}

void MissionRow::showState(engine::Color openColor, engine::Point checkPosition) {
    // The group may still be on the card from an earlier call. A done mission leaves it off, and
    // an open one adds it back below.
    m_skipGroup->removeFromParent();
    if (m_mission->isSuccessful()) {
        m_card->setColor(kDoneColor);
        m_card->addChild(placed(scaled(engine::Sprite::fromFrame(DictionaryComponents::MISSION_CHECK)), checkPosition));
    } else {
        m_card->setColor(openColor);
        m_card->addChild(m_skipGroup);
    }
}

}  // namespace plumeo
