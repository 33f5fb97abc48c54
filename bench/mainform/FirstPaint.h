// Reports the moment a window is first painted, on standard output, and ends the program.
#pragma once

class QWidget;

namespace tovubench {

// After the first paint of window's frame has been handled, prints "painted <ns>" with the
// monotonic clock's reading and quits the application's event loop.
void ReportFirstPaint(QWidget& window);

}  // namespace tovubench
