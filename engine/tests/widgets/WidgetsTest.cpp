/*
 * Drives labels, tables, particles and trails through whole frames and checks what a player would
 * notice, along with what it costs. Each test puts its widgets into the fixture's scene, feeds in
 * touches, wheel notches or time, and then reads offsets, captured pixels, draw calls or counts of
 * live objects. The table tests share a data source that is also the delegate, so that one object
 * records both the cells made and the rows tapped.
 */
#include <gmock/gmock.h>

#include "engine/src/input/TouchDispatcher.h"
#include "engine/src/render/Renderer.h"
#include "engine/src/scene/Stage.h"
#include "engine/src/widgets/Label.h"
#include "engine/src/widgets/ParticleEmitter.h"
#include "engine/src/widgets/SwipeTrail.h"
#include "engine/src/widgets/TableView.h"
#include "engine/src/window/FrameLoop.h"
#include "engine/tests/support/EngineTest.h"

namespace engine {
namespace {

using testing::ElementsAre;
using Widgets = EngineTest;

constexpr Color kRing = {255, 0, 0};

/// Fifty rows, 100 high.
struct Rows : TableViewDataSource, TableViewDelegate {
    Size cellSizeForTable(TableView*) override { return {300, 100}; }
    unsigned numberOfCellsInTableView(TableView*) override { return 50; }
    // A recycled cell comes first, so `cellsMade` counts just the times when none was free.
    TableViewCell* tableCellAtIndex(TableView* table, unsigned) override {
        if (TableViewCell* cell = table->dequeueCell()) return cell;
        ++cellsMade;
        return make<TableViewCell>();
    }
    void tableCellTouched(TableView*, TableViewCell* cell) override { tapped.push_back(cell->getIndex()); }

