// Work that the first paint waits for and that another thread may do while the window is made.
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

    // Waits for fontconfig to be ready: two initialisations at once would both do the whole work,
    // so the window waits before Qt's font database first asks for it.
    void Wait();

private:
    std::thread thread_;
};

} // namespace tovu
