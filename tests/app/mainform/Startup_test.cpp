// What the program prepares at start: Qt's texts in Russian and the browser engine's sandbox.
#include "AppStartup.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

#include <unistd.h>

namespace tovu {
namespace {

TEST(Startup, QtsOwnTextsAreRussian)
{
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Отмена"));
    EXPECT_EQ(QCoreApplication::translate("QFontDialog", "Select Font"), QStringLiteral("Выбор шрифта"));
}

TEST(Startup, SandboxIsTurnedOffOnlyForRoot)
{
    qunsetenv("QTWEBENGINE_DISABLE_SANDBOX");
    PrepareBrowserEngine();
    EXPECT_EQ(qEnvironmentVariableIsSet("QTWEBENGINE_DISABLE_SANDBOX"), geteuid() == 0);
    // The tests' own engine was prepared the same way.
    PrepareBrowserEngine();
}

} // namespace
} // namespace tovu
