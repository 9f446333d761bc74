/*
 * Runs a live table view in a test scene and checks its layout, cell reuse, scrolling and tap
 * reports. The fixture is both data source and delegate: `load` stores the row counts and reloads,
 * the table then calls back for sizes, headers and cells, and the touch callbacks write to
 * `m_events`, which the tests read. The y axis points up, so the first row hangs from y = 500 on
 * screen. A content offset of 0 shows the bottom of the content, and the most negative offset
 * shows its top.
 */
#include <gmock/gmock.h>

#include <set>

#include "engine/src/core/Values.h"
#include "engine/src/input/TouchDispatcher.h"
#include "engine/src/layout/LayoutReader.h"
#include "engine/src/widgets/Label.h"
#include "framework/src/ui/QVTableView.h"
#include "framework/src/ui/QVTableViewSection.h"
#include "framework/tests/support/FrameworkTest.h"

namespace qv {
namespace {

using engine::Point;
using engine::TableView;
using engine::TableViewCell;
using engine::TouchPhase;
using testing::ElementsAre;

/// A table 300 wide and 400 high, whose top left corner is at (100, 500). Even rows are 60 high, odd ones 140.
class Table : public FrameworkTest, public QVTableViewDataSource, public QVTableViewDelegate {
protected:
    Table() {
        m_table->setViewSize({300, 400});
        m_table->setPosition({100, 100});
        m_table->setDataSource(this);
        m_table->setDelegate(this);
        scene().addChild(m_table);
    }

    // The length follows the row number within its section, so each section starts again with a
    // 60. The count lets a test tell whether scrolling measures the whole list or just the rows
    // near the view.
    engine::Size cellSizeForTableAtIdxInSection(TableView* table, const QVIndexPath* path) override {
        ++m_sizesAsked;
        const float length = (path->row % 2 == 0 ? 60 : 140) * m_rowScale;
        return table->getDirection() == engine::ScrollDirection::Horizontal ? engine::Size{length, 400}
                                                                            : engine::Size{300, length};
    }
    int numberOfSectionsInTableView(TableView*) override { return static_cast<int>(m_rows.size()); }
    int numberOfCellsForSectionInTableView(TableView*, int section) override { return m_rows.at(section); }

    // Takes a recycled cell first and counts a new one when the table has none to give, so
    // `m_cellsMade` is the number of cells the table could not reuse. A null answer stands for a
    // row without a cell.
    TableViewCell* tableCellAtIndexPath(TableView* table, const QVIndexPath* path) override {
        if (path->row == m_missingRow) return nullptr;
        TableViewCell* cell = table->dequeueCell();
        m_cellsMade += !cell;
        return cell ? cell : engine::make<TableViewCell>();
    }

    // The first `m_ownHeaders` sections get a header 30 high, tagged with the section number so
    // that a test can find it in the tree. Null leaves the header to the table.
    engine::Node* viewForSection(int section) override {
        if (section >= m_ownHeaders) return nullptr;
        auto* header = engine::make<engine::Node>();
        header->setContentSize({300, 30});
        header->setTag(section);
        return header;
    }

    // Two titles whatever the number of sections, so a third section has none.
    engine::Array* sectionIndexTitlesForTableView(TableView*) override {
        auto* titles = engine::make<engine::Array>();
        for (const char* title : {"A", "B"}) titles->add(engine::make<engine::String>(title));
        return titles;
    }

    void scrollViewWillBeginDragging(engine::ScrollView*) override { m_events.push_back("touch"); }
    // Kept out of `m_events`, because tests compare that list exactly and the end of a fling would
    // add to it.
    void scrollViewDidEndDecelerating(engine::ScrollView*) override { m_hasFlingEnded = true; }
    void tableCellHighlight(TableView*, TableViewCell*) override { m_events.push_back("on"); }
    void tableCellUnhighlight(TableView*, TableViewCell*) override { m_events.push_back("off"); }
    void tableCellTouchedAtIndexPath(TableView*, TableViewCell*, const QVIndexPath* path) override {
        m_events.push_back("row " + std::to_string(path->row) + " of " + std::to_string(path->section));
    }

    // The counts must be in place before the reload, since the table asks for them through the
    // callbacks above.
    void load(std::vector<int> rows, int ownHeaders = 0) {
        m_rows = std::move(rows);
        m_ownHeaders = ownHeaders;
        m_table->reloadData();
    }

