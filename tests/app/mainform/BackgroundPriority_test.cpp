// The priority of the threads that work ahead at start: when they idle, and that they leave no
// thread idling behind them.
#include "BackgroundPriority.h"
#include "StartupWarmup.h"

#include <gtest/gtest.h>

#include <sched.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

namespace tovu {
namespace {

TEST(BackgroundPriority, ReadsTheRunnableTasks)
{
    const struct {
        std::string_view Text;
        int Expected;
    } cases[] = {
        {"cpu  1 2 3\nctxt 99\nprocs_running 3\nprocs_blocked 0\n", 3},
        {"intr 5\nprocs_running 12", 12},
        {"procs_running 1\n", 1},
        {"procs_blocked 4\n", -1},
        {"procs_running x\n", -1},
        {"", -1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(RunnableTasks(c.Text), c.Expected) << c.Text;
}

TEST(BackgroundPriority, IdlesOnlyWhereOtherWorkLeavesAProcessorFree)
{
    const struct {
        int Runnable;
        int Processors;
        bool Expected;
    } cases[] = {
        {1, 2, true}, {1, 15, true}, {2, 2, true}, {3, 2, false}, {5, 2, false}, {1, 1, true}, {2, 1, false},
        {-1, 4, false}, {1, 0, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ProcessorToSpare(c.Runnable, c.Processors), c.Expected) << c.Runnable << " on " << c.Processors;
}

TEST(BackgroundPriority, LowersOnlyTheCallingThread)
{
    int inThread = -1;
    std::thread([&inThread] {
        LowerCallingThreadToIdle();
        inThread = sched_getscheduler(0);
    }).join();
    EXPECT_EQ(inThread, SCHED_IDLE);
    EXPECT_EQ(sched_getscheduler(0), SCHED_OTHER);
}

TEST(BackgroundPriority, KeepsAThreadOffTheCallersProcessorUntilLetRunAnywhere)
{
    cpu_set_t all;
    ASSERT_EQ(sched_getaffinity(0, sizeof all, &all), 0);
    if (CPU_COUNT(&all) < 2)
        GTEST_SKIP() << "one processor";
    std::atomic<bool> release = false;
    std::thread worker([&release] {
        while (!release)
            std::this_thread::yield();
    });
    // The calling thread stays where it is while it asks: pinned to its processor.
    cpu_set_t here;
    CPU_ZERO(&here);
    const int processor = sched_getcpu();
    CPU_SET(processor, &here);
    ASSERT_EQ(sched_setaffinity(0, sizeof here, &here), 0);
    KeepOffCallersProcessor(worker.native_handle());
    cpu_set_t kept;
    ASSERT_EQ(pthread_getaffinity_np(worker.native_handle(), sizeof kept, &kept), 0);
    EXPECT_FALSE(CPU_ISSET(processor, &kept));
    EXPECT_EQ(CPU_COUNT(&kept), CPU_COUNT(&all) - 1);

    ASSERT_EQ(sched_setaffinity(0, sizeof all, &all), 0);
    LetRunWhereCallerMay(worker.native_handle());
    cpu_set_t let;
    ASSERT_EQ(pthread_getaffinity_np(worker.native_handle(), sizeof let, &let), 0);
    EXPECT_TRUE(CPU_EQUAL(&let, &all));
    release = true;
    worker.join();
}

// The names of this process's threads at idle priority.
[[nodiscard]] std::vector<std::string> IdleThreads()
{
    std::vector<std::string> names;
    for (const auto& task : std::filesystem::directory_iterator("/proc/self/task")) {
        if (sched_getscheduler(std::stoi(task.path().filename().string())) != SCHED_IDLE)
            continue;
        std::ifstream comm(task.path() / "comm");
        std::string name;
        std::getline(comm, name);
        names.push_back(name);
    }
    return names;
}

TEST(BackgroundPriority, TheWarmupLeavesNoThreadAtIdlePriority)
{
    {
        TFontConfigWarmup fontConfig;
        const TStartupWarmup warmup(fontConfig);
    }
    // A joined thread may still be leaving the system's list for a moment; threads that Qt started
    // from the warm-up's threads (its bus thread, the thread pool's) live on.
    std::vector<std::string> idle = IdleThreads();
    for (int i = 0; i < 200 && !idle.empty(); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        idle = IdleThreads();
    }
    EXPECT_TRUE(idle.empty()) << idle.front();
}

} // namespace
} // namespace tovu
