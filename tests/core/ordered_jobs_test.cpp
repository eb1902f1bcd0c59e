/*
 * Checks RunInOrder, which makes items 1 to a given count on several jobs and hands them to a
 * taker in order, until the taker returns false. The tests run with 1, 2 and 8 jobs and look at
 * the order, the early stop, how far making may run ahead of taking, and an empty run. On Linux,
 * DefaultJobs is checked against the cores allowed.
 */
#include "cli/ordered_jobs.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>

namespace ketta::cli {
namespace {

#ifdef __linux__
// Held to one core, the default is one job, whatever the machine has.
TEST(DefaultJobsTest, FollowsTheCoresTheProcessMayUse) {
    cpu_set_t before;
    ASSERT_EQ(sched_getaffinity(0, sizeof before, &before), 0);
    // Looks for a core already allowed, as core 0 may be barred to this process.
    int first = 0;
    while (!CPU_ISSET(first, &before)) ++first;
    cpu_set_t one;
    CPU_ZERO(&one);
    CPU_SET(first, &one);
    ASSERT_EQ(sched_setaffinity(0, sizeof one, &one), 0);
    const int held = DefaultJobs();
    // The old mask goes back before the result is judged, so later tests have all their cores
    // again.
    ASSERT_EQ(sched_setaffinity(0, sizeof before, &before), 0);
    EXPECT_EQ(held, 1);
    EXPECT_EQ(DefaultJobs(), CPU_COUNT(&before));
}
#endif

class RunInOrderTest : public ::testing::TestWithParam<int> {};

// Items that take uneven times still arrive in their order.
TEST_P(RunInOrderTest, TakesItemsInTheirOrder) {
    std::vector<long long> taken;
    RunInOrder<long long>(
        GetParam(), 60,
        [](long long i) {
            // Item 1 sleeps 400 microseconds, item 2 800 and item 3 only 100, so with several jobs
            // later items can be ready first.
            std::this_thread::sleep_for(std::chrono::microseconds((i * 37) % 11 * 100));
            return i * i;
        },
        [&](long long i, long long& item) {
            EXPECT_EQ(item, i * i);
            taken.push_back(i);
            return true;
        });
    ASSERT_EQ(taken.size(), 60u);
    for (long long i = 1; i <= 60; ++i) EXPECT_EQ(taken[static_cast<size_t>(i - 1)], i);
}

TEST_P(RunInOrderTest, StopsWhenTheTakerHasEnoughAndMakesBoundedlyAhead) {
    const int jobs = GetParam();
    // Atomic because several jobs may make items at once; the counts below are touched only by the
    // taker.
    std::atomic<long long> made{0};
    long long takenCount = 0;
    long long mostAhead = 0;
    RunInOrder<int>(
        jobs, 1000000,
        [&](long long) {
            ++made;
            return 0;
        },
        [&](long long, int&) {
            ++takenCount;
            mostAhead = std::max(mostAhead, made.load() - takenCount);
            return takenCount < 5;
        });
    EXPECT_EQ(takenCount, 5);
    // Five items taken, those allowed ahead, and one more that each job may have in hand when the
    // run stops.
    EXPECT_LE(made.load(), 5 + MakeAhead(jobs) + jobs);
    EXPECT_LE(mostAhead, MakeAhead(jobs) + jobs);
}

TEST_P(RunInOrderTest, NothingToMake) {
    bool called = false;
    RunInOrder<int>(
        GetParam(), 0,
        [&](long long) {
            called = true;
            return 0;
        },
        [&](long long, int&) {
            called = true;
            return true;
        });
    EXPECT_FALSE(called);
}

INSTANTIATE_TEST_SUITE_P(Jobs, RunInOrderTest, ::testing::Values(1, 2, 8),
                         [](const auto& row) { return std::to_string(row.param) + "Jobs"; });

}  // namespace
}  // namespace ketta::cli
