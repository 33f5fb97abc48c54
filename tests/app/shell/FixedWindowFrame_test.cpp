// The frame of the small dialogs and boxes: no minimise or maximise button asked for, and a
// minimise, which some window managers offer anyway, taken back.
#include "FixedWindowFrame.h"

#include <QDialog>
#include <QMessageBox>
#include <QTest>

#include <gtest/gtest.h>

#include "QtMessageBoxes.h"
#include "QtWait.h"

namespace tovu::test {
namespace {

void ExpectNoMinimiseOrMaximise(const QWidget& window, const char* what) {
    const Qt::WindowFlags flags = window.windowFlags();
    EXPECT_TRUE(flags & Qt::CustomizeWindowHint) << what << ": the hints are the program's own";
    EXPECT_FALSE(flags & Qt::WindowMinimizeButtonHint) << what;
    EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint) << what;
    EXPECT_TRUE(flags & Qt::WindowCloseButtonHint) << what;
    EXPECT_TRUE(flags & Qt::WindowTitleHint) << what;
}

TEST(FixedWindowFrame, AMinimisedDialogIsShownAgainAtOnce) {
    QDialog dialog;
    KeepFixedFrame(dialog);
    ExpectNoMinimiseOrMaximise(dialog, "dialog");
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    dialog.setWindowState(Qt::WindowMinimized);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !dialog.isMinimized(); }, kWindowWaitMs));
    EXPECT_TRUE(dialog.isVisible());
    // Other changes of state are the window manager's to make.
    dialog.setWindowState(Qt::WindowActive);
    QTest::qWait(10);
    EXPECT_FALSE(dialog.isMinimized());
}

TEST(FixedWindowFrame, TheBoxesHaveTheFrameToo) {
    ExpectNoMinimiseOrMaximise(*BuildMessageBox(TMsgDlgType::Warning, QStringLiteral("?"), mbYes | mbNo), "box");
    ExpectNoMinimiseOrMaximise(*BuildChoiceBox(TMsgDlgType::Warning, QStringLiteral("?"), {"a", "b"}, 1), "choice");
}

}  // namespace
}  // namespace tovu::test
