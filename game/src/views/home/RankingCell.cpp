/*
 * Fills a ranking row from the friend at the row's index, or from the game's own best score when
 * there is no such friend. The constructor binds the layout's names, onEnter sets fonts, and
 * loadData then writes the content, perhaps many times, as the table reuses cells.
 */
#include "game/src/views/home/RankingCell.h"

#include "game/src/managers/GameManager.h"

namespace plumeo {

namespace {

constexpr float kPictureSide = 100;  ///< Design pixels.
constexpr engine::Color kEvenRowColor = {200, 200, 200};

}  // namespace

RankingCell::RankingCell() : FriendPicture(kPictureSide) {
    // The strings must match the names in the layout file, as the members are found by them.
    bindMember("pBackground", pBackground);
    bindMember("pRankingCell", pRankingCell);
    bindMember("pMoreLives", pMoreLives);
    bindMember("pFriendRank", pFriendRank);
    bindMember("pFriendName", pFriendName);
    bindMember("pFriendScore", pFriendScore);
    bindMember("pFriendSprite", pFriendSprite);
    bindMember("pLabelLives", pLabelLives);
    bindMember("pLivesLeft", pLivesLeft);
    bindMember("pSendLivesMenu", pSendLivesMenu);
    bindMember("pMoreLivesMenu", pMoreLivesMenu);
    bindMenuSelector("getMoreLives", [this](Node*) { getMoreLives(); });
}

void RankingCell::onEnter() {
    LayoutCell::onEnter();
    setGameFont(pFriendRank, 100);
    setGameFont(pLabelLives, 60);
    for (engine::Label* label : {pFriendName, pFriendScore, pLivesLeft}) setTextSize(label, 40);
    pSendLivesMenu->setVisible(false);
}

void RankingCell::loadData(const qv::QVIndexPath* indexPath) {
    const int row = indexPath->row;
    // Rows count from 0 and ranks from 1, so row 0 shows "1".
    pFriendRank->setText(std::to_string(row + 1));
    pBackground->setColor(row % 2 == 0 ? kEvenRowColor : engine::kWhite);
    // A reused cell still carries its former row's state, so visibility is set on each load and
    // not only when it changes.
    pMoreLives->setVisible(false);
    pRankingCell->setVisible(true);

    const GameManager& game = *GameManager::getInstance();
    m_friend = game.getFriendAtIndex(row);
    pFriendName->setVisible(m_friend != nullptr);
    pFriendSprite->setVisible(m_friend != nullptr);
    pFriendScore->setText(std::to_string(m_friend ? m_friend->getMaxDistance() : game.getBestScore()) + " m");
    // Without a friend the old name stays in the label, which has been hidden above.
    if (m_friend) pFriendName->setText(m_friend->getFirstName() + " " + m_friend->getLastName());
    loadPicture();
}

void RankingCell::loadPicture() {
    if (m_friend) showPictureOf(*m_friend, pFriendSprite);
}

}  // namespace plumeo
