// The thread that loads fontconfig while the application connects to the display.
#include "StartupWarmup.h"

#include <fontconfig/fontconfig.h>

namespace tovu {

TFontConfigWarmup::TFontConfigWarmup()
    // Qt initialises fontconfig when its font database is first used; done first, it finds it
    // ready. A failure here is Qt's to meet again and report.
    : thread_([] { (void)FcInit(); })
{
}

TFontConfigWarmup::~TFontConfigWarmup()
{
    Wait();
}

void TFontConfigWarmup::Wait()
{
    if (thread_.joinable())
        thread_.join();
}

} // namespace tovu
