// The threads that load the image format plug-ins and the fonts and connect to the session bus
// while the main window is made.
#include "StartupWarmup.h"

#include "ztFont.h"

#include <QDBusConnection>
#include <QFont>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QImageReader>
#include <QString>

namespace tovu {

TStartupWarmup::TStartupWarmup()
    : resources_([interfaceFont = QGuiApplication::font().toString(), editorFamily = zt::TFont().Name] {
          // Listing the formats loads every plug-in once; Qt moves their objects to the main thread.
          (void)QImageReader::supportedImageFormats();
          // Fonts of this thread's own, never shared with the main thread's: the engines stay here,
          // the database and the fallback lists are what both threads share. Each script has its
          // own fallbacks, and the menus and most of the editor's letters are Cyrillic.
          const QString sample = QStringLiteral("Файл File");
          QFont font;
          font.fromString(interfaceFont);
          (void)QFontMetrics(font).horizontalAdvance(sample);
          (void)QFontMetrics(QFont(QString::fromStdString(editorFamily))).horizontalAdvance(sample);
      }),
      // The connection is made once per program and kept; without a bus the attempt fails here.
      bus_([] { (void)QDBusConnection::sessionBus().isConnected(); })
{
}

TStartupWarmup::~TStartupWarmup()
{
    resources_.join();
    bus_.join();
}

} // namespace tovu
