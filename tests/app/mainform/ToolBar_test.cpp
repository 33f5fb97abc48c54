// The tool bar against its table: buttons in order with tool tips, toggle groups and pictures.
#include "MainFormFixture.h"

#include "ToolIcons.h"
#include "ToolbarTable.h"

#include <QAccessible>
#include <QAction>
#include <QActionGroup>
#include <QImage>
#include <QToolBar>
#include <QToolButton>

namespace tovu::testing {
namespace {

using authoring::TToolButton;

// The length is passed along because a string_view need not end in a null character.
[[nodiscard]] QString Q(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }

TEST_F(MainFormTest, ToolBarHoldsEveryButtonInOrderWithItsHintAndFlags) {
    QStringList shown;
    for (const QAction* action : FindPart<QToolBar>(Form(), "ToolBar")->actions()) {
        // Actions without an object name are skipped, so only named ones are held against the
        // table; comparing whole lists checks order, gaps and extras at once.
        if (!action->objectName().isEmpty()) shown << action->objectName();
    }
    QStringList expected;
    for (const TToolButton& button : authoring::ToolButtons()) expected << Q(button.Name);
    EXPECT_EQ(shown, expected);
    EXPECT_EQ(FindPart<QToolBar>(Form(), "ToolBar")->height(), 36);

    for (const TToolButton& button : authoring::ToolButtons()) {
        SCOPED_TRACE(std::string(button.Name));
        const QAction* action = Form().Item(button.Name);
        ASSERT_NE(action, nullptr);
        EXPECT_EQ(action->toolTip(), Q(button.Hint));
        EXPECT_EQ(action->property(kHandlerProperty).toString(), Q(button.Handler));
        EXPECT_EQ(action->isVisible(), !button.Hidden);
        // Group 0 in the table stands for a plain push button; any other number makes the button a
        // toggle.
        EXPECT_EQ(action->isCheckable(), button.Group != 0);
        EXPECT_EQ(action->isChecked(), button.DownAtStart);
        // Qt disables what it hides; the hidden button is never pressed.
        const bool enabled = !button.DisabledAtStart && button.Name != "PasteBtn" && !button.Hidden;
        // PasteBtn is expected to be disabled whatever its table row says.
        EXPECT_EQ(action->isEnabled(), enabled);
        EXPECT_FALSE(action->icon().isNull());
    }
}

// A screen reader reads each button by its hint, the hint's key in brackets too, and the close
// button, which has no hint, as "Закрыть".
TEST_F(MainFormTest, ToolButtonsAreReadByTheirHints) {
    for (const TToolButton& button : authoring::ToolButtons()) {
        SCOPED_TRACE(std::string(button.Name));
        // The accessible interface belongs to the widget the bar made for the action, not to the
        // action itself, hence the way through widgetForAction.
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(
            FindPart<QToolBar>(Form(), "ToolBar")->widgetForAction(Form().Item(button.Name)));
        ASSERT_NE(face, nullptr);
        // A toggle is announced as a check box, so that its state can be read out too.
        EXPECT_EQ(face->role(), button.Group != 0 ? QAccessible::CheckBox : QAccessible::Button);
        EXPECT_EQ(face->text(QAccessible::Name), button.Hint.empty() ? QStringLiteral("Закрыть") : Q(button.Hint));
    }
}

TEST_F(MainFormTest, ViewButtonsFormOneGroupAndTheBrowserButtonMayBeReleased) {
    QAction* win1 = Form().Item("Win1Btn");
    QAction* win2 = Form().Item("Win2Btn");
    QAction* go = Form().Item("GoBtn");
    // Checked first, because two missing groups would compare equal on the next line.
    ASSERT_NE(win1->actionGroup(), nullptr);
    EXPECT_EQ(win1->actionGroup(), win2->actionGroup());
    EXPECT_EQ(win1->actionGroup()->exclusionPolicy(), QActionGroup::ExclusionPolicy::Exclusive);
    ASSERT_NE(go->actionGroup(), nullptr);
    EXPECT_NE(go->actionGroup(), win1->actionGroup());
    // Exclusive keeps one button of the group down once one is; ExclusiveOptional also lets the
    // user release the one that is down, leaving none.
    EXPECT_EQ(go->actionGroup()->exclusionPolicy(), QActionGroup::ExclusionPolicy::ExclusiveOptional);
}

TEST_F(MainFormTest, CloseButtonIsSmallAndAtTheRightEnd) {
    const QWidget* close = FindPart<QToolBar>(Form(), "ToolBar")->widgetForAction(Form().Item("CloseBtn"));
    const QWidget* forward = FindPart<QToolBar>(Form(), "ToolBar")->widgetForAction(Form().Item("ForwardBtn"));
    ASSERT_NE(close, nullptr);
    ASSERT_NE(forward, nullptr);
    EXPECT_GT(close->x(), FindPart<QToolBar>(Form(), "ToolBar")->width() / 2);
    EXPECT_GT(close->x(), forward->x() + forward->width());
    // The right edge may lie at most about 16 pixels from the bar's end: in a bar 800 wide, a
    // button at x 770 and 20 wide has its right edge at 789, which passes the limit of 784.
    EXPECT_GE(close->geometry().right(), FindPart<QToolBar>(Form(), "ToolBar")->width() - 16);
    const auto* closeButton = qobject_cast<const QToolButton*>(close);
    const auto* forwardButton = qobject_cast<const QToolButton*>(forward);
    ASSERT_NE(closeButton, nullptr);
    EXPECT_LT(closeButton->iconSize().width(), forwardButton->iconSize().width());
}

TEST(ToolIcons, EveryButtonHasADrawnPictureOfItsOwn) {
    std::vector<QImage> pictures;
    for (const TToolButton& button : authoring::ToolButtons()) {
        SCOPED_TRACE(std::string(button.Name));
        const QIcon icon = ToolButtonIcon(button.Name);
        ASSERT_FALSE(icon.isNull());
        const QImage image = icon.pixmap(24, 24).toImage();
        int inked = 0;
        // Counts the pixels that are more than half opaque, so faint edges do not count as
        // drawing. More than 24 are required, out of the 576 in a 24 by 24 image.
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) inked += qAlpha(image.pixel(x, y)) > 128 ? 1 : 0;
        EXPECT_GT(inked, 24) << "a picture, not an empty square";
        // Compares pixel contents with the pictures of all earlier buttons. The new one is added
        // only afterwards, so it never meets itself and each pair is compared once.
        for (const QImage& other : pictures) EXPECT_NE(image, other) << "two commands must not look alike";
        pictures.push_back(image);
    }
    // An unknown name gives a null icon, not a substitute picture, so the null check in the loop
    // above can catch a table row that has no drawing.
    EXPECT_TRUE(ToolButtonIcon("NoSuchBtn").isNull());
}

}  // namespace
}  // namespace tovu::testing
