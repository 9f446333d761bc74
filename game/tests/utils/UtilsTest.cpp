/*
 * Checks the rounding, bag, CSV, timer and debug-drawing helpers against small, hand-worked
 * inputs. The plain `TEST` cases need no fixture, while those on `UtilsTest` use its folder, its
 * clock and the shared stage. A running timer fires when the manager is polled, so the timer test
 * first moves the clock and then calls `checkTimer`.
 */
#include <gmock/gmock.h>

#include "engine/src/render/NullRenderer.h"
#include "engine/src/scene/Stage.h"
#include "engine/tests/support/EngineTest.h"
#include "game/src/utils/Arrondi.h"
#include "game/src/utils/Bag.h"
#include "game/src/utils/CSV.h"
#include "game/src/utils/DebugDraw.h"
#include "game/src/utils/Timer.h"
#include "game/src/utils/TimerManager.h"

namespace plumeo {

namespace {

using csvtable::CSV;
using testing::ElementsAre;
using Rows = std::vector<CSV::Row>;

TEST(BagTest, RemoveFillsTheHoleWithTheLastElement) {
    int a, b, c;
    Bag<int*> bag(0);
    for (int* element : {&a, &b, &c}) bag.add(element);

    // Once index 0 is gone, the last element `c` stands in its place, so the order is c, b. With
    // `b` removed too, index 1 lies past the end and gives null.
    EXPECT_EQ(bag.remove(0), &a);
    EXPECT_THAT(std::vector(bag.begin(), bag.end()), ElementsAre(&c, &b));
    EXPECT_FALSE(bag.remove(&a));
    EXPECT_TRUE(bag.remove(&b));
    EXPECT_EQ(bag.remove(1), nullptr);
    EXPECT_THAT(std::vector(bag.begin(), bag.end()), ElementsAre(&c));
}

TEST(ArrondiTest, AnExactHalfRoundsDown) {
    // 15 leaves a remainder of exactly half the step and falls to 10; one more tips the result to
    // 20.
    EXPECT_EQ(arrondi(15, 10), 10);
    EXPECT_EQ(arrondi(16, 10), 20);
    EXPECT_EQ(arrondi(-16, 10), -10);
}

TEST(CSVTest, ReadsValuesIntoTheColumnsInTurn) {
    const std::pair<const char*, Rows> cases[] = {
        {"a,b\n1,2\n3,4\n", {{{"a", "1"}, {"b", "2"}}, {{"a", "3"}, {"b", "4"}}}},
        {"a,b\n1,2,3\n4\n", {{{"a", "1"}, {"b", "2"}}, {{"a", "3"}, {"b", "4"}}}},
        {"a,b\r\n1,2\r\n3,4\r\n", {{{"a", "1"}, {"b", "2"}}, {{"a", "3"}, {"b", "4\r"}}}},
        {"a,b\n\"x,\"\"y\",\"z\"\n", {{{"a", "x,\"\"y"}, {"b", "z"}}}},
        {",b\n1,2\n", {{{"", "1"}, {"b", "2"}}}},
        {"h\n1;2;3\n\"open", {{{"h", "1;2;3"}}, {{"h", "\"open"}}}},
        {"h\n", {{}}},
        {"", {{}}},
    };
    for (const auto& [text, rows] : cases) {
        CSV reader;
        reader.set(text);
        EXPECT_EQ(reader.read(), rows) << text;
    }
}

TEST(CSVTest, SplitsAtAnyDelimiterOrAtTheWholeOne) {
    // With the last flag set, the delimiter matches only as a whole; otherwise each of its
    // characters separates. The flag before it drops empty parts, which the first case keeps.
    EXPECT_THAT(csvtable::split("a;;b;", ";", false, false), ElementsAre("a", "", "b", ""));
    EXPECT_THAT(csvtable::split("a;,b;", ",;", true, false), ElementsAre("a", "b"));
    EXPECT_THAT(csvtable::split("a;,b;", ";,", false, true), ElementsAre("a", "b;"));
    EXPECT_THAT(csvtable::split("a;b", "", false, true), ElementsAre("a;b"));
}

using UtilsTest = engine::EngineTest;

TEST_F(UtilsTest, ACSVFileThatEndsWithALineFeedHasAnEmptyLastRow) {
    // Unlike text given to `set`, a file's closing line feed counts, hence the second row with an
    // empty h. A missing file reads as one row without columns.
    EXPECT_EQ(CSV(writeFile("whole.csv", "h\nx\n")).read(), (Rows{{{"h", "x"}}, {{"h", ""}}}));
    EXPECT_EQ(CSV(writeFile("cut.csv", "h\nx")).read(), (Rows{{{"h", "x"}}}));
    EXPECT_EQ(CSV(m_folder / "missing.csv").read(), Rows(1));
}

TEST_F(UtilsTest, ATimerFiresOnceForEachStartAndNeverOnceStoppedOrDestroyed) {
    TimerManager& timers = *TimerManager::getInstance();
    int fired = 0;
    auto timer = std::make_unique<Timer>(900, [&] { ++fired; });
    timers.addTimer(timer.get());
    const auto firedAfter = [&](double seconds) {
        m_clock.advance(seconds);
        timers.checkTimer();
        return fired;
    };

    timer->resume(Timer::kNotRunning);
    EXPECT_EQ(firedAfter(0), 0);
    // Resuming from a start 100 s ago leaves 800 of the 900 s.
    timer->resume(kStartTime - 100);
    EXPECT_EQ(timer->getTimeLeft(), 800);
    EXPECT_EQ(firedAfter(799), 0);
    EXPECT_EQ(firedAfter(1), 1);
    EXPECT_EQ(firedAfter(900), 1);

    // The clock now stands 1700 s past `kStartTime`, so this timer is overdue and fires within
    // `resume`, without a poll.
    timer->resume(kStartTime);
    EXPECT_EQ(fired, 2);

    timer->beginTimer();
    timer->stop();
    EXPECT_EQ(firedAfter(900), 2);
    timer->beginTimer();
    timer.reset();
    EXPECT_EQ(firedAfter(900), 2);
}

TEST_F(UtilsTest, DebugLinesAreDrawnInTheirColourUntilCleared) {
    auto& renderer = static_cast<engine::NullRenderer&>(engine::Renderer::shared());
    const auto draw = [&] {
        renderer.beginFrame(engine::viewSize());
        engine::Stage::shared().draw();
        renderer.endFrame();
        return renderer.getDrawnQuads();
    };
    auto* overlay = engine::make<DebugDraw>();
    overlay->setPosition({100, 0});
    scene().addChild(overlay);

    overlay->appendLine({10, 20}, {50, 20}, 1, 0, 0);
    const auto drawn = draw();
    ASSERT_EQ(drawn.size(), 1u);
    // The overlay's offset of 100 plus the line's end at 50 gives x = 150; the half unit in y
    // comes from the line's thickness.
    EXPECT_EQ(drawn[0].quad[2].position, (engine::Point{150, 20.5f}));
    EXPECT_EQ(drawn[0].quad[2].color, (engine::ColorA{255, 0, 0, 255}));

    overlay->clear();
    EXPECT_TRUE(draw().empty());
}

}  // namespace

}  // namespace plumeo
