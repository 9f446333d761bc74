/*
 * Builds the drawer and slides the whole layer between m_closedY and one background height below
 * it. The constructor's order matters: the tab's width sizes the background, and the background
 * sizes the rows. The owner then has to give the header's height and the closed position, and call
 * prepare to fill the rows. The rows are visible from the start of an opening until the end of a
 * closing.
 */
#include "game/src/views/missions/SpecificHudMovingMissions.h"

#include <algorithm>

#include "engine/src/actions/Actions.h"
#include "game/src/components/Pieces.h"
#include "game/src/managers/GameManager.h"
#include "game/src/utils/Dictionaries.h"
#include "game/src/views/missions/MissionPieces.h"
#include "game/src/views/missions/SpecificHudMission.h"

namespace plumeo {
namespace {

constexpr int kRowCount = 3;
constexpr float kSlideSeconds = 0.25f;
constexpr float kArrowUp = 0;  // degrees
constexpr float kArrowDown = 180;

}  // namespace

SpecificHudMovingMissions::SpecificHudMovingMissions() {
    createOrangeLabel();
    createBackground();
    createMissions();
}

void SpecificHudMovingMissions::createOrangeLabel() {
    auto* tab = placed(scaled(engine::MenuItem::fromFrame(DictionaryMenu::MISSION_HUD_ORANGE)), {0, 0}, {0, 1});
    tab->setAction([this](engine::Node* sender) { clickMissions(sender); }, "clickMissions");
    m_tabWidth = tab->getBoundingBox().size.width;
    for (const float column : {0.1f, 0.9f}) {
        auto* arrow = engine::Sprite::fromFrame(DictionaryMenu::MISSION_ARROW);
        tab->addChild(placed(arrow, tab->getContentSize().at(column, 0.5f)));
        m_arrows.push_back(arrow);
    }
    turnArrows(kArrowDown);
    addChild(engine::make<engine::Menu>(tab));
}

void SpecificHudMovingMissions::createBackground() {
    // Open, it must leave room for the header above and the tab below.
    const float viewHeight = engine::viewSize().height;
    // In a view 1000 high with a header of 150 and a tab of 100, the room is 990 - 250 = 740. That
    // is below the 800 of the other limit, so the background is 740 high and the open drawer's tab
    // ends at the view's lower edge.
    const float room = (1 - kHudMargin) * viewHeight - measureFrame(DictionaryMenu::MISSION_HUD).height -
                       measureFrame(DictionaryMenu::MISSION_HUD_ORANGE).height;
    const engine::Size size = {m_tabWidth, std::min(0.8f * viewHeight, room)};
    m_background = engine::make<engine::ColorLayer>(engine::ColorA{255, 255, 255, 255}, size);
    // The tab's upper left corner is at this point too, so the background stands on the tab and
    // moves with it.
    addChild(placed(m_background, inView(0.5f, 0.5f), {0, 0}), -1);
}

void SpecificHudMovingMissions::createMissions() {
    const engine::Size size = m_background->getContentSize();
    const float slot = size.height / kRowCount;
    for (int i = 0; i < kRowCount; ++i) {
        SpecificHudMission* row = SpecificHudMission::create(0.95f * size.width, 0.9f * slot);
        row->setIgnoresAnchorForPosition(false);
        // With slots 100 high in a background of 300, the first row is 90 high with its middle at
        // 295. Its lower edge is then at 250, the middle of the slot, and that is where the row
        // centres its card.
        m_background->addChild(placed(row, {0.5f * size.width, size.height - (i + 0.05f) * slot}));
        m_rows.push_back(row);
    }
    showRows(false);
}

void SpecificHudMovingMissions::prepare() {
    Missions missions = GameManager::getInstance()->getCurrentMissions();
    // Fewer than three missions are filled up with null ones, which empty the spare rows; any
    // beyond three are dropped.
    missions.resize(kRowCount);
    for (int i = 0; i < kRowCount; ++i) m_rows[i]->prepare(missions[i]);
}

void SpecificHudMovingMissions::clickMissions(engine::Node* /*sender*/) {
    // The state changes at the press, not when the slide ends, so a press during a slide turns the
    // drawer round.
    m_isClosed = !m_isClosed;
    // A closing slide left running would hide the rows at its end, even though the drawer had been
    // opened again.
    cleanActions();
    if (m_isClosed) {
        closeMissions();
    } else {
        openMissions();
    }
}

void SpecificHudMovingMissions::openMissions() {
    turnArrows(kArrowUp);
    showRows(true);
    // Reckoned from the closed position and not from the current one, so an interrupted slide
    // still ends in the right place.
    runAction(engine::moveTo(kSlideSeconds, {getPositionX(), m_closedY - m_background->getContentSize().height}));
}

void SpecificHudMovingMissions::closeMissions() {
    turnArrows(kArrowDown);
    slideOut(this, {getPositionX(), m_closedY}, kSlideSeconds, [this] { finishCloseMissions(); });
}

std::optional<engine::Rect> SpecificHudMovingMissions::getClipRect() const {
    const engine::Size view = engine::viewSize();
    // In a view 1000 high with a scaled header of 150, the column reaches from -50 to 850. The
    // header's lower edge is at 840, so the drawer is cut off behind the header.
    return engine::Rect{{0, 0.1f * view.height - m_headerHeight * Scaler::Scale},
                        {kHudMargin * view.width + m_tabWidth, 0.9f * view.height}};
}

void SpecificHudMovingMissions::turnArrows(float degrees) {
    for (engine::Node* arrow : m_arrows) arrow->setRotation(degrees);
}

void SpecificHudMovingMissions::showRows(bool visible) {
    for (SpecificHudMission* row : m_rows) row->setVisible(visible);
}

}  // namespace plumeo
