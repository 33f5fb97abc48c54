// How long a Qt test waits for what the platform does in its own time (a window shown or
// activated, a timer's tick): long enough for a loaded machine, and never waited out when it comes.
#pragma once

namespace tovu::test {

inline constexpr int kWindowWaitMs = 30000;

}  // namespace tovu::test
