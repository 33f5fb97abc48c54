// The scheduling priority and the processors of the threads that prepare the start beside the
// main thread.
#pragma once

#include <pthread.h>

#include <string_view>

namespace tovu {

// Answers the count of runnable tasks in /proc/stat's text (its "procs_running" line, which counts
// the reader too), or -1 when the text has none.
[[nodiscard]] int RunnableTasks(std::string_view procStat);

// Whether `runnable` tasks, the caller among them, leave a processor of `processors` free of other
// work: only then may background work yield to everything else, as it still finds a processor
// whenever the caller waits. Unknown counts (negative) answer false.
[[nodiscard]] bool ProcessorToSpare(int runnable, int processors);

// The same for this moment: the system's runnable tasks against the processors this process may
// use.
[[nodiscard]] bool ProcessorToSpareNow();

// Puts the calling thread at idle priority: it runs only where no other thread wants the
// processor, and a thread that wakes takes the processor from it at once. A thread it starts
// inherits the priority. Nothing changes where the system refuses.
void LowerCallingThreadToIdle();

// Keeps `thread` off the processor the calling thread runs on, where it may run elsewhere: the
// two then share neither the processor's time nor its caches.
void KeepOffCallersProcessor(pthread_t thread);

// Lets `thread` run on every processor the calling thread may run on.
void LetRunWhereCallerMay(pthread_t thread);

} // namespace tovu
