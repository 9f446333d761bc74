#pragma once

#include <utility>
#include <vector>

#include "engine/src/scene/ColorLayer.h"
#include "game/src/utils/Dictionaries.h"
#include "game/src/views/home/ItemPromo.h"
#include "game/src/views/home/RankingCell.h"
#include "game/src/views/home/WeekTournament.h"
#include "game/src/views/layout/ViewComponent.h"

namespace plumeo {

/// The body of the two home screens: the play button, the promotion card, the tournament countdown, and the friends
/// ranking or, until the player is connected, an invitation to connect.
class ScrollViewHome : public ListView<RankingCell> {
public:
    static constexpr const char* kClassName = "HomeView";
    static constexpr const char* kLayoutFile = "HomeLayer";
    /// A row of the ranking in points, measured from the layout at each entry.
    static inline float WIDTH_CELL = 1158;
    static inline float HEIGHT_CELL = 130;

    ScrollViewHome();
    static ScrollViewHome* create() { return engine::make<ScrollViewHome>(); }

    void onEnter() override;
    void refresh() override;
    void updateScreen(float dt) override { m_countdown.update(dt); }
    void animationEnter() override;
    void animationLeave(std::function<void()> onLeft) override;

    void showScrollView();
    void hideScrollView();
    void launchGame();
    void connectToFacebook();
    void onClickPromo() { m_promo.showPopupItem(); }

    int numberOfCellsForSectionInTableView(engine::TableView*, int /*section*/) override { return m_rowCount; }

private:
    /// Where the sliding parts stand while the screen is at rest.
    struct RestPositions {
        float tableX;
        float promoX;
        float rightY;
    };

    void prepareLabels();
    void setRanking(bool isShown, int rowCount);
    /// Moves the parts to their rest positions, or out of a view of size `away`.
    void slide(engine::Size away, std::function<void()> onEnd);

    engine::Ref<engine::Node> pRightNodeContainer, pContainerTableView;
    engine::Ref<engine::MenuItem> pButtonPlay, pButtonInbox, pMail;
    engine::Ref<engine::Label> pLabelPlay, pLabelInbox;
    engine::Ref<engine::ColorLayer> pBackgroundScroll;

    engine::Ref<engine::Layer> pFBLayer;
    engine::Ref<engine::Label> pLabelConnection, pLabelGain, pLabelFBConnect, pLabelLoading;
    engine::Ref<engine::Sprite> pCoinsSprite;

    engine::Ref<engine::Sprite> pBackgroundWeek;
    engine::Ref<engine::Label> WeekTournamentLabel, daysLabel, hoursLabel, minLabel, secLabel;
    engine::Ref<engine::Label> daysValueLabel, hoursValueLabel, minValueLabel, secValueLabel;

    engine::Ref<engine::Sprite> pBackgroundPromo, pCircleItem, pItemSprite, pSpriteMoney;
    engine::Ref<engine::Label> pTitleItem, pDescriptionItem, pPriceItem;

    int m_rowCount = 0;
    /// A reply refreshes the screen, so asking at every refresh would never end for a player without friends.
    bool m_hasAskedForFriends = false;
    std::optional<RestPositions> m_rest;
    std::vector<std::pair<engine::Node*, engine::Ref<engine::Action>>> m_slides;
    WeekTournament m_countdown;
    ItemPromo m_promo;
};

using ScrollViewHomeLoader = ViewLoader<ScrollViewHome>;

class ScrollViewHomeComponent : public ViewComponent<ScrollViewHome> {
public:
    ScrollViewHomeComponent()
        : ViewComponent({DictionaryItemsIcons::NAME_PLIST, DictionaryCredits::NAME_PLIST, DictionaryMenu::NAME_PLIST,
                         DictionaryMenuShop::NAME_PLIST}) {}
};

}  // namespace plumeo
