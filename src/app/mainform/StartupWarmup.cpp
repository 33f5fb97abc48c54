// The thread that loads the image format plug-ins and the fonts while the main window is made.
#include "StartupWarmup.h"

#include "ztFont.h"

#include <QFont>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QImageReader>
#include <QString>

namespace tovu {

TStartupWarmup::TStartupWarmup()
    : thread_([interfaceFont = QGuiApplication::font().toString(), editorFamily = zt::TFont().Name] {
          // Listing the formats loads every plug-in once; Qt moves their objects to the main thread.
          (void)QImageReader::supportedImageFormats();
          // Fonts of this thread's own, never shared with the main thread's: the engines stay here,
          // the database and the fallback lists are what both threads share.
          // Each script has its fallbacks: the menus and the editor's letters are Cyrillic.
          const QString sample = QStringLiteral("Файл File");
          QFont font;
          font.fromString(interfaceFont);
          (void)QFontMetrics(font).horizontalAdvance(sample);
          (void)QFontMetrics(QFont(QString::fromStdString(editorFamily))).horizontalAdvance(sample);
      })
{
}

TStartupWarmup::~TStartupWarmup()
{
    thread_.join();
}

} // namespace tovu
