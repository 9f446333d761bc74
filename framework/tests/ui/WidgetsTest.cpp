/*
 * Drives the smaller widgets through real taps, drags and elapsed time, then checks what is on
 * screen and what their listeners heard. The fixture is the listener for popups, check boxes,
 * progress bars and flips, and each callback adds a word to `m_events`, whose order the tests
 * compare. Nodes are placed in a scene shared by the whole test, so positions in taps are scene
 * positions.
 */
#include <gmock/gmock.h>

#include "engine/src/files/Files.h"
#include "engine/src/input/TouchDispatcher.h"
#include "engine/src/scene/ColorLayer.h"
#include "engine/src/scene/Sprite.h"
#include "framework/src/ui/QVCheckBox.h"
#include "framework/src/ui/QVPopup.h"
#include "framework/src/ui/QVProgressView.h"
#include "framework/src/ui/QVScrollView.h"
#include "framework/src/ui/QVTransitionAnimation.h"
#include "framework/tests/support/FrameworkTest.h"

namespace qv {
namespace {

using engine::make;
using engine::Node;
using testing::ElementsAre;

class Widgets : public FrameworkTest,
                public QVPopupProtocol,
                public QVCheckBoxDelegate,
                public QVProgressViewProtocol,
                public QVTransitionAnimationProtocol {
protected:
    // The page indicators and the bar pictures are named without a folder and are looked up here.
    Widgets() { engine::Files::shared().setSearchPaths({"exports/resources-large"}); }

    void onPopupClose(QVPopup*) override { m_events.push_back("close"); }
    // The box has already changed when this is called, so the word tells the new state.
    void onCheckBoxClicked(QVCheckBox* box) override { m_events.push_back(box->isChecked() ? "checked" : "unchecked"); }
    void onProgressViewFinished(QVProgressView*, bool animated) override {
        m_events.push_back(animated ? "filled" : "set");
    }
    void onTransitionAnimationMiddle(QVTransitionAnimation*, const std::string& name) override {
        m_events.push_back("middle of " + name);
    }
    void onTransitionAnimationEnd(QVTransitionAnimation*, const std::string& name) override {
        m_events.push_back("end of " + name);
    }

    template <class T>
    T* show() {
        T* node = make<T>();
        scene().addChild(node);
        return node;
    }

    static engine::MenuItem* makeItem(engine::Size size, engine::Pressable::Handler handler = {}) {
        return make<engine::MenuItem>(make<engine::ColorLayer>(engine::ColorA{}, size), nullptr, std::move(handler));
    }

    /// From (400, 300) to (600, 500), with its close button at (580, 480).
    engine::Ref<QVPopup> openPopup() {
        auto* popup = make<QVPopup>();
        popup->setContentSize({200, 200});
        popup->setPosition({400, 300});
        auto* menu = make<engine::Menu>(makeItem({30, 30}, popup->onResolveMenuSelector(popup, "closePopup")));
        menu->setPosition({180, 180});
        popup->addChild(menu);
        popup->appearInView(&scene());
        return popup;
    }

    std::vector<std::string> m_events;
};

TEST_F(Widgets, PagesTurnRoundAndTheIndicatorsFollow) {
    auto* view = show<QVScrollView>();
    auto* items = make<engine::Array>();
    auto* picture = make<Node>();
    items->add(make<engine::String>("First"));
    items->add(picture);
    items->add(make<engine::String>("Last"));
    view->loadWithItemsPage(items);
    // The second load must replace the first: the scene still has two children. Pages are 200
    // wide, so the middle of page 1 is at 200 + 100 = 300.
    view->loadWithItemsPage(items);
    EXPECT_EQ(scene().getChildren().size(), 2u);
    EXPECT_EQ(picture->getPosition(), (engine::Point{300, 100}));

    // The finger goes 160 left and 60 up, but the view follows along x alone.
    drag({180, 100}, {20, 160}, 1);
    EXPECT_LT(view->getContentOffset().x, -150);
    EXPECT_EQ(view->getContentOffset().y, 0);
    runSeconds(2);

    // The first step leads to page 1 even after the drag, and the step after the last page comes
    // back to 0. The offset is -200, then -400, then 0, and one indicator at a time is lit.
    for (const int page : {1, 2, 0}) {
        view->goToNextPage();
        runSeconds(0.5f);
        EXPECT_EQ(view->getContentOffset().x, -200 * page);
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(view->getIndicators()->get<engine::Sprite>(i)->getPictureName(),
                      i == page ? "indicator_page_on.png" : "indicator_page_off.png");
        }
    }
    EXPECT_THAT(m_errorLines, ElementsAre());
}

TEST_F(Widgets, APopupShieldsWhatLiesUnderItFromTapsAndTheWheelButNotItsOwnButton) {
    scene().addChild(make<engine::Menu>(makeItem({960, 640}, [this](Node*) { m_events.push_back("behind"); })));
    auto* list = make<engine::ScrollView>(engine::Size{960, 640});
    list->setContentSize({960, 2000});
    list->setDirection(engine::ScrollDirection::Vertical);
    // Starts at the top, so the wheel has room to move the list.
    list->setContentOffset(list->getMinContainerOffset());
    scene().addChild(list);
    const float top = list->getContentOffset().y;
    const auto popup = openPopup();
    // This point is inside the popup, which spans 400 to 600 by 300 to 500. Neither the tap nor
    // the wheel may get through. The same pair at x = 350 lies outside it and reaches both the
    // item behind and the list.
    tap({450, 350});
    engine::TouchDispatcher::shared().dispatchWheel({450, 350}, {0, -1});
    runSeconds(0.5f);
    EXPECT_THAT(m_events, ElementsAre());
    EXPECT_EQ(list->getContentOffset().y, top);
    tap({350, 350});
    engine::TouchDispatcher::shared().dispatchWheel({350, 350}, {0, -1});
    runSeconds(0.5f);
    EXPECT_THAT(m_events, ElementsAre("behind"));
    EXPECT_GT(list->getContentOffset().y, top);
    tap({580, 480});
    EXPECT_EQ(popup->getParent(), nullptr);
}

TEST_F(Widgets, OnlyTheTopPopupHearsAndItsListenerDecides) {
    const auto lower = openPopup();
    const auto upper = openPopup();
    upper->setDelegate(this);
    tap({580, 480});
    // Both buttons lie at the same point, but one event arrives. The upper popup stays because it
    // has a listener, which is told and does not remove it. The lower one has none and would have
    // closed by itself had it heard the tap.
    EXPECT_THAT(m_events, ElementsAre("close"));
    EXPECT_TRUE(lower->isOnStage() && upper->isOnStage());
}

TEST_F(Widgets, ACheckBoxSwapsItsLookAtEachTap) {
    auto* box = make<QVCheckBox>();
    auto* unchecked = makeItem({40, 40});
    auto* checked = makeItem({40, 40});
    box->addChild(unchecked, 0, QVCheckBox::kUncheckedTag);
    box->addChild(checked, 0, QVCheckBox::kCheckedTag);
    box->setDelegate(this);
    // Sets the state but not the look, so the unchecked item still shows. The first tap then turns
    // the box off, and from there state and look agree.
    box->setChecked(true);
    scene().addChild(box);
    EXPECT_TRUE(unchecked->isVisible());

    for (const bool expected : {false, true}) {
        // Taps the place of the item, even when it is hidden and the other one lies there.
        tap(*checked);
        EXPECT_EQ(checked->isVisible(), expected);
        EXPECT_EQ(unchecked->isVisible(), !expected);
    }
    EXPECT_THAT(m_events, ElementsAre("unchecked", "checked"));
}

TEST_F(Widgets, AProgressBarFillsFromTheLeftAndIsEmptyWithoutAMaximum) {
    auto* bar = show<QVProgressView>();
    bar->setContentSize({100, 10});
    // Maximum, value and expected width of a bar 100 wide: 50 of 200 gives 25, values outside the
    // range are held at 0 or 100, and a maximum of 0 gives an empty bar whatever the value.
    const std::array<float, 3> cases[] = {{200, 50, 25}, {200, -10, 0}, {200, 500, 100}, {0, 0, 0}, {0, 5, 0}};
    for (const auto& [maximum, value, width] : cases) {
        bar->initWithBackgroundAndFilling(maximum, bar->getBgColor(), bar->getFillingColor());
        bar->updateProgressionWitAnimation(value, false);
        EXPECT_EQ(bar->getChildren().back()->getBoundingBox(), (engine::Rect{{}, {width, 10}}));
    }
}

TEST_F(Widgets, AProgressBarEndsOnItsLatestUpdateAndKeepsAGivenDurationUntilAnAnimationEnds) {
    auto* bar = show<QVProgressView>();
    bar->initWithBackgroundAndFilling(10, "indicator_page_off.png", "indicator_page_on.png");
    bar->setDelegate(this);
    const Node* filling = bar->getChildren().back();

    bar->updateProgressionWithDuration(10, 4);
    runSeconds(1);
    EXPECT_NEAR(filling->getScaleX(), 0.25, 0.02);
    // Replaces the running animation, which never reports, and takes over its 4 seconds: nothing
    // has come after 3.9 and the one event has by 4.1.
    bar->updateProgressionWitAnimation(5, true);
    runSeconds(3.9f);
    EXPECT_THAT(m_events, testing::IsEmpty());
    runSeconds(0.2f);
    EXPECT_THAT(m_events, ElementsAre("filled"));
    EXPECT_FLOAT_EQ(filling->getScaleX(), 0.5f);

    bar->updateProgressionWitAnimation(10, true);
    // The 4 seconds lasted until that animation ended; this one is done within 1.1.
    runSeconds(1.1f);
    EXPECT_THAT(m_events, ElementsAre("filled", "filled"));

    bar->updateProgressionWitAnimation(0, true);
    runSeconds(0.5f);
    // Cuts off the animation to 0 halfway and reports once as "set". The later change to 3, made
    // with no animation running, moves the bar without adding an event.
    bar->updateProgressionWitAnimation(2, false);
    EXPECT_THAT(m_events, ElementsAre("filled", "filled", "set"));
    runSeconds(1);
    bar->updateProgressionWitAnimation(3, false);
    EXPECT_FLOAT_EQ(filling->getScaleX(), 0.3f);
    EXPECT_EQ(m_events.size(), 3u);
}

TEST_F(Widgets, AFlipSwapsTheViewsHalfWayThoughNobodyHoldsIt) {
    // The front's own order, then the order expected for the upper view. A front at 0 is raised to
    // 1, which leaves 0 for the one below it.
    for (const auto& [z, top] : {std::pair{3, 3}, {0, 1}}) {
        m_events.clear();
        Node* front = show<Node>();
        Node* back = show<Node>();
        front->setZOrder(z);
        // The result is not kept, so the running animation has to stay alive without the caller.
        QVTransitionAnimation::create(this, 1, front, back)->launchAnimation("card");

        runSeconds(0.4f);
        EXPECT_THAT((std::array{front->getZOrder(), back->getZOrder()}), ElementsAre(top, top - 1));
        // The back turns from -1 to 1 in one second, so at 0.4 it is at -1 + 2 * 0.4 = -0.2. The
        // swap comes at 0.5, between this check and the next.
        EXPECT_NEAR(back->getScaleX(), -0.2, 0.05);
        runSeconds(0.2f);
        EXPECT_THAT((std::array{front->getZOrder(), back->getZOrder()}), ElementsAre(top - 1, top));
        EXPECT_THAT(m_events, ElementsAre("middle of card"));
        runSeconds(0.5f);
        EXPECT_THAT(m_events, ElementsAre("middle of card", "end of card"));
        EXPECT_FALSE(front->isVisible());
        EXPECT_THAT((std::array{front->getScaleX(), back->getScaleX()}), ElementsAre(-1, 1));
    }
}

}  // namespace
}  // namespace qv
