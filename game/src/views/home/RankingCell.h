/*
 * Declares the table cell of the friends ranking, which is both a layout-bound cell and a holder
 * of a friend's picture. ListView creates or reuses it and calls loadData for each row shown.
 */
#pragma once

#include "engine/src/widgets/Label.h"
#include "engine/src/widgets/Menu.h"
#include "game/src/data/social/PlumeoUserData.h"
#include "game/src/views/layout/ListView.h"
#include "game/src/views/social/FriendPicture.h"

namespace plumeo {

/// One row of the friends ranking: rank, picture, name and best distance.
class RankingCell : public LayoutCell, public FriendPicture {
public:
    // ListView registers the cell's loader under this name, and reads new cells from the file
    // named below.
    static constexpr const char* kClassName = "RankingCell";
    static constexpr const char* kLayoutFile = "RankingCell";

    RankingCell();
    static RankingCell* create() { return engine::make<RankingCell>(); }

    void onEnter() override;
    void loadData(const qv::QVIndexPath* indexPath);
    void loadPicture();
    void getMoreLives() {}
    void initTouchPriority() {}

    // One reference count serves the whole object: both calls go to LayoutCell.
    void retain() override { LayoutCell::retain(); }
    void release() override { LayoutCell::release(); }

private:
    engine::Ref<engine::Sprite> pBackground, pFriendSprite;
    engine::Ref<engine::Node> pRankingCell, pMoreLives;
    engine::Ref<engine::Label> pFriendRank, pFriendName, pFriendScore, pLabelLives, pLivesLeft;
    engine::Ref<engine::Menu> pSendLivesMenu, pMoreLivesMenu;

    // The friend of the last loadData, kept for loadPicture; null when the row has none.
    engine::Ref<PlumeoUserData> m_friend;
};

using RankingCellLoader = engine::LoaderOf<RankingCell>;

}  // namespace plumeo
