#include <gmock/gmock.h>

#include "engine/src/widgets/Label.h"
#include "engine/src/widgets/ParticleEmitter.h"
#include "engine/src/widgets/SwipeTrail.h"
#include "engine/src/widgets/TableView.h"
#include "engine/tests/support/EngineTest.h"

namespace engine {
namespace {

using testing::ElementsAre;
using Widgets = EngineTest;

/// Fifty rows, 100 high.
struct Rows : TableViewDataSource, TableViewDelegate {
    Size cellSizeForTable(TableView*) override { return {300, 100}; }
    unsigned numberOfCellsInTableView(TableView*) override { return 50; }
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

    label->setDimensions({natural.width - 1, 0});
    EXPECT_THAT(label->getLines(), ElementsAre("Plumeo über", "alles", "ok"));
    label->setDimensions({natural.width - 1, natural.height});
    EXPECT_THAT(label->getLines(), ElementsAre("Plumeo über alles", "ok"));
}

TEST_F(Widgets, ATableFlingsRecyclesBouncesBackAndTellsTapsFromDrags) {
    Rows rows;
    auto* table = make<TableView>(Size{300, 350});
    table->setDataSource(&rows);
    table->setDelegate(&rows);
    scene().addChild(table);
    table->reloadData();

    drag({150, 300}, {150, 100}, 0.2f);
    runSeconds(1);
    EXPECT_EQ(table->getContentOffset(), (Point{0, 350 - 5000}));
    tap({150, 200});

    drag({150, 50}, {150, 330}, 0.1f);
    runSeconds(3);
    EXPECT_GT(table->getUsedCells().front()->getIndex(), 8u);
    EXPECT_LE(rows.cellsMade, 5);
    EXPECT_THAT(rows.tapped, ElementsAre(1));
}

TEST_F(Widgets, ABurstStopsByItselfAndCanBeRestarted) {
    auto* emitter = make<ParticleEmitter>(ParticleSettings::explosion(10));
    scene().addChild(emitter);
    runSeconds(0.5f);
    EXPECT_FALSE(emitter->isActive());
    EXPECT_EQ(emitter->getParticleCount(), 10u);
    runSeconds(3);
    EXPECT_EQ(emitter->getParticleCount(), 0u);
    emitter->restart();
    runFrames(2);
    EXPECT_GT(emitter->getParticleCount(), 0u);
}

TEST_F(Widgets, ATrailLeavesOnlyOnceItHasDrained) {
    const Ref<SwipeTrail> trail = make<SwipeTrail>("", 4, 25);
    scene().addChild(trail);
    trail->setDrainInterval(0.1f);
    for (float x = 0; x < 100; ++x) trail->push({x, 0});
    trail->removeWhenDrained();
    runSeconds(2.4f);
    EXPECT_TRUE(trail->getParent());
    runSeconds(0.2f);
    EXPECT_FALSE(trail->getParent());
}

}  // namespace
}  // namespace engine
