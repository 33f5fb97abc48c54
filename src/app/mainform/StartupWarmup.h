// Work that the first paint waits for and that other threads may do while the window is made.
#pragma once

#include <thread>

namespace tovu {

// Made before the application object: a thread has fontconfig read its configuration and its
// caches while the application connects to the display. The destructor waits for it.
class TFontConfigWarmup {
public:
    TFontConfigWarmup();
    ~TFontConfigWarmup();
    TFontConfigWarmup(const TFontConfigWarmup&) = delete;
    TFontConfigWarmup& operator=(const TFontConfigWarmup&) = delete;

    // Waits for fontconfig to be ready: two initialisations at once would both do the whole work.
    void Wait();

private:
    std::thread thread_;
};

// Made after the application object (and so gone before it), once fontconfig is ready: one thread
// loads the image format plug-ins (the clipboard lists the formats they read when the window first
// asks it for text), fills the font database with the fallbacks of the interface font and of the
// editor's default font and draws the tool bar's pictures; another connects to the session bus,
// which Qt's accessibility bridge joins when the window is shown. Qt guards the first three with
// its own locks: whatever the window needs before a thread has it simply waits for it; a picture
// not yet drawn ahead is drawn when painted. The destructor waits for the threads, which use the
// application.
class TStartupWarmup {
public:
    explicit TStartupWarmup(TFontConfigWarmup& fontConfig);
    ~TStartupWarmup();
    TStartupWarmup(const TStartupWarmup&) = delete;
    TStartupWarmup& operator=(const TStartupWarmup&) = delete;

private:
    std::thread resources_;
    std::thread bus_;
};

} // namespace tovu
