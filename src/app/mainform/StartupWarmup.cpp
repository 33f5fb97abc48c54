// The threads that load fontconfig, the image format plug-ins and the fonts, draw the tool bar's
// pictures and connect to the session bus while the main window is made.
#include "StartupWarmup.h"

#include "BackgroundPriority.h"
#include "ToolBarActions.h"
#include "ztFont.h"

#include <QDBusConnection>
#include <QFont>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QImageReader>
#include <QScreen>
#include <QString>

#include <fontconfig/fontconfig.h>

namespace tovu {

TFontConfigWarmup::TFontConfigWarmup()
    : backgroundIdles_(ProcessorToSpareNow()),
      // Qt initialises fontconfig when its font database is first used; done first, it finds it
      // ready. A failure here is Qt's to meet again and report.
      thread_([idles = backgroundIdles_] {
          if (idles)
              LowerCallingThreadToIdle();
          (void)FcInit();
      })
{
    // The application object's start is mostly round trips to the display, and the main thread
    // wakes after each where it ran.
    KeepOffCallersProcessor(thread_.native_handle());
}

TFontConfigWarmup::~TFontConfigWarmup()
{
    Wait();
}

void TFontConfigWarmup::Wait()
{
    if (!thread_.joinable())
        return;
    // The processor of the waiting thread is free for it now.
    LetRunWhereCallerMay(thread_.native_handle());
    thread_.join();
}

TStartupWarmup::TStartupWarmup(TFontConfigWarmup& fontConfig)
{
    fontConfig.Wait();
    const QScreen* screen = QGuiApplication::primaryScreen();
    const double scale = screen != nullptr ? screen->devicePixelRatio() : 1.0;
    idleWork_ = std::thread([interfaceFont = QGuiApplication::font().toString(), editorFamily = zt::TFont().Name,
                            idles = fontConfig.BackgroundIdles()] {
        if (idles)
            LowerCallingThreadToIdle();
        // Listing the formats loads every plug-in once; Qt moves their objects to the main thread.
        (void)QImageReader::supportedImageFormats();
        // Fonts of this thread's own, never shared with the main thread's: the engines stay here,
        // the database and the fallback lists are what both threads share. Each script has its
        // own fallbacks, and the menus and most of the editor's letters are Cyrillic.
        const QString sample = QStringLiteral("Файл File");
        QFont font;
        font.fromString(interfaceFont);
        (void)QFontMetrics(font).horizontalAdvance(sample);
        const QFont editorFont(QString::fromStdString(editorFamily));
        (void)QFontMetrics(editorFont).horizontalAdvance(sample);
    });
    // Work that starts threads of Qt's own, which inherit the priority of the thread that starts
    // them and live as long as the program: Qt's bus thread, and the painting threads of the
    // global thread pool.
    normalWork_ = std::thread([scale] {
        // The connection is made once per program and kept; without a bus the attempt fails here.
        (void)QDBusConnection::sessionBus().isConnected();
        // The tool bar is painted last: its drawn pictures.
        TToolBarActions::DrawPicturesAhead(scale);
    });
}

TStartupWarmup::~TStartupWarmup()
{
    idleWork_.join();
    normalWork_.join();
}

} // namespace tovu
