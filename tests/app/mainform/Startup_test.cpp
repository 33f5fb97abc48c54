// What the program prepares at start: Qt's texts in Russian, the browser engine's sandbox, the
// command line.
#include "AppStartup.h"

#include <QAbstractFileIconProvider>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <unistd.h>

namespace tovu {
namespace {

TEST(Startup, QtsOwnTextsAreRussian) {
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Отмена"));
    EXPECT_EQ(QCoreApplication::translate("QFontDialog", "Select Font"), QStringLiteral("Выбор шрифта"));
    // The file dialogs name a folder's kind in their list as well.
    EXPECT_EQ(QAbstractFileIconProvider().type(QFileInfo(QDir::tempPath())).toStdString(), "Папка");
    EXPECT_EQ(QCoreApplication::translate("QAbstractFileIconProvider", "Drive").toStdString(), "Диск");
}

TEST(Startup, ArgumentsAreTakenByteForByte) {
    // A Windows-1251 name ("Привет.html") is no UTF-8, and must reach the documents unchanged.
    const char* argv[] = {"tovu", "\xCF\xF0\xE8\xE2\xE5\xF2.html", "second", nullptr};
    EXPECT_EQ(ProgramArguments(3, argv), (std::vector<std::string>{"\xCF\xF0\xE8\xE2\xE5\xF2.html", "second"}));
    EXPECT_TRUE(ProgramArguments(1, argv).empty());
    char folder[4096];
    ASSERT_NE(::getcwd(folder, sizeof folder), nullptr);
    EXPECT_EQ(WorkingFolder(), folder);
}

TEST(Startup, SandboxIsTurnedOffOnlyForRoot) {
    qunsetenv("QTWEBENGINE_DISABLE_SANDBOX");
    PrepareBrowserEngine();
    EXPECT_EQ(qEnvironmentVariableIsSet("QTWEBENGINE_DISABLE_SANDBOX"), geteuid() == 0);
    // The tests' own engine was prepared the same way.
    PrepareBrowserEngine();
}

}  // namespace
}  // namespace tovu
