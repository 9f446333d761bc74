/*
 * Checks the lifetimes the engine's core relies on: objects that live until the frame ends unless
 * a reference holds them, and observers and tasks that live as long as their subscription. Frames
 * are run by hand, so a test can look at the state before and after one.
 */
#include "engine/src/core/NotificationCenter.h"
#include "engine/src/core/Scheduler.h"
#include "engine/src/core/Values.h"
#include "engine/tests/support/EngineTest.h"

namespace engine {
namespace {

using Core = EngineTest;

TEST_F(Core, AMadeObjectLastsForTheFrameUnlessItIsHeld) {
    // Counted from here, as other objects may already be alive.
    const int before = Object::getLiveCount();
    make<String>("passing");
    Ref<Array> held = make<Array>();
    held->add(make<Bool>(true));
    EXPECT_EQ(Object::getLiveCount(), before + 3);

    runFrames();
    // The text is gone; the array lives through its reference and the boolean through the array.
    // Dropping the reference frees both at once, without another frame.
    EXPECT_EQ(Object::getLiveCount(), before + 2);
    held = nullptr;
    EXPECT_EQ(Object::getLiveCount(), before);
}

TEST_F(Core, ObserversMayComeAndGoWhileANotificationIsDelivered) {
    auto& center = NotificationCenter::shared();
    std::string heard;
    Subscription first, second, late;
    first = center.observe("event", [&](Object*) {
        first.cancel();
        second.cancel();
        late = center.observe("event", [&](Object*) { heard += "late "; });
        heard += "first ";
    });
    second = center.observe("event", [&](Object*) { heard += "second "; });

    center.post("event");
    // The second observer was cancelled before its turn, and the late one joined too late for this
    // round. It hears the next post.
    EXPECT_EQ(heard, "first ");
    center.post("event");
    center.post("another event");
    EXPECT_EQ(heard, "first late ");
}

TEST_F(Core, AScheduledTaskKeepsItsIntervalAndEndsWithItsSubscription) {
    std::vector<float> elapsed;
    {
        const Subscription task = Scheduler::shared().schedule([&](float dt) { elapsed.push_back(dt); }, 0.09f);
        runFrames(13);
    }
    runFrames(13);
    // Two calls in the first 13 frames and none in the next 13, after the subscription has ended
    // with its scope.
    ASSERT_EQ(elapsed.size(), 2u);
    // The task gets the time that really passed, about 0.1, not the 0.09 it asked for.
    EXPECT_NEAR(elapsed[1], 0.1f, 1e-4f);
}

TEST_F(Core, AHiccupCountsAsATwentiethOfASecond) {
    float seen = 0;
    const Subscription task = Scheduler::shared().schedule([&](float dt) { seen = dt; });
    runFrames(1, 3);
    EXPECT_EQ(seen, 1.f / 20);
}

}  // namespace
}  // namespace engine