    // Gives the last event of the tap: a row when a cell took it, "touch" when the table was hit
    // where no cell lies, and an empty string when the tap missed the table.
    std::string tapAt(Point point) {
        m_events.clear();
        tap(point);
        return m_events.empty() ? "" : m_events.back();
    }

    std::vector<unsigned> usedCells() const {
        std::vector<unsigned> indexes;
        for (const auto& cell : m_table->getUsedCells()) indexes.push_back(cell->getIndex());
        return indexes;
    }

    /// Whether cells and headers leave no hole in the part of the content that is in view.
    bool isViewCovered() const {
        const engine::Rect content = m_table->getContainer()->getBoundsInView();
        // Probes a vertical line at x = 200 every 7 units, from 101 to 493. That is finer than a
        // header or a row, so a missing one is found. Points beyond the content are passed over,
        // as nothing has to cover them.
        for (Point point = {200, 101}; point.y < 500; point.y += 7) {
            const auto covers = [&](const auto& node) { return node->getBoundsInView().contains(point); };
            if (content.contains(point) && std::ranges::none_of(m_table->getContainer()->getChildren(), covers)) {
                return false;
            }
        }
        return true;
    }

    // Each drag goes 300 upwards in a tenth of a second and is left to coast for 90 frames, with
    // the cover checked before each of them. Ending at offset zero means the bottom of the content
    // has been reached.
    void flingToTheEnd() {
        for (int fling = 0; fling < 10; ++fling) {
            drag({200, 150}, {200, 450}, 0.1f);
            for (int frame = 0; frame < 90; ++frame, runFrames()) ASSERT_TRUE(isViewCovered());
        }
        EXPECT_EQ(m_table->getContentOffset(), Point{});
    }

