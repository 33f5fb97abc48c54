// What the program prepares before and right after the application object exists.
#include "AppStartup.h"

#include "AppStyle.h"
#include "DialogHost.h"
#include "FormCompanions.h"
#include "InstallLayout.h"
#include "MainForm.h"
#include "PageCheckCommand.h"
#include "ProgramIcon.h"
#include "ProgramOptions.h"
#include "ProgramVersion.h"
#include "QtFileDialogs.h"
#include "QtMessageBoxes.h"
#include "QtSettingsRegistry.h"
#include "QtText.h"
#include "ShellVerb.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <iostream>

namespace tovu {

void PrepareBrowserEngine() {
    if (geteuid() == 0) qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
}

namespace {

// Qt 6 asks for the kinds the file dialogs list ("Folder", "Drive") under a context of their own,
// which the Russian catalogue still files under the file dialog's.
class TFileKindTranslator final : public QTranslator {
public:
    TFileKindTranslator(const QTranslator& catalogue, QObject* parent) : QTranslator(parent), catalogue_(catalogue) {}

    QString translate(const char* context, const char* sourceText, const char* disambiguation, int n) const override {
        if (qstrcmp(context, "QAbstractFileIconProvider") != 0) return {};
        return catalogue_.translate("QFileDialog", sourceText, disambiguation, n);
    }
    [[nodiscard]] bool isEmpty() const override { return false; }

private:
    const QTranslator& catalogue_;
};

}  // namespace

void LoadRussianTranslations(QApplication& app) {
    // The whole interface is Russian whatever the system's language is.
    QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
    auto* translator = new QTranslator(&app);
    if (!translator->load(QLocale(QLocale::Russian), QStringLiteral("qtbase"), QStringLiteral("_"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        std::fprintf(stderr, "tovu: Qt's Russian translations (qtbase_ru) were not found\n");
        delete translator;
        return;
    }
    QCoreApplication::installTranslator(translator);
    // Owned by the catalogue it reads, so it goes with it.
    QCoreApplication::installTranslator(new TFileKindTranslator(*translator, translator));
}

std::vector<std::string> ProgramArguments(int argc, const char* const argv[]) {
    // QCoreApplication::arguments() decodes them as UTF-8, which turns other bytes into U+FFFD.
    std::vector<std::string> arguments;
    for (int i = 1; i < argc && argv[i] != nullptr; ++i) arguments.emplace_back(argv[i]);
    return arguments;
}

std::string WorkingFolder() {
    std::vector<char> buffer(4096);
    while (::getcwd(buffer.data(), buffer.size()) == nullptr) {
        if (errno != ERANGE) {
            std::fprintf(stderr, "tovu: the working folder cannot be read: %s\n", std::strerror(errno));
            return {};
        }
        buffer.resize(buffer.size() * 2);
    }
    return buffer.data();
}

namespace {

// The actions that print and exit; 1 when the help or the version could not be written out, the
// check's own status for the check.
int RunWithoutWindow(const TCommandLine& line) {
    switch (line.Action) {
        case TProgramAction::ShowHelp: std::fputs(HelpText(SettingsFileName().toStdString()).c_str(), stdout); break;
        case TProgramAction::ShowVersion: std::puts(VersionText().c_str()); break;
        case TProgramAction::CheckFiles: {
            // No option of Qt's has a meaning here: an unknown one is a mistyped option of ours.
            if (!line.UnknownOption.empty()) {
                std::fputs(UnknownOptionText(line.UnknownOption).c_str(), stderr);
                return kUnreadable;
            }
            const int status = CheckFiles(line.Files, std::cout, std::cerr);
            return std::cout.good() ? status : kUnreadable;
        }
        case TProgramAction::OpenWindow: break;
    }
    return std::fflush(stdout) == 0 ? 0 : 1;
}

}  // namespace

int RunProgram(int argc, char* argv[], const std::function<void(TMainForm&)>& beforeShow) {
    const std::vector<std::string> arguments = ProgramArguments(argc, argv);
    // The help, the version and the check need no window, nor a display. An option the program
    // does not know may still be one of Qt's, which the application object takes out below.
    if (const TCommandLine asked = ParseCommandLine(arguments); asked.Action != TProgramAction::OpenWindow) {
        return RunWithoutWindow(asked);
    }
    PrepareBrowserEngine();
    // The menu bar stays in the window on every desktop: its items carry their shortcut as text
    // after a tab, which only Qt's own menus draw as a shortcut column, and the window answers
    // the keys itself. Nor does the start then ask the session bus for a global menu.
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeMenuBar);
    // Qt sees only what comes before "--": a file named "-reverse" after it stays a file.
    int qtArgc = argc > 0 ? 1 + static_cast<int>(OptionArgumentCount(arguments)) : 0;
    QApplication app(qtArgc, argv);
    // What Qt left of its part (without its own options), then everything from "--" on.
    std::vector<std::string> rest = ProgramArguments(qtArgc, argv);
    rest.insert(rest.end(), arguments.begin() + static_cast<std::ptrdiff_t>(OptionArgumentCount(arguments)),
                arguments.end());
    const TCommandLine line = ParseCommandLine(rest);
    if (!line.UnknownOption.empty()) {
        std::fputs(UnknownOptionText(line.UnknownOption).c_str(), stderr);
        return 2;
    }
    QApplication::setStyle(new TAppStyle);
    QApplication::setWindowIcon(ProgramIcon());
    // Desktops find the menu entry, and with it the icon and name, of the window by this.
    QGuiApplication::setDesktopFileName(ToQString(AppId()));
    LoadRussianTranslations(app);
    TQtDialogHost dialogs;
    TMainForm form(dialogs);
    TQtFileDialogs fileDialogs(&form);
    TQtMessageBoxes boxes(&form);
    TFormCompanions companions(
        form.Parts(), fileDialogs, boxes, [] { return std::make_unique<TQtSettingsRegistry>(); },
        [] { RegisterShellVerb(); });
    companions.Documents.FormCreate(line.Files, WorkingFolder());
    companions.Preview.Live().BeforeShow();
    if (beforeShow) beforeShow(form);
    form.showMaximized();
    return QApplication::exec();
}

}  // namespace tovu
