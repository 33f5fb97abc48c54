// The scheduling priority and the processors of the threads that prepare the start beside the
// main thread.
#include "BackgroundPriority.h"

#include <sched.h>

#include <algorithm>
#include <charconv>
#include <fstream>
#include <sstream>

namespace tovu {

// Weighs the runnable tasks in /proc/stat against the processors the caller may use, and changes
// threads' scheduling policy or affinity. The functions share no state: ProcessorToSpareNow passes
// RunnableTasks' count to ProcessorToSpare, so an unreadable text becomes -1 and answers false. A
// refused change is ignored and leaves the thread as it was.
int RunnableTasks(std::string_view procStat)
{
    constexpr std::string_view key = "procs_running ";
    for (std::size_t at = 0; at < procStat.size();) {
        // With no newline left, find gives npos and min turns it into the text's end, so an
        // unterminated last line is read too.
        const std::size_t end = std::min(procStat.find('\n', at), procStat.size());
        const std::string_view line = procStat.substr(at, end - at);
        if (line.substr(0, key.size()) == key) {
            int count = -1;
            const std::string_view digits = line.substr(key.size());
            const auto [last, error] = std::from_chars(digits.data(), digits.data() + digits.size(), count);
            return error == std::errc() ? count : -1;
        }
        at = end + 1;
    }
    return -1;
}

bool ProcessorToSpare(int runnable, int processors)
{
    // With 4 processors, a count of 4 is the caller and three others and answers true; 5 answers
    // false.
    return runnable >= 0 && processors > 0 && runnable <= processors;
}

bool ProcessorToSpareNow()
{
    cpu_set_t allowed;
    if (sched_getaffinity(0, sizeof allowed, &allowed) != 0)
        return false;
    std::ifstream file("/proc/stat");
    std::ostringstream text;
    text << file.rdbuf();
    return ProcessorToSpare(RunnableTasks(text.view()), CPU_COUNT(&allowed));
}

void LowerCallingThreadToIdle()
{
    const sched_param none{};
    (void)sched_setscheduler(0, SCHED_IDLE, &none);
}

void KeepOffCallersProcessor(pthread_t thread)
{
    const int processor = sched_getcpu();
    cpu_set_t allowed;
    if (processor < 0 || pthread_getaffinity_np(thread, sizeof allowed, &allowed) != 0)
        return;
    CPU_CLR(processor, &allowed);
    // A thread allowed only on this processor would be left with an empty mask, so it keeps its
    // own.
    if (CPU_COUNT(&allowed) > 0)
        (void)pthread_setaffinity_np(thread, sizeof allowed, &allowed);
}

void LetRunWhereCallerMay(pthread_t thread)
{
    cpu_set_t allowed;
    if (sched_getaffinity(0, sizeof allowed, &allowed) == 0)
        (void)pthread_setaffinity_np(thread, sizeof allowed, &allowed);
}

} // namespace tovu
