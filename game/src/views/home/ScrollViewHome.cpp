/*
 * Runs the home view: it binds the layout's nodes, hands some to the countdown and the promotion
 * card, and shows the ranking, a loading text or the invitation to connect. onEnter prepares
 * everything and ends in refresh, which chooses among those three by the connection and the number
 * of friends. The ranking's size passes through m_rowCount, which the table reads back on a
 * reload. The slides in and out start from positions that the first onEnter records.
 */
#include "game/src/views/home/ScrollViewHome.h"

#include "engine/src/actions/Actions.h"
#include "engine/src/scene/Stage.h"
#include "game/src/managers/GameManager.h"
#include "game/src/screens/ScreenManager.h"
#include "game/src/screens/Screens.h"
#include "game/src/utils/Scaler.h"
#include "game/src/utils/Translation.h"

namespace plumeo {

namespace {

constexpr float kSlideSeconds = 0.35f;

}  // namespace

ScrollViewHome::ScrollViewHome() {
    // These names, and those of the selectors below, must match the layout file. The members may
    // be used from onEnter on.
    bindMember("pLabelPlay", pLabelPlay);
    bindMember("pButtonPlay", pButtonPlay);
    bindMember("pLabelInbox", pLabelInbox);
    bindMember("pButtonInbox", pButtonInbox);
    bindMember("pRightNodeContainer", pRightNodeContainer);
    bindMember("pMail", pMail);
    bindMember("pFBLayer", pFBLayer);
    bindMember("pLabelConnection", pLabelConnection);
    bindMember("pLabelGain", pLabelGain);
    bindMember("pLabelFBConnect", pLabelFBConnect);
    bindMember("pLabelLoading", pLabelLoading);
    bindMember("pCoinsSprite", pCoinsSprite);
    bindMember("WeekTournamentLabel", WeekTournamentLabel);
    bindMember("daysValueLabel", daysValueLabel);
    bindMember("daysLabel", daysLabel);
    bindMember("hoursValueLabel", hoursValueLabel);
    bindMember("hoursLabel", hoursLabel);
    bindMember("minValueLabel", minValueLabel);
    bindMember("minLabel", minLabel);
    bindMember("secValueLabel", secValueLabel);
    bindMember("secLabel", secLabel);
    bindMember("pBackgroundWeek", pBackgroundWeek);
    bindMember("pBackgroundScroll", pBackgroundScroll);
    bindMember("pContainerTableView", pContainerTableView);
    bindMember("pTitleItem", pTitleItem);
    bindMember("pDescriptionItem", pDescriptionItem);
    bindMember("pPriceItem", pPriceItem);
    bindMember("pItemSprite", pItemSprite);
    bindMember("pBackgroundPromo", pBackgroundPromo);
    bindMember("pCircleItem", pCircleItem);
    bindMember("pSpriteMoney", pSpriteMoney);

    bindMenuSelector("connectToFB", [this](Node*) { connectToFacebook(); });
    bindMenuSelector("launchGame", [this](Node*) { launchGame(); });
    bindMenuSelector("onClickPromo", [this](Node*) { onClickPromo(); });
}

void ScrollViewHome::onEnter() {
    ListView::onEnter();
    // Measured before showRows, which passes the size on to the table and loads it at once.
    WIDTH_CELL = pBackgroundWeek->getContentSize().width * Scaler::Scale;
    HEIGHT_CELL = pBackgroundWeek->getContentSize().height * Scaler::Scale;
    pTableView->getScrollBar()->setVisible(false);
    showRows({WIDTH_CELL, HEIGHT_CELL});

    m_countdown.assignTitle(WeekTournamentLabel);
    m_countdown.assignDays(daysLabel, daysValueLabel);
    m_countdown.assignHours(hoursLabel, hoursValueLabel);
    m_countdown.assignMin(minLabel, minValueLabel);
    m_countdown.assignSecs(secLabel, secValueLabel);
    // Shows the right time from the first frame. It writes to the value labels, so it must follow
    // the assignments above.
    m_countdown.update(0);
    m_promo.addSprites(pItemSprite, pCircleItem, pBackgroundPromo, pSpriteMoney);
    m_promo.addLabels(pTitleItem, pDescriptionItem, pPriceItem);
    prepareLabels();

    // Recorded on the first entry only. A later entry may find the parts slid away or still
    // moving, and would take those places for the rest positions.
    if (!m_rest) {
        m_rest = {.tableX = pContainerTableView->getPositionX(),
                  .promoX = pBackgroundPromo->getPositionX(),
                  .rightY = pRightNodeContainer->getPositionY()};
    }
    pLabelInbox->setVisible(false);
    pButtonInbox->setVisible(false);
    pMail->setVisible(false);

    // Lets each entry ask for the friends once more, should there still be none.
    m_hasAskedForFriends = false;
    refresh();
}

void ScrollViewHome::prepareLabels() {
    setGameFont(pLabelPlay, 100);
    setGameFont(pLabelInbox, 80);
    setGameFont(pLabelConnection, 48);
    setGameFont(pLabelLoading, 60);
    setGameFont(pLabelFBConnect, 80);
    setGameFont(pLabelGain, 150);
    pLabelPlay->setText(translate("LABEL_PLAY"));
    pLabelConnection->setText(translate("FACEBOOK_CONNECT"));
    pLabelFBConnect->setText(translate("FACEBOOK_NAME"));
    // Comes after the label's font is set, since its width depends on the font. A label at 200
    // that is 80 wide puts the coins at 260.
    pCoinsSprite->setPositionX(pLabelGain->getPositionX() + 0.75f * pLabelGain->getContentSize().width);
}

void ScrollViewHome::refresh() {
    m_promo.prepare();

    GameManager& game = *GameManager::getInstance();
    const bool isConnected = game.isConnectedToFacebook();
    const bool awaitsFriends = isConnected && game.getNbFriends() == 0;
    pFBLayer->setVisible(!isConnected);
    pLabelLoading->setVisible(awaitsFriends);
    if (awaitsFriends) {
        // The exchange sets the flag before loadFriends runs, so a refresh during that call does
        // not ask again.
        if (!std::exchange(m_hasAskedForFriends, true)) game.loadFriends();
    } else if (isConnected) {
        showScrollView();
    }
}

void ScrollViewHome::showScrollView() {
    setRanking(true, GameManager::getInstance()->getNbFriends());
}

void ScrollViewHome::hideScrollView() {
    setRanking(false, 1);
}

void ScrollViewHome::setRanking(bool isShown, int rowCount) {
    // Set before the reload below, in which the table asks for the number of rows.
    m_rowCount = rowCount;
    pFBLayer->setVisible(!isShown);
    pTableView->setTouchEnabled(isShown);
    pTableView->reloadData();
}

void ScrollViewHome::launchGame() {
    ScreenManager& screens = *ScreenManager::getInstance();
    // Without a life the player goes to the no-energy screen, and no game is queued.
    if (!GameManager::getInstance()->hasLife()) return screens.switchScreen<ScreenNoEnergy>(true);
    screens.queueScreen<ScreenGame>();
    GameManager::getInstance()->intertitial();
}

void ScrollViewHome::connectToFacebook() {
    // Before the login, whose outcome settles what is shown and may be known at once.
    pFBLayer->setVisible(false);
    pLabelLoading->setVisible(true);
    GameManager::getInstance()->switchFacebookConnection();
}

void ScrollViewHome::animationEnter() {
    // A zero size means no displacement, so the parts return to rest.
    slide({}, [] {});
}

void ScrollViewHome::animationLeave(std::function<void()> onLeft) {
    // The parts move by a share of the view's size; onLeft runs once they have arrived.
    slide(engine::viewSize(), std::move(onLeft));
}

// Needs the rest positions, so onEnter must have run. For a view of 1000 by 600, the table goes
// 1000 to the right, the card 500 to the left, and the right container 150 down. Targets are
// reckoned from rest and not from the current place, so an interrupted slide leaves no offset
// behind.
void ScrollViewHome::slide(engine::Size away, std::function<void()> onEnd) {
    // Two moves of one node would add up.
    for (const auto& [node, action] : std::exchange(m_slides, {})) node->stopAction(action);
    const auto move = [this](Node* node, engine::Point to, engine::Action* then = nullptr) {
        // The action is kept with its node so that the next slide can stop it.
        m_slides.emplace_back(node, node->runAction(engine::sequence({engine::moveTo(kSlideSeconds, to), then})));
    };

    const engine::Point card = {m_rest->promoX - 0.5f * away.width, pBackgroundPromo->getPositionY()};
    // The content size is unscaled, while the circle's target below is in the scaled units of the
    // view.
    const engine::Size cardSize = pBackgroundPromo->getContentSize() * Scaler::Scale;
    move(pContainerTableView, {m_rest->tableX + away.width, pContainerTableView->getPositionY()});
    move(pRightNodeContainer, {pRightNodeContainer->getPositionX(), m_rest->rightY - 0.25f * away.height});
    move(pBackgroundPromo, card);
    // The circle is not a child of the card, so it gets its own move, aimed from the card's
    // target. All four moves last equally long, so one callback marks the end of them all.
    move(pCircleItem, card + cardSize.at(0.5f, 1), engine::call(std::move(onEnd)));
}

}  // namespace plumeo
