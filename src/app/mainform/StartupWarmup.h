// Work that the first paint waits for and that another thread may do while the window is made.
#pragma once

#include <thread>

namespace tovu {

// From its construction (the application object must exist) another thread loads the image
// format plug-ins (the style reads its own pictures through them when the menu bar and the tool
// bar are made) and fills the font database with the fallbacks of the interface font and of the
// editor's default font. Qt guards both with its own locks: whatever the window needs before the
// thread has it simply waits for it. The destructor waits for the thread.
class TStartupWarmup {
public:
    TStartupWarmup();
    ~TStartupWarmup();
    TStartupWarmup(const TStartupWarmup&) = delete;
    TStartupWarmup& operator=(const TStartupWarmup&) = delete;

private:
    std::thread thread_;
};

} // namespace tovu
