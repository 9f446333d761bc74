/*
 * Checks a worker that runs jobs on a thread of its own and hands what they return, their
 * completions, to a scheduler. The completions run on the thread that updates the scheduler, so
 * the tests call `finish` to wait for the jobs and then `update` to let the completions run.
 */
#include <gmock/gmock.h>

#include <condition_variable>
#include <latch>
#include <memory>
#include <thread>
#include <vector>

#include "engine/src/core/Worker.h"

namespace engine {
namespace {

using testing::ElementsAre;

TEST(WorkerTest, JobsRunOffTheMainThreadAndCompleteInOrderOnItAtALaterUpdate) {
    Scheduler scheduler;
    Worker worker(scheduler);
    const auto main = std::this_thread::get_id();
    std::vector<int> completed;
    // Sized beforehand, so that a job writes to its own element and the vector never moves under
    // it.
    std::vector<std::thread::id> workedOn(3);
    for (int index = 0; index < 3; ++index) {
        worker.run([&, index](const std::stop_token&) -> std::function<void()> {
            workedOn[index] = std::this_thread::get_id();
            // Index and square are copied, because the completion runs after the job has returned.
            return [&, index, square = index * index] {
                EXPECT_EQ(std::this_thread::get_id(), main);
                completed.push_back(square);
                // A completion may give more work; it comes at a later update.
                if (index == 0) worker.run([&](const std::stop_token&) { return [&] { completed.push_back(-1); }; });
            };
        });
    }
    worker.finish();
    // Waiting for the jobs does not run their completions, and the worker counts as busy until
    // those have run.
    EXPECT_TRUE(completed.empty());
    EXPECT_TRUE(worker.isBusy());
    for (const auto id : workedOn) EXPECT_NE(id, main);

    scheduler.update(0);
    EXPECT_THAT(completed, ElementsAre(0, 1, 4));
    worker.finish();
    scheduler.update(0);
    EXPECT_THAT(completed, ElementsAre(0, 1, 4, -1));
    EXPECT_FALSE(worker.isBusy());
}

TEST(WorkerTest, EndingStopsTheRunningJobAndDropsWhatWaits) {
    Scheduler scheduler;
    auto worker = std::make_unique<Worker>(scheduler);
    bool isCompleted = false;
    bool didSecondRun = false;
    worker->run([&](const std::stop_token&) { return [&] { isCompleted = true; }; });
    // Leaves a completion that is due but has not run; it must be dropped along with the worker.
    worker->finish();

    std::latch started(1);
    worker->run([&](const std::stop_token& stop) -> std::function<void()> {
        started.count_down();
        std::mutex mutex;
        std::unique_lock lock(mutex);
        // The condition is never true, so this wait ends only by the stop request. Without one the
        // job would hold up the worker's end for good.
        std::condition_variable_any().wait(lock, stop, [] { return false; });
        return [&] { isCompleted = true; };
    });
    worker->run([&](const std::stop_token&) -> std::function<void()> {
        didSecondRun = true;
        return {};
    });
    // Makes sure that the job is running when the worker ends, rather than still waiting its turn.
    started.wait();
    worker.reset();

    // The scheduler outlives the worker and must have nothing of it left to call.
    scheduler.update(0);
    EXPECT_FALSE(isCompleted);
    EXPECT_FALSE(didSecondRun);
}

}  // namespace
}  // namespace engine
