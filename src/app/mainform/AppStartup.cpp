// What the program prepares before and right after the application object exists.
#include "AppStartup.h"

#include "FormDialogs.h"
#include "MainForm.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <unistd.h>

namespace tovu {

void PrepareBrowserEngine()
{
    if (geteuid() == 0)
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
}

void LoadRussianTranslations(QApplication& app)
{
    // The whole interface is Russian whatever the system's language is.
    QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
    auto* translator = new QTranslator(&app);
    if (translator->load(QLocale(QLocale::Russian), QStringLiteral("qtbase"), QStringLiteral("_"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(translator);
    else
        delete translator;
}

int RunProgram(int argc, char* argv[], const std::function<void(TMainForm&)>& beforeShow)
{
    PrepareBrowserEngine();
    QApplication app(argc, argv);
    LoadRussianTranslations(app);
    TQtFormDialogs dialogs;
    TMainForm form(dialogs);
    if (beforeShow)
        beforeShow(form);
    form.showMaximized();
    return QApplication::exec();
}

} // namespace tovu