    // A reference besides the scene's, which keeps the table alive until a test lets go of it.
    engine::Ref<QVTableView> m_table = QVTableView::create();
    std::vector<int> m_rows;
    float m_rowScale = 1;
    int m_ownHeaders = 0;
    // -1 matches no row, so by default each row gets a cell.
    int m_missingRow = -1;
    int m_cellsMade = 0;
    int m_sizesAsked = 0;
    bool m_hasFlingEnded = false;
    std::vector<std::string> m_events;
};

TEST_F(Table, RowsOfDifferentHeightsStartAtTheTopAndReportTaps) {
    // Going from no rows to ten must still leave the view at the top. Five rows of 60 and five of
    // 140 make 1000, and the first four fill the 400 in view. Row 1 starts 60 below the top, so it
    // spans 300 to 440.
    load({0});
    load({10});
    EXPECT_EQ(m_table->getContentSize(), (engine::Size{300, 1000}));
    EXPECT_THAT(usedCells(), ElementsAre(0, 1, 2, 3));
    EXPECT_EQ(m_table->getCellAtIndex(1)->getBoundsInView(), (engine::Rect{{100, 300}, {300, 140}}));

    tapAt({200, 305});
    EXPECT_THAT(m_events, ElementsAre("touch", "on", "off", "row 1 of 0"));
    EXPECT_EQ(tapAt({200, 295}), "row 2 of 0");
    EXPECT_EQ(tapAt({450, 295}), "");
    m_table->setVisible(false);
    EXPECT_EQ(tapAt({200, 295}), "");
}

TEST_F(Table, ADragOrASecondFingerIsNoTap) {
    load({10});
    drag({200, 200}, {200, 300}, 1);
    EXPECT_THAT(m_events, ElementsAre("touch", "on", "off"));

    runSeconds(2);
    m_events.clear();
    // The outer loop is the phase, so both fingers are down before either is lifted.
    for (const TouchPhase phase : {TouchPhase::Began, TouchPhase::Ended}) {
        for (const int finger : {1, 2}) engine::TouchDispatcher::shared().dispatch(phase, {finger, {200, 300}});
    }
    EXPECT_THAT(m_events, ElementsAre("touch", "on", "off"));
}

TEST_F(Table, FlingsReachTheLastRowWithAHandfulOfCellsAndNeverShowAHole) {
    load({50});
    flingToTheEnd();
    EXPECT_TRUE(m_hasFlingEnded);
    // Two pairs of rows are as high as the view, so at most five rows touch it at once. The limit
    // leaves one spare.
    EXPECT_LE(m_cellsMade, 6);
    EXPECT_EQ(tapAt({200, 110}), "row 49 of 0");
}

TEST_F(Table, ALongListIsMeasuredOnceALayoutHoweverFarItScrolls) {
    constexpr int kSteps = 50;
    const struct {
        std::vector<int> rows;
        int headers;
        const char* last;
    } cases[] = {{{10000}, 0, "row 9999 of 0"}, {{5000, 5000}, 2, "row 4999 of 1"}};
    for (const auto& [rows, headers, last] : cases) {
        SCOPED_TRACE(last);
        load(rows, headers);
        // Loading measures the whole list, so the count restarts here to cover scrolling alone.
        m_sizesAsked = 0;
        const Point from = m_table->getMinContainerOffset();
        for (int step = 1; step <= kSteps; ++step) {
            // The factor falls from 0.98 to exactly 0, so the last step stands at the bottom,
            // where the last row is tapped.
            m_table->setContentOffset(from * (1 - static_cast<float>(step) / kSteps));
            ASSERT_TRUE(isViewCovered());
        }
        // Each step asks for the sizes of the handful of cells that come into sight, never for those of the rows
        // before them.
        EXPECT_LE(m_sizesAsked, kSteps * 20);
        EXPECT_EQ(tapAt({200, 110}), last);
    }
}

TEST_F(Table, AFlingCoastsTwentyTimesItsLastStepInHalfTheUsualFrames) {
    load({50});
    auto& touches = engine::TouchDispatcher::shared();
    touches.dispatch(TouchPhase::Began, {0, {200, 200}});
    // The finger moves 50 in a single step, which the fling then continues. The list can scroll
    // 4600, so the 1000 it coasts never meets an edge that would cut it short.
    touches.dispatch(TouchPhase::Moved, {0, {200, 250}});
    touches.dispatch(TouchPhase::Ended, {0, {200, 250}});
    const float start = m_table->getContentOffset().y;

    runFrames(30);
    EXPECT_FALSE(m_hasFlingEnded);
    runFrames(15);
    EXPECT_TRUE(m_hasFlingEnded);
    EXPECT_NEAR(m_table->getContentOffset().y - start, 20 * 50, 25);
}

TEST_F(Table, AReloadKeepsTheTopOfTheContentInPlace) {
    load({10});
    // The top is at -600, so this is 100 below it. The eleventh row adds 60 and moves the top to
    // -660, and 100 below that is -560. The view then runs from 100 to 500 down the content,
    // cutting rows 1 and 5.
    m_table->setContentOffset({0, -500});
    load({11});
    EXPECT_EQ(m_table->getContentOffset().y, -560);
    EXPECT_THAT(usedCells(), ElementsAre(1, 2, 3, 4, 5));
}

TEST_F(Table, SectionsStackTheirHeadersAndNumberTheirCellsThrough) {
    // Loaded twice so that headers left over from the first load would show up as duplicates in
    // the multiset below.
    load({2, 0, 3}, 1);
    load({2, 0, 3}, 1);
    EXPECT_EQ(m_table->getContentSize().height, 3 * 30 + 200 + 260);
    // Cells are numbered across sections: section 0 holds 0 and 1, section 1 is empty, and 2 is
    // therefore the first row of section 2. The five cells end at 4, so 5 has no path.
    EXPECT_EQ(m_table->getIndexPathWithIdentifier(2), m_table->retrieveIndexPath(0, 2));
    EXPECT_EQ(m_table->getIndexPathWithIdentifier(5), nullptr);
    EXPECT_EQ(tapAt({200, 280}), "row 1 of 0");
    EXPECT_EQ(tapAt({200, 200}), "row 0 of 2");

    // Sections with no header of their own show their title, if there is one.
    std::multiset<std::pair<float, std::string>> headers;
    m_table->forEachInTree([&](engine::Node& node) {
        if (node.getTag() == 0) headers.emplace(node.getPositionY(), "own");
        if (auto* title = dynamic_cast<engine::Label*>(&node)) {
            headers.emplace(title->getParent()->getPositionY(), title->getText());
        }
    });
    // Counted from the bottom of the content, section 2 has 260 of rows with its header above at
    // 260, the empty section 1 follows at 290, and section 0 has 200 of rows from 320 to 520.
    EXPECT_THAT(headers, ElementsAre(testing::Pair(260, ""), testing::Pair(290, "B"), testing::Pair(520, "own")));
}

TEST_F(Table, EmptySectionsAndFractionalHeightsNeverBlankTheView) {
    m_rowScale = 0.713f;
    load({0, 9, 0, 0, 0, 12, 0, 7}, 8);
    flingToTheEnd();
    EXPECT_EQ(tapAt({200, 110}), "row 6 of 7");
}

TEST_F(Table, AMissingCellLeavesItsRowEmpty) {
    m_missingRow = 1;
    load({10});
    EXPECT_THAT(usedCells(), ElementsAre(0, 2, 3));
    // The row keeps its place from 300 to 440, so the tap reaches the table but no cell, and row 2
    // does not move up.
    EXPECT_EQ(tapAt({200, 350}), "touch");
    EXPECT_EQ(tapAt({200, 290}), "row 2 of 0");
}

TEST_F(Table, ItCanAlsoRunSidewaysOrFromTheBottom) {
    m_table->setFillOrder(engine::FillOrder::BottomUp);
    load({10});
    // Row 0 is now at the bottom and row 9 at the top, while a fresh load still shows the top.
    EXPECT_EQ(tapAt({200, 490}), "row 9 of 0");

    m_table->setDirection(engine::ScrollDirection::Horizontal);
    load({10}, 1);
    EXPECT_THAT(usedCells(), ElementsAre(0, 1, 2, 3));
    // Rows 0 and 1 take 200 from the left edge at 100, so row 2 spans 300 to 360. The header takes
    // no width here.
    EXPECT_EQ(tapAt({310, 300}), "row 2 of 0");
}

TEST_F(Table, ACellCanBeReplacedAndTheTableReset) {
    load({10});
    auto* cell = engine::make<TableViewCell>();
    m_table->replaceCellAtIndexWithCell(m_table->retrieveIndexPath(1, 0), cell);
    EXPECT_EQ(m_table->getCellAtIndex(1), cell);
    // Row 1 lies below the 60 of row 0 and is 140 high: 1000 - 60 - 140 = 800.
    EXPECT_EQ(cell->getPosition(), (Point{0, 800}));

    m_table->resetTableView();
    EXPECT_TRUE(m_table->getContainer()->getChildren().empty());
    // The reset also empties the store of reusable cells, not just the container.
    EXPECT_EQ(m_table->dequeueCell(), nullptr);
    load({10});
    EXPECT_THAT(usedCells(), ElementsAre(0, 1, 2, 3));
}

TEST_F(Table, ALayoutFileCannotReplaceItsContainer) {
    engine::LoaderLibrary library;
    library.registerLoader("QVTableView", QVTableViewLoader::loader());
    const std::string path =
        writeFile("list.xml", R"(<TableView class="QVTableView" size="50%,25%" container="no-such-file"/>)");

    const auto* table = dynamic_cast<QVTableView*>(engine::LayoutReader(library).read(path));
    ASSERT_TRUE(table);
    // The percentages are taken of the 960 by 640 scene.
    EXPECT_EQ(table->getViewSize(), (engine::Size{480, 160}));
    EXPECT_THAT(m_errorLines, ElementsAre());
}

TEST_F(Table, TheScrollBarStandsBesideItAndFollows) {
    load({10});
    const engine::Ref<QVScrollBar> bar = m_table->getScrollBar();
    EXPECT_EQ(bar->getParent(), &scene());
    EXPECT_EQ(bar->getBackground()->getBoundsInView(), (engine::Rect{{400, 100}, {10, 400}}));
    // Over the 600 of scrolling the thumb travels 240, the same share as 400 of view in 1000 of
    // content. Pulled 20 past the end, it rests at 0.
    for (const auto& [offset, thumbY] : {std::pair{-600.f, 266.67f}, {0, 26.67f}, {20, 0}}) {
        m_table->setContentOffset({0, offset});
        EXPECT_NEAR(bar->getScroller()->getPositionY(), thumbY, 0.01);
    }

    // A single row is shorter than the view, so the thumb fills the bar. The bar still has its two
    // children, so reloads add none.
    load({1});
    EXPECT_EQ(bar->getScroller()->getContentSize(), (engine::Size{10, 400}));
    EXPECT_EQ(bar->getChildren().size(), 2u);

    // Gives up the fixture's reference and the scene's together, so that the table goes while the
    // test still holds the bar.
    std::exchange(m_table, nullptr)->removeFromParent();
    runFrames();
    EXPECT_EQ(bar->getScrollView(), nullptr);
}

}  // namespace
}  // namespace qv
