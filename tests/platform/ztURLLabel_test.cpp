// The link label: how it looks, what a click, Enter or Space opens, and that a disabled one does
// nothing.
#include "ztURLLabel.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QTest>

#include <vector>

namespace {

// Drives a link label by simulated mouse and key input and by direct calls to Click, with an
// opener that records addresses instead of launching anything. SetUp installs that opener and a
// click handler on a label built anew for each test, so both lists start empty. A test sets the
// protocol, caption or enabled state first, then triggers the label and compares what was
// recorded.
class URLLabelTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Returning true tells the label that the address was opened, so no warning is expected
        // from it.
        label_.SetOpener([this](const QUrl& url) {
            Opened.push_back(url.toString());
            return true;
        });
        label_.OnClick = [this] { Events.push_back(QStringLiteral("click")); };
        // The tests rely on this size: the point (5, 5) lies inside the label and (500, 5) outside
        // it.
        label_.resize(200, 20);
    }

    TztURLLabel label_{QStringLiteral("tovu@example.org")};
    std::vector<QString> Opened;
    std::vector<QString> Events;
};

TEST_F(URLLabelTest, ANewLabelLinksToTheWebInBlueUnderlined) {
    const TztURLLabel label;
    EXPECT_EQ(label.Protocol(), zt::ipWWW);
    EXPECT_EQ(label.cursor().shape(), Qt::PointingHandCursor);
    EXPECT_TRUE(label.font().underline());
    EXPECT_EQ(label.palette().color(QPalette::WindowText), QColor(Qt::blue));
    EXPECT_EQ(label.textFormat(), Qt::PlainText);
    EXPECT_TRUE(label.focusPolicy() & Qt::TabFocus);
}

TEST_F(URLLabelTest, AClickFiresTheClickEventThenOpensTheAddress) {
    label_.SetProtocol(zt::ipMail);
    // Replaces the handler from SetUp so that the order can be checked while the event runs. The
    // handler still records the click, since without that entry a handler that never ran would go
    // unnoticed.
    label_.OnClick = [this] {
        // The address is not opened yet.
        EXPECT_TRUE(Opened.empty());
        Events.push_back(QStringLiteral("click"));
    };
    QTest::mouseClick(&label_, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    EXPECT_EQ(Events, std::vector<QString>{QStringLiteral("click")});
    EXPECT_EQ(Opened, std::vector<QString>{QStringLiteral("mailto:tovu@example.org")});
}

TEST_F(URLLabelTest, TheCaptionThatHasThePrefixOpensUnchanged) {
    label_.SetProtocol(zt::ipMail);
    label_.setText(QStringLiteral("mailto:tovu@example.org"));
    label_.Click();
    label_.SetProtocol(zt::ipFILE);
    label_.setText(QStringLiteral("/usr/share/doc/tovu/index.html"));
    label_.Click();
    EXPECT_EQ(Opened, (std::vector<QString>{QStringLiteral("mailto:tovu@example.org"),
                                            QStringLiteral("file:///usr/share/doc/tovu/index.html")}));
}

TEST_F(URLLabelTest, DisabledItDoesNothing) {
    label_.setEnabled(false);
    QTest::mouseClick(&label_, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    // Qt already withholds mouse events from a disabled widget, so the direct call is what tests
    // the label's own check.
    label_.Click();
    EXPECT_TRUE(Events.empty());
    EXPECT_TRUE(Opened.empty());
}

TEST_F(URLLabelTest, EnterAndSpaceOpenItFromTheKeyboard) {
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space}) QTest::keyClick(&label_, key);
    // Other keys and combinations are the label's own.
    QTest::keyClick(&label_, Qt::Key_Return, Qt::ControlModifier);
    QTest::keyClick(&label_, Qt::Key_A);
    // Five key presses are sent and three open the address; Ctrl+Return and A add nothing.
    EXPECT_EQ(Opened.size(), 3u);
}

// A screen reader finds a link named by the caption, with the address as its value, and its
// press action opens it as a click does.
TEST_F(URLLabelTest, AScreenReaderFindsALinkItCanPress) {
    label_.SetProtocol(zt::ipMail);
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(&label_);
    ASSERT_NE(face, nullptr);
    EXPECT_EQ(face->role(), QAccessible::Link);
    EXPECT_EQ(face->text(QAccessible::Name), QStringLiteral("tovu@example.org"));
    EXPECT_EQ(face->text(QAccessible::Value), QStringLiteral("mailto:tovu@example.org"));
    QAccessibleActionInterface* actions = face->actionInterface();
    ASSERT_NE(actions, nullptr);
    ASSERT_TRUE(actions->actionNames().contains(QAccessibleActionInterface::pressAction()));
    actions->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(Events, std::vector<QString>{QStringLiteral("click")});
    EXPECT_EQ(Opened, std::vector<QString>{QStringLiteral("mailto:tovu@example.org")});
}

TEST_F(URLLabelTest, OnlyALeftClickOverTheLabelOpens) {
    QTest::mouseClick(&label_, Qt::RightButton, Qt::NoModifier, QPoint(5, 5));
    // Pressed over it, released outside: no click.
    QTest::mousePress(&label_, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    QTest::mouseRelease(&label_, Qt::LeftButton, Qt::NoModifier, QPoint(500, 5));
    EXPECT_TRUE(Opened.empty());
}

// An address the system cannot open is written to standard error, nothing thrown.
TEST_F(URLLabelTest, AnAddressThatCannotBeOpenedIsReported) {
    label_.SetOpener([](const QUrl&) { return false; });
    QTest::ignoreMessage(QtWarningMsg, "TztURLLabel: the address cannot be opened: http://tovu@example.org");
    label_.Click();
}

}  // namespace
