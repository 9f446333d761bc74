/*
 * Builds duration strategies from snippets of XML and spends them frame by frame, writing each run
 * as a string of marks, so that budget, pauses and reset can be compared at a glance. The gauge is
 * checked apart from that, at its lower end and without a budget.
 */
#include <gtest/gtest.h>

#include "game/src/strategies/duration/SDFactory.h"

namespace plumeo {
namespace {

std::unique_ptr<SD> build(const char* name, const char* parameters) {
    pugi::xml_document document;
    document.load_string(parameters);
    // The document dies on return, so a strategy must have taken its parameters by then. An empty
    // snippet still gives a valid root, just without children.
    return SDFactory().get(name, document.root());
}

/// One mark for each active frame until the budget is over: '#' when the effects applied.
std::string spend(SD& duration) {
    constexpr float kFrame = 0.25f;
    std::string frames;
    // The body runs before the first check, so a strategy without a budget still yields one mark,
    // and the limit of 12 ends one that is never over.
    do {
        const bool applies = duration.checkTime(kFrame);
        if (applies) duration.saveTime(kFrame);
        frames += applies ? '#' : '.';
    } while (!duration.isOver() && frames.size() < 12);
    return frames;
}

TEST(DurationTest, EachKindSpendsItsBudgetAndGetsItBackForTheNextRun) {
    const struct {
        const char* name;
        const char* parameters;
        const char* frames;
    } cases[] = {
        {"SDTime", "<duree value='0.9'/>", "####"},
        {"SDTime", "", "."},
        {"SDUses", "<numberOfUses value='3'/>", "###"},
        {"SDUses", "", "."},
        {"SDUnlimited", "", "############"},
        {"SDPlayAndWait", "<duree value='3'/><cycleNumber value='2'/>", "##...###."},
        {"SDPlayAndWait", "<duree value='3'/>", "..."},
    };
    // For 0.9 seconds, three frames spend 0.75, so a fourth still applies and ends it. The second
    // spend() must give the same string after reset().
    for (const auto& [name, parameters, frames] : cases) {
        const auto duration = build(name, parameters);
        EXPECT_EQ(spend(*duration), frames) << name << parameters;
        duration->reset();
        EXPECT_EQ(spend(*duration), frames) << name << parameters;
    }
}

TEST(DurationTest, TheGaugeNeverLeavesItsRange) {
    const auto time = build("SDTime", "<duree value='2'/>");
    time->saveTime(0.5f);
    EXPECT_EQ(time->getPourcentage(), 0.75f);
    // Far more than the 1.5 seconds left; the gauge stops at 0 instead of going negative.
    time->saveTime(5);
    EXPECT_EQ(time->getPourcentage(), 0);

    for (const char* name : {"SDTime", "SDUses", "SDPlayAndWait"}) {
        // Dividing by a missing budget would give NaN, which equals nothing, so this would fail.
        EXPECT_EQ(build(name, "")->getPourcentage(), 0) << name << " without a budget";
    }
}

}  // namespace

}  // namespace plumeo
