// Work spread over several threads with results taken in order: item i is
// made by whichever thread is free, but the caller sees item 1, then 2, and
// so on, exactly as one thread would hand them out. Each item must depend on
// its number alone (its own seed, its own puzzle), which is what makes the
// output of N jobs equal to that of one.
#pragma once

#include <algorithm>
#include <condition_variable>
#include <functional>
#include <map>
#include <mutex>
#include <thread>
#include <vector>

#ifdef __linux__
#include <sched.h>
#endif

namespace ketta::cli {

// The number of jobs when none is asked: every core the process may run on.
// A process held to fewer cores than the machine has (taskset, a container's
// CPU set) would otherwise share them among more threads than they hold, and
// each puzzle's time budget, which is counted on the clock, would run out
// while its thread waits for a core.
inline int DefaultJobs() {
#ifdef __linux__
    cpu_set_t allowed;
    CPU_ZERO(&allowed);
    if (sched_getaffinity(0, sizeof allowed, &allowed) == 0 && CPU_COUNT(&allowed) > 0)
        return CPU_COUNT(&allowed);
#endif
    return static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
}

// How many items the threads may make beyond the one the taker waits for.
// One slow item (a hard puzzle among quick ones) must not stall the others:
// with a window of a few items per thread, eight threads sat idle behind each
// hard puzzle, and solving a dense file on eight cores went only 5.7 times as
// fast as on one; at 64 a thread, 7.5 times. The items waiting are a line of
// text each.
inline long long MakeAhead(int jobs) {
    return 64LL * jobs;
}

// Makes items 1..limit with make(i) on `jobs` threads and hands each to
// take(i, item) on the calling thread in the order of i. When take returns
// false no further item is taken; the items already being made are finished
// and dropped. Threads run ahead of the taker by a bounded number of items.
template <typename Item>
void RunInOrder(int jobs, long long limit, const std::function<Item(long long)>& make,
                const std::function<bool(long long, Item&)>& take) {
    if (jobs <= 1) {
        for (long long i = 1; i <= limit; ++i) {
            Item item = make(i);
            if (!take(i, item)) return;
        }
        return;
    }
    const long long ahead = MakeAhead(jobs);
    std::mutex mutex;
    std::condition_variable changed;
    std::map<long long, Item> done;
    long long nextToMake = 1;
    long long nextToTake = 1;
    bool stop = false;

    auto worker = [&] {
        std::unique_lock<std::mutex> lock(mutex);
        while (true) {
            changed.wait(lock, [&] {
                return stop || nextToMake > limit || nextToMake < nextToTake + ahead;
            });
            if (stop || nextToMake > limit) return;
            const long long i = nextToMake++;
            lock.unlock();
            Item item = make(i);
            lock.lock();
            done.emplace(i, std::move(item));
            changed.notify_all();
        }
    };
    std::vector<std::thread> threads;
    for (int t = 0; t < jobs; ++t) threads.emplace_back(worker);

    {
        std::unique_lock<std::mutex> lock(mutex);
        while (nextToTake <= limit) {
            changed.wait(lock, [&] { return done.count(nextToTake) != 0; });
            Item item = std::move(done.at(nextToTake));
            done.erase(nextToTake);
            const long long i = nextToTake++;
            changed.notify_all();
            lock.unlock();
            const bool more = take(i, item);
            lock.lock();
            if (!more) break;
        }
        stop = true;
        changed.notify_all();
    }
    for (std::thread& thread : threads) thread.join();
}

}  // namespace ketta::cli