    int cellsMade = 0;
    std::vector<unsigned> tapped;
};

TEST_F(Widgets, ALabelWrapsAtSpacesAndShrinksRatherThanOverflow) {
    auto* label = make<Label>("Plumeo über alles\nok", "Arial", 20);
    EXPECT_THAT(label->getLines(), ElementsAre("Plumeo über alles", "ok"));
    const Size natural = label->getContentSize();

    // One point narrower than the longest line forces a break at a space; the height of 0 sets no
    // limit, so a third line may be added.
    label->setDimensions({natural.width - 1, 0});
    EXPECT_THAT(label->getLines(), ElementsAre("Plumeo über", "alles", "ok"));
    // Now the height has room for two lines only, so the text shrinks until the first line fits
    // unbroken again.
    label->setDimensions({natural.width - 1, natural.height});
    EXPECT_THAT(label->getLines(), ElementsAre("Plumeo über alles", "ok"));
}

TEST_F(Widgets, AnOutlineRingsTheLettersNoFurtherThanItsWidthAndChangesNothingElse) {
    const Window window("Test", viewSize(), Window::Mode::Offscreen);
    const auto place = [this](float x, float outline) {
        auto* label = make<Label>("Hi", "Arial", 100);
        label->setPosition({x, 300});
        if (outline > 0) label->setOutline(kRing, outline);
        scene().addChild(label);
        return label->getBoundingBox();
    };
    const Rect outlined = place(250, 4);
    const Rect plain = place(700, 0);
    // The outline must not enlarge the box; equal boxes also make the pixel counts below
    // comparable.
    ASSERT_EQ(outlined.size, plain.size);
    drawStage();
    const Picture view = window.capture();

    // Pixels of a colour, within `rect` widened by `margin` points, and beyond it.
    const auto count = [&](Color color, const Rect& rect, float margin) {
        std::pair<int, int> within = {0, 0};
        for (int y = 0; y < view.getHeight(); ++y) {
            for (int x = 0; x < view.getWidth(); ++x) {
                if (view.at(x, y).rgb() != color) continue;
                // The middle of the pixel, in points. Rows of the picture count from the top and
                // points from the bottom, so in a picture 640 high row 0 lies at 639.5.
                const Point point = {static_cast<float>(x) + 0.5f, static_cast<float>(view.getHeight() - y) - 0.5f};
                const bool near = std::abs(point.x - rect.center().x) < rect.size.width / 2 + margin &&
                                  std::abs(point.y - rect.center().y) < rect.size.height / 2 + margin;
                ++(near ? within.first : within.second);
            }
        }
        return within;
    };
    // Four points, and one for the rounding of the ring's pixels and one for their edge.
    const auto [ringNear, ringFar] = count(kRing, outlined, 6);
    // Without this, a ring that was never drawn would pass the next check.
    EXPECT_GT(ringNear, 0);
    EXPECT_EQ(ringFar, 0);
    // The letters themselves are as they are without a ring, which only the outlined label has.
    EXPECT_EQ(count(kWhite, outlined, 0).first, count(kWhite, plain, 0).first);
    // Guards the comparison above, which two labels without any white pixel would pass too.
    EXPECT_GT(count(kWhite, plain, 0).first, 100);
    EXPECT_EQ(count(kRing, plain, 6).first, 0);
}

TEST_F(Widgets, LabelsOfOneTextShareOnePictureUntilNoneShowsIt) {
    const auto show = [this](const char* text, float x) {
        auto* label = make<Label>(text, "Arial", 30);
        label->setPosition({x, 300});
        scene().addChild(label);
        return label;
    };
    Label* first = show("Row", 150);
    show("Row", 450);
    show("Other", 750);
    // A shared picture draws both rows in one call.
    drawStage();
    EXPECT_EQ(Renderer::shared().getDrawCallCount(), 2);
    // The second row still shows the shared picture, so the new text adds a third one instead of
    // replacing it.
    first->setText("Changed");
    drawStage();
    EXPECT_EQ(Renderer::shared().getDrawCallCount(), 3);

    scene().removeAllChildren();
    runFrames(1);
    // Taken when the labels are gone but their three pictures are not, as the sum at the end
    // shows.
    const int live = Object::getLiveCount();
    show("Next", 150);
    drawStage();
    // The three pictures that no label shows went; the new label and its picture came.
    EXPECT_EQ(Object::getLiveCount(), live - 3 + 2);
}

TEST_F(Widgets, ATableFlingsRecyclesBouncesBackAndTellsTapsFromDrags) {
    Rows rows;
    auto* table = make<TableView>(Size{300, 350});
    table->setDataSource(&rows);
    table->setDelegate(&rows);
    scene().addChild(table);
    table->reloadData();

    // Pulls the rows down past the top end. The content is 5000 high in a view of 350, so the top
    // is at offset -4650, to which the table must have bounced back after a second.
    drag({150, 300}, {150, 100}, 0.2f);
    runSeconds(1);
    EXPECT_EQ(table->getContentOffset(), (Point{0, 350 - 5000}));
    // At the top, row 0 spans heights 350 to 250 and row 1 spans 250 to 150, so this tap hits row
    // 1.
    tap({150, 200});

    // The finger itself moves the rows by 280, which would leave row 2 in front; an index above 8
    // takes the glide after it is lifted.
    drag({150, 50}, {150, 330}, 0.1f);
    runSeconds(3);
    EXPECT_GT(table->getUsedCells().front()->getIndex(), 8u);
    // A view of 350 touches at most five rows of 100 at once, so more cells than that would mean
    // that some were not reused.
    EXPECT_LE(rows.cellsMade, 5);
    // Neither drag counts as a tap.
    EXPECT_THAT(rows.tapped, ElementsAre(1));
}

TEST_F(Widgets, TheWheelGlidesATableAStepANotchWithinTheBoundsAndBounceOfAFling) {
    Rows rows;
    auto* table = make<TableView>(Size{300, 350});
    table->setDataSource(&rows);
    table->setDelegate(&rows);
    table->setPosition({100, 0});
    scene().addChild(table);
    table->reloadData();
    const float top = 350 - 5000;
    const float step = table->getWheelStep().y;
    ASSERT_NEAR(step, 49.7f, 0.1f);
    const auto wheel = [](Point at, float notches) { TouchDispatcher::shared().dispatchWheel(at, {0, notches}); };

    // Towards the player shows what is below; notches given before the glide ends add up.
    wheel({50, 200}, -1);
    // The notch before this one, at 50, misses the table, which begins at 100. So 1 and 2.5
    // notches count: 3.5 steps, or about 174 points.
    wheel({250, 200}, -1);
    runFrames();
    wheel({250, 200}, -2.5f);
    runSeconds(0.5f);
    EXPECT_NEAR(table->getContentOffset().y, top + 3.5f * step, 1e-3f);
    wheel({250, 200}, 3.5f);
    runSeconds(0.5f);
    EXPECT_NEAR(table->getContentOffset().y, top, 1e-3f);

    // Past the top it goes no further than a fling may overshoot, and comes back.
    float lowest = top;
    // Ten notches upwards, one a frame, then fifty frames in which to come back. The overshoot
    // stops at a fifth of the view, 70 points, hence a lowest offset of -4720.
    for (int frame = 0; frame < 60; ++frame) {
        if (frame < 10) wheel({250, 200}, 1);
        runFrames();
        lowest = std::min(lowest, table->getContentOffset().y);
    }
    EXPECT_EQ(lowest, top - 350 * 0.2f);
    EXPECT_EQ(table->getContentOffset().y, top);

    // A finger on the table holds it, and a table that cannot bounce stops at its ends.
    table->setBounceable(false);
    const Touch finger = {.id = 1, .location = {250, 200}};
    TouchDispatcher::shared().dispatch(TouchPhase::Began, finger);
    wheel({250, 200}, -1);
    runSeconds(0.5f);
    EXPECT_EQ(table->getContentOffset().y, top);
    // Cancelled rather than ended, so that lifting the finger is no tap on a row.
    TouchDispatcher::shared().dispatch(TouchPhase::Cancelled, finger);
    // Some 9900 points, far more than the whole table, and still no overshoot.
    wheel({250, 200}, 200);
    runSeconds(0.5f);
    EXPECT_EQ(table->getContentOffset().y, top);
    EXPECT_THAT(rows.tapped, testing::IsEmpty());
}

TEST_F(Widgets, ABurstStopsByItselfAndCanBeRestarted) {
    auto* emitter = make<ParticleEmitter>(ParticleSettings::explosion(10));
    scene().addChild(emitter);
    runSeconds(0.5f);
    // Being active is about giving off particles: the burst is over while all ten are still in
    // flight.
    EXPECT_FALSE(emitter->isActive());
    EXPECT_EQ(emitter->getParticleCount(), 10u);
    runSeconds(3);
    EXPECT_EQ(emitter->getParticleCount(), 0u);
    emitter->restart();
    runFrames(2);
    EXPECT_GT(emitter->getParticleCount(), 0u);
}

TEST_F(Widgets, ATrailLeavesOnlyOnceItHasDrained) {
    // Held here as well, so that the trail can still be asked for its parent after the scene has
    // let go of it.
    const Ref<SwipeTrail> trail = make<SwipeTrail>("", 4, 25);
    scene().addChild(trail);
    trail->setDrainInterval(0.1f);
    for (float x = 0; x < 100; ++x) trail->push({x, 0});
    trail->removeWhenDrained();
    // Of the hundred points pushed, 25 remain to drain, one every 0.1 seconds. That takes 2.5
    // seconds, which the two checks enclose.
    runSeconds(2.4f);
    EXPECT_TRUE(trail->getParent());
    runSeconds(0.2f);
    EXPECT_FALSE(trail->getParent());
}

}  // namespace
}  // namespace engine
