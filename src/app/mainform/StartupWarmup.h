// Work that the first paint waits for and that other threads may do while the window is made.
#pragma once

#include <thread>

namespace tovu {

// Made before the application object: a thread has fontconfig read its configuration and its
// caches while the application connects to the display. The destructor waits for it.
//
// Where other work leaves a processor free at start, this thread and the first of the warm-up's
// run at idle priority. A thread of normal priority keeps its processor until its time slice
// ends, and the scheduler may wake the display server, the window manager or Qt's event reader on
// that busy processor rather than on a free one: each of the window's round trips to the display
// would then wait. On a fully busy machine idle priority would starve them instead, while the
// main thread may be waiting for them.
class TFontConfigWarmup {
public:
    TFontConfigWarmup();
    ~TFontConfigWarmup();
    TFontConfigWarmup(const TFontConfigWarmup&) = delete;
    TFontConfigWarmup& operator=(const TFontConfigWarmup&) = delete;

    // Waits for fontconfig to be ready: two initialisations at once would both do the whole work.
    void Wait();

    // Whether the threads that work ahead run at idle priority.
    [[nodiscard]] bool BackgroundIdles() const { return backgroundIdles_; }

private:
    bool backgroundIdles_;
    std::thread thread_;
};

// Made after the application object (and so gone before it), once fontconfig is ready: one thread,
// at idle priority where the start may idle, loads the image format plug-ins (the clipboard lists
// the formats they read when the window first asks it for text) and fills the font database with
// the fallbacks of the interface font and of the editor's default font; another, at normal
// priority, connects to the session bus, which Qt's accessibility bridge joins when the window is
// shown, and draws the tool bar's pictures. Qt guards all of it with its own locks: whatever the
// window needs before a thread has it simply waits for it; a picture not yet drawn ahead is drawn
// when painted. The destructor waits for the threads, which use the application.
class TStartupWarmup {
public:
    explicit TStartupWarmup(TFontConfigWarmup& fontConfig);
    ~TStartupWarmup();
    TStartupWarmup(const TStartupWarmup&) = delete;
    TStartupWarmup& operator=(const TStartupWarmup&) = delete;

private:
    std::thread idleWork_;
    std::thread normalWork_;
};

} // namespace tovu
