// The desktop entry for the running program, in the data folder the environment names.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

#include "ShellTestEnvironment.h"
#include "ShellVerb.h"

namespace tovu::test {
namespace {

// Registers the program twice with XDG_DATA_HOME pointing at an empty temporary folder: the first
// call writes the entry, the second finds it there and says so.
TEST(ShellVerb, TheEntryRunsThisProgramAndIsWrittenOnce) {
    QTemporaryDir data;
    TScopedEnv env("XDG_DATA_HOME", data.path());
    EXPECT_EQ(RegisterShellVerb(), settings::TDesktopEntryResult::Written);
    QFile entry(data.path() + QLatin1String("/applications/tovu.desktop"));
    ASSERT_TRUE(entry.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(entry.readAll());
    // The quotes keep a program path with blanks in one piece; %f stays outside them, as the place
    // for the file to open.
    EXPECT_TRUE(
        text.contains(QStringLiteral("Exec=\"") + QCoreApplication::applicationFilePath() + QStringLiteral("\" %f")))
        << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("MimeType=text/html"))) << text.toStdString();
    EXPECT_EQ(RegisterShellVerb(), settings::TDesktopEntryResult::AlreadyPresent);
}

}  // namespace
}  // namespace tovu::test
